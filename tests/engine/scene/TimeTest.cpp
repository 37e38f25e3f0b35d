/*
 * Checks timers, actions and the stage's forecast of the next change by advancing a simulated
 * clock. Each test gives work to the fixture's sprite or to further nodes, lets the driver run
 * frames for a stretch of time, and compares the node's state and the events. The durations are
 * chosen so that a check falls clearly before or after a step, which makes them depend on each
 * other: changing one usually means adding up the rest again.
 */
#include "engine/Sprite.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine {
namespace {

using namespace action;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

struct Time : SceneTest {
  Handle<Sprite> node = scene->add(make<Sprite>());
};

TEST_F(Time, ATimerGetsTheRealTimeAndNeverCatchesUp) {
  std::vector<float> ticks;
  // The second timer has the same name and takes the place of this one, whose note must never show
  // up.
  node->every("tick", 5, note("replaced"));
  node->every("tick", 0.3F, [&](float elapsed) { ticks.push_back(elapsed); });
  driver.advance(0.28F);
  EXPECT_THAT(ticks, IsEmpty());
  driver.frame();
  // One long step of 10 seconds gives one tick with the whole time, not some thirty ticks of 0.3.
  stage().step(10);
  driver.advance(0.2F);
  EXPECT_THAT(ticks, ElementsAre(FloatNear(0.3F, 1e-3F), FloatNear(10, 1e-3F)));
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Time, ItWaitsOutsideTheSceneAndCleanUpReachesTheChildren) {
  const auto child = node->add(make<Node>());
  // Timers and actions given to nodes outside the scene are kept, but their time stands still
  // until the nodes are back.
  node->removeFromParent();
  node->after("once", 1, note("timer"));
  child->run(sequence({delay(1), call(note("action"))}));
  driver.advance(2);
  EXPECT_THAT(events, IsEmpty());

  // Stopping the node's actions touches neither its own timer nor the action of its child, and
  // being hidden holds up neither.
  scene->add(node).hidden()->stopActions();
  driver.advance(3);
  EXPECT_THAT(takeEvents(), ElementsAre("action", "timer"));

  child->run(call(note("action")));
  child->every("tick", 0, note("timer"));
  // Leaving the scene drops the actions and timers of the whole subtree, so adding the node again
  // brings nothing back.
  node->removeFromParent();
  scene->add(node);
  driver.advance(1);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Time, StepsReadTheirStartLateAndEndExactly) {
  // The steps take 0.11 + 0.33 + 0.07 + 0.2 = 0.71 seconds; the negative duration adds nothing. At
  // 0.70 the call is still to come, and one more frame reaches it.
  node->run(sequence({delay(0.11F), moveBy(0.33F, {10.1, 0}), scaleBy(0.07F, 3),
                      parallel({fadeTo(0.2F, 77), rotateBy(-1, 45)}), call(note("done"))}));
  driver.advance(0.05F);
  // Set during the first delay, before the move and the scaling begin. They must start from these
  // values and end at 100 + 10.1 and 2 * 3.
  node.at({100, 7}).scaled(2);
  driver.advance(0.65F);
  EXPECT_THAT(events, IsEmpty());
  driver.frame();
  EXPECT_THAT(events, ElementsAre("done"));
  EXPECT_EQ(node->position(), Point(100 + 10.1F, 7));
  EXPECT_EQ(node->scaleX(), 6);
  EXPECT_EQ(node->opacity(), 77);
  EXPECT_EQ(node->rotation(), 45);
  EXPECT_FALSE(node->hasActions());
}

TEST_F(Time, ReversingEasingAndRepeating) {
  const Action there = sequence({moveBy(1, {100, 0}).easedOut(), scaleBy(1, 2)});
  node->run(repeat(sequence({there, there.reversed(), call(note("round"))}), 2));
  driver.advance(0.5F);
  // Easing out follows a sine: halfway in time the move is at 100 * sin(45 degrees), about 70.7.
  EXPECT_NEAR(node->x(), 70.7, 0.1);
  driver.advance(10);
  EXPECT_THAT(events, ElementsAre("round", "round"));
  EXPECT_EQ(node->x(), 0);
  EXPECT_EQ(node->scaleX(), 1);

  // A loop whose body takes no time must yield after a frame instead of spinning within it.
  node->run(forever(call([] {})));
  driver.frame();
  EXPECT_TRUE(node->hasActions());
}

TEST_F(Time, AMoveThatStartsTakesOverFromARunningOne) {
  // The later move takes the position over, but the first sequence keeps its time and still gets
  // to its call.
  node->run(sequence({moveTo(2, {500, 500}), call(note("after the first move"))}));
  driver.advance(0.5F);
  node->run(moveTo(0.5F, {-10, 0}));
  driver.advance(2);
  EXPECT_EQ(node->position(), Point(-10, 0));
  EXPECT_THAT(events, ElementsAre("after the first move"));
}

TEST_F(Time, ACallMayStopItsActionsOrRemoveItsNode) {
  node->run(sequence({call([&] { node->stopActions(); }), call(note("same action"))}));
  // Started after the sequence, so the stop inside its first call must reach this action too, as
  // well as the next step of the sequence itself.
  node->run(call(note("other action")));
  const Weak<Node> other = scene->add(make<Node>());
  other->run(parallel({removeSelf(), call(note("after removal"))}));
  driver.advance(0.1F);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(other);
}

TEST_F(Time, AnAnimationStaysOnItsLastFrameAndATurnOnlySqueezes) {
  node->run(animate(cutFrames(plainTexture(40, 20, Red), {20, 10}, 2, 3), 0.1F));
  // Three frames of 20 by 10, two to a row: at 0.15 the second is on show, to the right of the
  // first. The third starts the second row and stays.
  driver.advance(0.15F);
  EXPECT_EQ(node->rect(), Rect(20, 0, 20, 10));
  driver.advance(1);
  EXPECT_EQ(node->rect(), Rect(0, 10, 20, 10));

  node->run(turn(0.1F, 0, 60));
  driver.advance(0.1F);
  // 20 * cos(60 degrees) = 10. The squeeze shows in the bounds and leaves the scale alone.
  EXPECT_NEAR(node->bounds().width, 10, 0.01);
  EXPECT_EQ(node->scaleX(), 1);
}

// The frame loop rests for as long as the scene says that nothing will change.
TEST_F(Time, TheSceneSaysHowLongItStaysAsItIs) {
  const auto frames = cutFrames(plainTexture(40, 20, Red), {20, 10}, 2, 3);
  const auto wait = [] { return stage().secondsUntilChange(10); };
  node->run(sequence({delay(0.5F), animate(frames, 0.2F), call(note("done"))}));
  EXPECT_EQ(wait(), 0) << "an action that has not begun";
  driver.advance(0.1F);
  // 0.1 of the delay of 0.5 has passed. At 0.6 the first picture has been on show for 0.1 of its
  // 0.2, and at 0.7 the second has just come.
  EXPECT_NEAR(wait(), 0.4, 1e-3);
  driver.advance(0.5F);
  EXPECT_NEAR(wait(), 0.1, 1e-3) << "until the animation's next frame";
  EXPECT_EQ(node->rect(), Rect(0, 0, 20, 10));
  driver.advance(0.1F);
  EXPECT_EQ(node->rect(), Rect(20, 0, 20, 10));
  EXPECT_NEAR(wait(), 0.2, 1e-3);

  const auto other = scene->add(make<Node>());
  other->every("tick", 0.05F, [] {});
  // The nearest change counts, and the timer is due before the next picture.
  EXPECT_NEAR(wait(), 0.05, 1e-3);
  other->run(parallel({delay(1), moveBy(1, {1, 0})}));
  driver.frame();
  EXPECT_EQ(wait(), 0) << "a move changes something in each frame";
  EXPECT_FALSE(stage().hasFrameTimer());
  other->stopActions();
  other->every("poll", 0, [] {});
  EXPECT_TRUE(stage().hasFrameTimer());
  EXPECT_NEAR(wait(), 0.05, 0.02) << "a timer of each frame leaves the rest to whoever runs the loop";

  scene->add(make<Sprite>())->run(animate(frames, 0.2F).easedOut());
  driver.frame();
  EXPECT_EQ(wait(), 0) << "eased frames do not keep their stride";
}

TEST_F(Time, EndlessLoopsOfFramesChangeTogether) {
  const auto frames = cutFrames(plainTexture(40, 20, Red), {20, 10}, 2, 3);
  driver.frameSeconds = 0.007F;  // so that no frame falls just on a change, where rounding would decide
  const auto later = scene->add(make<Sprite>());
  node->run(forever(animate(frames, 0.1F)));
  driver.advance(0.13F);
  later->run(forever(animate(frames, 0.2F)));
  later->run(sequence({delay(0.05F), call(note("a delay keeps its time"))}));
  driver.frame();
  std::vector<int> changes[2];
  for (int frame = 0; frame < 150; ++frame) {
    // Taken before the frame, so that a difference afterwards dates the change to this very frame.
    const Rect was[] = {node->rect(), later->rect()};
    driver.frame();
    if (node->rect() != was[0]) changes[0].push_back(frame);
    if (later->rect() != was[1]) changes[1].push_back(frame);
    // At most six frames, 0.042 seconds, have passed since the delay of 0.05 was given. Falling in
    // step with the other loop must not shorten it.
    if (frame == 4) {
      EXPECT_THAT(events, IsEmpty());
    }
  }
  EXPECT_THAT(events, ElementsAre("a delay keeps its time"));
  // 150 frames of 0.007 make 1.05 seconds.
  EXPECT_THAT(changes[0], testing::SizeIs(testing::AllOf(testing::Ge(10), testing::Le(11)))) << "ten a second";
  EXPECT_THAT(changes[1], testing::SizeIs(testing::AllOf(testing::Ge(5), testing::Le(6))));
  // The second loop began 0.13 seconds after the first, yet its changes fall in frames where the
  // first changes too. Had each loop counted from its own start, they would be 0.03 apart.
  EXPECT_THAT(changes[0], testing::IsSupersetOf(changes[1]));
}

}  // namespace
}  // namespace engine
