/*
 * Finds an emoticon's still picture, animation frames and sound by its id. The stills share one
 * sheet, while each animation has a sheet of its own, described by a row of the table below.
 */
#include "table/Emoticons.h"

#include <array>

#include "Base/PicturePacks.h"

namespace emoticon {
namespace {

constexpr int StillSize = 90;
constexpr int StillsPerRow = 6;

struct Animation {
  Picture sheet;
  Size cell;
  Sound sound;
  int columns = 4;
  int rows = 1;
};

// A row's position is the emoticon's id, so rows must not be reordered. Rows that give no grid
// have four columns and one row.
constexpr std::array<Animation, Count> Animations{{
    {picture::EmoticonLaughSheet, {132, 127}, sound::EmoticonLaugh},
    {picture::EmoticonKissSheet, {120, 100}, sound::EmoticonKiss},
    {picture::EmoticonRoseSheet, {120, 100}, sound::EmoticonRoseOrEgg},
    {picture::EmoticonTomatoSheet, {100, 100}, sound::EmoticonTomato, 4, 2},
    {picture::EmoticonBeerSheet, {125, 90}, sound::EmoticonBeer},
    {picture::EmoticonWaterSheet, {100, 80}, sound::EmoticonWater},
    {picture::EmoticonAngrySheet, {109, 90}, sound::EmoticonAngry},
    {picture::EmoticonCrySheet, {94, 90}, sound::EmoticonCry},
    {picture::EmoticonHeartSheet, {70, 70}, sound::EmoticonHeart, 5, 1},
    {picture::EmoticonEggSheet, {108, 94}, sound::EmoticonRoseOrEgg, 4, 2},
    {picture::EmoticonBombSheet, {90, 115}, sound::EmoticonBomb},
    {picture::EmoticonThumbsUpSheet, {100, 110}, sound::EmoticonThumbsUp},
}};

}  // namespace

// Id 8 is in column 8 % 6 = 2 and row 8 / 6 = 1, so its cell starts at {180, 90}.
Handle<Sprite> still(int id) {
  return sprite(picture::EmoticonStillsSheet,
                {id % StillsPerRow * StillSize, id / StillsPerRow * StillSize, StillSize, StillSize});
}

// A sheet of 4 by 2 gives 8 frames, and a strip of 5 gives 10 after doubling.
engine::Frames frames(int id) {
  const Animation& animation = Animations.at(id);
  const auto cells = engine::cutFrames(Util::getTexture(animation.sheet), animation.cell, animation.columns,
                                       animation.columns * animation.rows);
  // A copy, so that the frames inserted below come from a different list than the one that grows.
  auto played = cells;
  // A single strip plays twice.
  if (animation.rows == 1) played.insert(played.end(), cells.begin(), cells.end());
  return played;
}

Sound soundOf(int id) { return Animations.at(id).sound; }

}  // namespace emoticon
