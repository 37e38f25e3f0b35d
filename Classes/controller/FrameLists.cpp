/*
 * Turns the name of a shared animation into its frames. A table says how each sheet is cut, and
 * the frames of all matching rows are joined in table order.
 */
#include "controller/FrameLists.h"

#include "Assets.h"
#include "Base/PicturePacks.h"

namespace {

struct Sheet {
  FrameList list;
  Picture picture;
  engine::Size cell;
  int columns;
  // The total over all rows of the sheet, such as 25 frames in 5 columns.
  int frames;
};

// Order matters where a list has two rows: Lucky plays 13 rising frames, then 13 falling ones.
constexpr Sheet Sheets[] = {
    {FrameList::Ready, picture::SparkleRingSheet, {100, 100}, 4, 16},
    {FrameList::Win, picture::WinBurstSheet, {160, 160}, 5, 25},
    {FrameList::Lose, picture::LoseSmokeSheet, {100, 100}, 5, 25},
    {FrameList::PlayNow, picture::PlayNowSheet, {221, 61}, 5, 10},
    {FrameList::Select, picture::SelectionBurstSheet, {180, 172}, 3, 9},
    {FrameList::Ripple, picture::PressRippleSheet, {175, 179.5}, 4, 16},
    {FrameList::WinnerGlow, picture::GlowRingSheet, {50, 50}, 5, 20},
    {FrameList::Lucky, picture::LuckyRiseSheet, {50, 160}, 13, 13},
    {FrameList::Lucky, picture::LuckyFallSheet, {50, 160}, 13, 13},
};

}  // namespace

engine::Frames frameList(FrameList list) {
  engine::Frames frames;
  for (const auto& sheet : Sheets) {
    if (sheet.list != list) continue;
    const auto texture = Util::getTexture(sheet.picture);
    // A missing sheet is passed over, so a list with two sheets can still give the frames of the
    // other.
    if (!texture) continue;
    const auto cut = engine::cutFrames(texture, sheet.cell, sheet.columns, sheet.frames);
    frames.insert(frames.end(), cut.begin(), cut.end());
  }
  return frames;
}
