/*
 * Checks that shortened texts are never cut inside a character and that the level progress stays
 * between 0 and 100 percent.
 */
#include <gtest/gtest.h>

#include "controller/Entities.h"
#include "controller/Room.h"

namespace {

TEST(Entities, TextsAreCutBetweenCharacters) {
  EXPECT_EQ(InviteUser{.displayName = "123456789"}.shortName(), "123456789");
  EXPECT_EQ(InviteUser{.displayName = "1234567890"}.shortName(), "12345678...");
  // The last letter takes three bytes, so a cut after eight would split it and the text ends after
  // seven.
  EXPECT_EQ(InviteUser{.displayName = "1234567ễ"}.shortName(), "1234567...");

  Room room;
  room.setName(std::string(198, 'x') + "ò");
  EXPECT_EQ(room.name, std::string(198, 'x'));
}

TEST(Entities, TheLevelProgressIsAlwaysAPercentage) {
  // A maximum of 0 gives 0 instead of a division by zero, 30 of 120 gives 25, and 500 of 100 is
  // held at 100.
  const struct {
    std::int64_t progress, max;
    int percent;
  } rows[] = {{30, 0, 0}, {30, 120, 25}, {500, 100, 100}, {-5, 100, 0}};
  for (const auto& row : rows) {
    const Entity::MainInfo info{.levelProgress = row.progress, .levelProgressMax = row.max};
    EXPECT_EQ(info.levelPercent(), row.percent) << row.progress << " of " << row.max;
  }
}

}  // namespace
