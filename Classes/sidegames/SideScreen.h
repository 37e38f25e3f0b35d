#pragma once

#include <string>
#include <string_view>

#include "Base/Ui.h"
#include "controller/ScreenId.h"

/// A full screen of the side games, to be opened with `openScreen`. It holds the controller's screen number while it is
/// open, and Back returns to its opener. An override of `onEnter` calls up.
class SideScreen : public BaseLayer {
 public:
  void finish();

 protected:
  explicit SideScreen(ScreenId id, Picture background = picture::LobbyBackground);

  void addTitle(std::string text, float y = 440);
  /// The screen's buttons, with the back button as their first.
  Handle<ButtonManager> addButtonsWithBack(Point back = {45, 445});
  /// The dark ground of a list or form, and an outline that stays above whatever is added later.
  void addBoard(Rect area);

  void onEnter() override;
  void onBack() override { finish(); }

 private:
  ScreenId id_;
  ScreenId openerId_ = ScreenId::Lobby;
};

/// What the three games have in common besides their screens' base.
namespace sidegames {

/// The status of a reply that carries a reason in place of its data.
inline constexpr int StatusRefused = -1;

inline constexpr std::string_view BetPendingText = "Vui lòng chờ server xử lý trước khi tiếp tục đặt cược.";
inline constexpr std::string_view CannotAffordBetText = "Tài khoản của bạn không đủ để đặt cược.";
inline constexpr std::string_view DigitsOnlyText = "Bạn chỉ được phép nhập kí tự số.";

inline constexpr float RuleWidth = 1.5F;

/// Dividing lines, placed by their lower-left corner.
Handle<Node> horizontalRule(Point corner, float length);
Handle<Node> verticalRule(Point corner, float length);
/// The look of a button that shows nothing.
Handle<Node> touchArea(Size size);
/// The look of a button with a caption in the regular font.
Handle<Node> plate(Picture picture, std::string caption, Color color = color::White, Size size = {140, 42});
/// Cuts the label off after one line of that width.
Handle<Label> oneLine(const Handle<Label>& text, float width);
/// Grows the node by the factor and shrinks it back.
Action pulse(float seconds, float factor);

void refuse(std::string_view reason);
bool isAllDigits(std::string_view text);

}  // namespace sidegames
