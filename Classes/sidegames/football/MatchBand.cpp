/*
 * Draws a match as crest, name, middle text, name, crest. The constructor fixes the places and
 * widths, and show only swaps the contents, so a table row can reuse one band for many matches.
 */
#include "sidegames/football/MatchBand.h"

#include "network/ImageLoader.h"
#include "sidegames/SideElements.h"

namespace {
constexpr int PictureTag = 1;
constexpr float FontSize = 20;
constexpr float CrestColumn = 65;
}  // namespace

void TeamCrest::show(const std::string& logoUrl) {
  // Removing the placeholder also turns away a logo that is still on its way.
  removeChildren();
  add(sprite(picture::DefaultTeamCrest)).tagged(PictureTag).scaled(look_.defaultScale).unstretched();
  // The tag names the placeholder just added, so it must be in place before the loader is called.
  if (!logoUrl.empty()) ImageLoader::loadRectImage(this, logoUrl, PictureTag, look_.logoSide, look_.logoSide);
}

float MatchBand::timeWidth() { return font::regular(FontSize).widthOf("00/00/0000 00:00") + 10; }

MatchBand::MatchBand(TeamCrest::Look crests, float middleWidth)
    : middle_(add(label("", FontSize)).at({Width / 2, 0}).unstretched()) {
  const auto addName = [&] {
    // Each name gets what the middle text and its crest leave: with a middle of 160, (600 - 160) /
    // 2 - 65 = 155.
    return add(sidegames::oneLine(label("", FontSize), (Width - middleWidth) / 2 - CrestColumn)).unstretched();
  };
  crests_ = {add(make<TeamCrest>(crests)).at({CrestColumn / 2, 0}),
             add(make<TeamCrest>(crests)).at({Width - CrestColumn / 2, 0})};
  names_ = {addName().anchored(anchor::Left).at({CrestColumn, 0}),
            addName().anchored(anchor::Right).aligned(Align::Right).at({Width - CrestColumn, 0})};
}

void MatchBand::show(const Teams& teams, std::string middleText) {
  middle_->setText(std::move(middleText));
  for (std::size_t side = 0; side < names_.size(); ++side) {
    crests_[side]->show(teams.logoUrls[side]);
    names_[side]->setText(teams.teamNames[side]);
  }
}
