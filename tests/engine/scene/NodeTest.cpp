/*
 * Checks the node tree: the order of children, how long nodes live, the enter and exit hooks, the
 * geometry, and when the stage wants a new drawing. The tests change the tree under the fixture's
 * running scene and look at the result, at once or after a driver frame. That frame matters, since
 * it is what frees nodes that nobody holds and swaps one scene for the next.
 */
#include "tests/engine/scene/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Nodes = SceneTest;

// The defaults are functions that do nothing rather than empty std::function objects, which would
// throw when called, so a test may leave a hook unset.
struct Hooked : Node {
  std::function<void()> entered = [] {};
  std::function<void()> left = [] {};
  void onEnter() override { entered(); }
  void onExit() override { left(); }
};

std::vector<int> tagsUnder(const Node& parent) {
  std::vector<int> tags;
  for (const auto& child : parent.children()) tags.push_back(child->tag());
  return tags;
}

TEST_F(Nodes, ChildrenGoByZThenByArrival) {
  const auto first = scene->add(make<Node>(), 0, 1);
  const auto second = scene->add(make<Node>(), 0, 2);
  scene->add(make<Node>().z(-1).tagged(3));
  scene->add(make<Node>(), 5, 4);
  EXPECT_THAT(tagsUnder(*scene), ElementsAre(3, 1, 2, 4));

  // Setting the z that a child already has counts as a new arrival, and so does adding it again:
  // either way it goes last among its equals.
  first->setZ(0);
  EXPECT_THAT(tagsUnder(*scene), ElementsAre(3, 2, 1, 4));
  scene->add(second);
  EXPECT_THAT(tagsUnder(*scene), ElementsAre(3, 1, 2, 4));
}

TEST_F(Nodes, ATagFindsTheFirstDirectChildAndRemovingAStrangerDoesNothing) {
  const auto first = scene->add(make<Node>(), 0, 0);
  scene->add(make<Node>(), 0, 0);
  const auto grandchild = first->add(make<Node>(), 0, 7);

  EXPECT_EQ(scene->childByTag(0), first.get());
  // Tag 7 belongs to a grandchild, and the search stops at direct children.
  scene->removeByTag(7);
  scene->remove(grandchild);
  EXPECT_TRUE(grandchild->inScene());
  EXPECT_EQ(scene->children().size(), 2U);
}

TEST_F(Nodes, ARemovedOrNeverAddedNodeLivesToTheEndOfTheFrameAndAKeptOneLonger) {
  const std::size_t before = Counted::liveCount();
  // Weak handles keep nothing alive: the tree alone holds the first two nodes, and nothing holds
  // the third.
  const Weak<Node> removed = scene->add(make<Node>());
  const Weak<Node> itsChild = removed->add(make<Node>());
  const Weak<Node> neverAdded = make<Node>();
  Handle<Node> kept = scene->add(make<Node>());
  const std::function<void()> callback = guarded(removed, note("called"));

  scene->removeChildren();
  EXPECT_TRUE(removed && itsChild && neverAdded);
  callback();
  driver.frame();
  EXPECT_FALSE(removed || itsChild || neverAdded);
  callback();
  EXPECT_THAT(events, ElementsAre("called"));
  // The one more is the kept node, which its Handle carried through the removal.
  EXPECT_EQ(Counted::liveCount(), before + 1);
}

TEST_F(Nodes, HooksRunForTheWholeSubtreeAndMayChangeIt) {
  const auto parent = make<Hooked>();
  const auto doomed = parent->add(make<Hooked>());
  const auto late = make<Hooked>();
  doomed->entered = note("doomed entered");
  late->entered = note("late entered");
  late->left = [&] {
    events.emplace_back("late left");
    late->removeFromParent();
  };
  // The parent's hook runs before its children's, so doomed is gone before its turn, and late,
  // added meanwhile, is entered once. On the way out the children go first, and late asks for its
  // own removal in the middle of that.
  parent->entered = [&] {
    doomed->removeFromParent();
    parent->add(late);
  };
  parent->left = note("parent left");

  scene->add(parent);
  parent->removeFromParent();
  EXPECT_THAT(events, ElementsAre("late entered", "late left", "parent left"));
  EXPECT_TRUE(parent->children().empty());
}

TEST_F(Nodes, TheSceneIsReplacedAtTheNextFrame) {
  const auto next = make<Node>();
  stage().show(next);
  EXPECT_TRUE(scene->inScene() && !next->inScene());
  driver.frame();
  EXPECT_TRUE(!scene->inScene() && next->inScene());
}

TEST_F(Nodes, PlacesFollowAnchorScaleAndClockwiseRotation) {
  const auto node = scene->add(make<Node>()).sized({100, 40}).anchored(anchor::Center).at({400, 200}).scaled(2);
  EXPECT_EQ(node->bounds(), Rect(300, 160, 200, 80));
  node->setRotation(90);
  // (100, 20) is the middle of the right edge, 50 from the anchor and 100 after scaling. A quarter
  // turn clockwise points that straight down, to y 200 - 100.
  EXPECT_EQ(node->toCanvas({100, 20}), Point(400, 100));
  EXPECT_EQ(node->fromCanvas({400, 100}), Point(100, 20));

  const auto layer = scene->add(make<Layer>()).sized({100, 40}).at({10, 10});
  EXPECT_EQ(layer->bounds(), Rect(10, 10, 100, 40));
  // A layer is placed by its lower left corner but scales about its centre, here (60, 30), so 50
  // by 20 around it starts at (35, 20). At scale 0 it does not cover even that centre.
  EXPECT_EQ(layer.scaled(0.5F)->bounds(), Rect(35, 20, 50, 20));
  EXPECT_FALSE(layer.scaled(0)->covers({60, 30}));
}

TEST_F(Nodes, OnlyAChangeThatShowsAsksForAFrame) {
  const auto shown = scene->add(make<Node>());
  const auto underHidden = scene->add(make<Node>()).hidden()->add(make<Node>());
  // A position set again to what it was, and below a move under a hidden parent, alter no pixel
  // although they happen in each frame.
  shown->every("idle", 0, [&] { shown->setPosition({}); });
  driver.render();

  underHidden->run(action::moveBy(1, {100, 0}));
  driver.advance(2);
  EXPECT_FALSE(stage().needsDrawing());
  shown->setVisible(false);
  EXPECT_TRUE(stage().needsDrawing());
}

}  // namespace
}  // namespace engine
