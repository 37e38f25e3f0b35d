#pragma once

#include <string>
#include <vector>

#include "Base/Elements.h"

/// A touchable look, centred on the button's position. It does not listen: its ButtonManager offers it the touches.
/// Its size is its normal look's before scaling; size and scale together make the touch area.
class BaseButton : public Node {
 public:
  static constexpr int NoId = -1;

  /// Runs when a press ends on the button. The button itself plays no sound.
  Callback callback;

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  void setEnableTouch(bool enabled) { enabled_ = enabled; }

  Node* getSpNormal() const { return normal_; }
  /// Also gives the button the look's size. Both ignore null.
  void setNormal(const Handle<Node>& look);
  /// Shown in place of the normal look during a press; without one, the normal look shrinks.
  void setSelect(const Handle<Node>& look);
  /// The caption or title, or null.
  Label* caption() const { return caption_; }

  /// The point is in the parent's coordinates.
  bool isContainPoint(Point point) const { return touchArea().contains(point); }

 protected:
  BaseButton(const Handle<Node>& normal, const Handle<Node>& selected, Callback onTap);

  void onExit() override { cancelPress(); }
  virtual Rect touchArea() const;
  Rect areaAtScale(float across, float up) const;
  Handle<Label> addCaption(const Handle<Label>& caption);

  /// The effect that plays around the button from the start of a press.
  virtual void startEffect() = 0;
  virtual void pressLeft() = 0;
  virtual void stopEffect() = 0;

 private:
  friend class ButtonManager;

  bool onTouchBegan(Point point);
  void onTouchMoved(Point point);
  void onTouchEnded(Point point);
  void cancelPress();
  void setPressed(bool pressed);

  Handle<Node> normal_;
  Handle<Node> selected_;
  Handle<Label> caption_;
  Point restScale_;
  int id_ = NoId;
  bool enabled_ = true;
  bool pressed_ = false;
};

/// A button that keeps its pictures' proportions and ripples when pressed.
class CircleButton : public BaseButton {
 public:
  CircleButton(const Handle<Node>& normal, const Handle<Node>& selected, Callback onTap, Sprite* ripple);

  /// Puts a text to the right of the picture, which takes touches too.
  void setTitle(std::string title);
  /// The picture's width with the title's.
  float getSizeWidth() const;

 private:
  Rect touchArea() const override;
  void startEffect() override;
  void pressLeft() override;
  void stopEffect() override;

  Weak<Sprite> ripple_;
};

/// A button around which a flash grows and fades when it is pressed.
class RectButton : public BaseButton {
 public:
  RectButton(const Handle<Node>& normal, const Handle<Node>& selected, Callback onTap, Node* flash);

  /// Scales the touch area by each axis' own scale, rather than by the larger of the two.
  bool perAxisHitBox = false;

 private:
  Rect touchArea() const override;
  void startEffect() override;
  void pressLeft() override;
  void stopEffect() override;
  void update();

  Weak<Node> flash_;
  float flashGrowth_ = 0;
  float flashOpacity_ = 1;
};

/// The layer that holds a screen's buttons and offers each touch to them in the order they were added. It swallows the
/// touches that one of them takes.
class ButtonManager : public Layer {
 public:
  static constexpr Size PlateSize{125, 35};
  static constexpr float CaptionSize = 20;

  ButtonManager();

  /// `pressed` may be `{}`.
  Handle<CircleButton> addCircle(Point position, Picture normal, Picture pressed, Callback onTap);
  Handle<CircleButton> addCircle(Point position, Picture normal, Picture pressed, std::string title, Callback onTap);
  Handle<CircleButton> addCircle(Point position, const Handle<Node>& look, Callback onTap);

  Handle<RectButton> addRect(Point position, Picture normal, Picture pressed, Callback onTap);
  Handle<RectButton> addRect(Point position, const Handle<Node>& normal, const Handle<Node>& pressed, Callback onTap);
  Handle<RectButton> addRect(Point position, const Handle<Node>& look, Callback onTap);
  /// Plays the frames for ever. Without a pressed picture its size is the transparent picture's, not the frames'.
  Handle<RectButton> addAnimated(Point position, const engine::Frames& frames, Picture pressed, Callback onTap);

  /// The gold plate with a dark red caption, and the red plate with a white one. `caption()` gives the label.
  Handle<RectButton> addConfirm(Point position, std::string caption, Callback onTap, Size size = PlateSize);
  Handle<RectButton> addCancel(Point position, std::string caption, Callback onTap, Size size = PlateSize);
  /// The round arrow at a screen's top left.
  Handle<CircleButton> addBack(Point position, Callback onTap);

  /// Whether the button was one of this manager's.
  bool removeByObject(BaseButton* button);
  std::vector<Handle<BaseButton>> getList() const;

  /// Turning it off ends a press without a callback.
  void setEnableTouch(bool enabled) { setTouchEnabled(enabled); }

 protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchLost() override;

 private:
  template <class Button>
  Handle<Button> enlist(Handle<Button> button, Point position);
  Handle<RectButton> addPlate(Point position, Picture normal, Picture pressed, const Handle<Label>& caption,
                              Callback onTap, Size size);

  Handle<Sprite> ripple_;
  Handle<NineSlice> flash_;
  std::vector<Weak<BaseButton>> buttons_;
  Weak<BaseButton> pressed_;
};
