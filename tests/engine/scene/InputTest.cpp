/*
 * Checks how touches and the back key travel through a scene, with Ear layers noting what reaches
 * them and the driver playing the finger. Touches go from the topmost layer down until one
 * swallows or blocks them; back takes the same order, but swallowing does not stop it. The menu
 * and the slider are driven by the same touches. takeEvents() empties the list, so each check
 * covers what happened since the last.
 */
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Slider.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Claims every touch and reports what it hears.
struct Ear : Layer {
  Ear(std::string name, std::vector<std::string>& events) : name(std::move(name)), events(events) {
    setTouchEnabled(true);
    setKeysEnabled(true);
  }

  void hear(const std::string& what) {
    events.push_back(name + ' ' + what);
    // Cleared before it runs, so that the action happens once even if it causes another event
    // here.
    if (const auto once = std::exchange(then, nullptr)) once();
  }
  // The comma notes the touch even when it is then refused.
  bool onTouchBegan(const Touch&) override { return hear("began"), claims; }
  void onTouchMoved(const Touch&) override { hear("moved"); }
  void onTouchEnded(const Touch&) override { hear("ended"); }
  void onTouchLost() override { hear("lost"); }
  void onBack() override { hear("back"); }

  std::string name;
  std::vector<std::string>& events;
  bool claims = true;
  std::function<void()> then;
};

struct Input : SceneTest {
  Handle<Ear> ear(std::string name) { return make<Ear>(std::move(name), events); }
};

TEST_F(Input, TouchesGoTopmostFirstUntilOneSwallowsOrBlocksAndBackStopsWhereTheyAreBlocked) {
  const auto parent = scene->add(ear("parent"));
  parent->add(ear("behind"), -1);
  // A hidden Ear still hears touches and keys, unlike the hidden menu tested below.
  const auto front = parent->add(ear("front")).hidden();
  parent->setSwallowsTouches(true);

  driver.press({1, 1});
  // Moving to the same point gives no event.
  driver.moveTo({1, 1});
  driver.moveTo({2, 2});
  driver.release();
  EXPECT_THAT(takeEvents(),
              ElementsAre("front began", "parent began", "front moved", "parent moved", "front ended", "parent ended"));

  front->claims = false;
  // The refused touch sends front nothing more, and the block still keeps it from the parent.
  front->setBlocksTouches(true);
  driver.tap({1, 1});
  EXPECT_THAT(takeEvents(), ElementsAre("front began"));

  // Back stops where touches are blocked, as the on-screen keyboard closes without the screen under it going back.
  driver.back();
  EXPECT_THAT(takeEvents(), ElementsAre("front back"));
  // The block ends with the layer's touches, so back now passes down to the last layer.
  front->setTouchEnabled(false);
  driver.back();
  EXPECT_THAT(takeEvents(), ElementsAre("front back", "parent back", "behind back"));
}

TEST_F(Input, TheBackThatClosesADialogDoesNotReachTheScreenItWakes) {
  const auto screen = scene->add(ear("screen"));
  const auto dialog = scene->add(ear("dialog"));
  screen->setKeysEnabled(false);
  // Who receives a back is settled before the dialog hears it, so neither the woken screen nor the
  // new layer joins in.
  dialog->then = [&] {
    dialog->removeFromParent();
    screen->setKeysEnabled(true);
    scene->add(ear("new"), -1);
  };
  driver.back();
  EXPECT_THAT(takeEvents(), ElementsAre("dialog back"));
  driver.back();
  EXPECT_THAT(takeEvents(), ElementsAre("screen back", "new back"));
}

TEST_F(Input, ARemovedLayerGetsNothingMoreAndListensAgainWhenItIsBack) {
  const auto kept = scene->add(ear("kept"));
  driver.press({1, 1});
  kept->removeFromParent();
  // The layer is back, but the old touch stays lost: the move and the release go unheard, and the
  // tap after them is a new touch.
  scene->add(kept);
  driver.moveTo({5, 5});
  driver.release();
  driver.tap({1, 1});
  EXPECT_THAT(events, ElementsAre("kept began", "kept lost", "kept began", "kept ended"));
}

TEST_F(Input, AMenuFiresOnAReleaseOverAnItemThatShows) {
  scene->add(ear("under"));
  const auto holder = scene->add(make<Node>());
  holder->add(make<Menu>())->addItem(make<Label>("Đồng ý", Font{}), note("item")).at({100, 100});

  // Nothing fires on a release away from the item, and the layer under it stays silent because the
  // menu has taken the touch.
  driver.drag({100, 100}, {300, 300});
  EXPECT_THAT(events, IsEmpty());
  driver.tap("Đồng ý");
  EXPECT_THAT(takeEvents(), ElementsAre("item"));
  holder->setVisible(false);
  driver.tap({100, 100});
  EXPECT_THAT(takeEvents(), ElementsAre("under began", "under ended"));
}

TEST_F(Input, AnUprightSliderFollowsTheFingerAndReportsEverySet) {
  const auto part = [](int width, int height) { return make<Sprite>(plainTexture(width, height, White)); };
  const auto slider = scene->add(make<Slider>(part(200, 4), part(200, 4), part(30, 30))).at({700, 200}).rotated(-90);
  slider->setRange(0, 1000);
  slider->onValueChanged = note("set");

  // Turned upright, the track of 200 runs from y 100 to 300, so y 250 gives 150 / 200 of 1000 =
  // 750. That x 600 lies beside the track does not matter once the slider is held.
  driver.press({700, 100});
  driver.moveTo({600, 250});
  EXPECT_TRUE(slider->held());
  EXPECT_EQ(slider->value(), 750);
  driver.release();
  EXPECT_FALSE(slider->held());

  events.clear();
  // Clamped to 1000, so the second call changes nothing and still reports.
  slider->setValue(5000);
  slider->setValue(1000);
  EXPECT_THAT(events, ElementsAre("set", "set"));
  EXPECT_EQ(slider->thumb()->canvasBounds().center(), Point(700, 300));

  // With the end below the start, the value settles on the start.
  slider->setRange(50, 0);
  EXPECT_EQ(slider->value(), 50);
}

}  // namespace
}  // namespace engine
