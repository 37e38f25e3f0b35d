/*
 * Builds the player's corner from the controller's own player record: ring, avatar, level badge,
 * chips and name. The level and the name are drawn once, in the constructor. The chips and the
 * avatar keep a handle, and refreshMoney and reloadAvatar read the record afresh at each call.
 */
#include "lobby/PlayerHeader.h"

#include "Base/Ui.h"
#include "controller/GameController.h"

namespace {
constexpr float TextLeft = 105;
constexpr float BadgeOffset = 53.0119F / 2;
constexpr Color LevelColor{137, 2, 17};
}  // namespace

PlayerHeader::PlayerHeader(float nameWidth) {
  Entity::MainInfo& info = controller().ownInfo();
  // The record is held by reference, so the nick used for an empty display name is stored there
  // too, not just drawn.
  if (info.displayName.empty()) info.displayName = info.nick;

  add(sprite(picture::AvatarFrame)).at(AvatarCentre).scaled(AvatarScale).unstretched();
  const auto ring = add(make<engine::ProgressRing>(Util::getTexture(picture::LevelRing)));
  ring.at(AvatarCentre).scaled(AvatarScale).unstretched()->setPercent(static_cast<float>(info.levelPercent()));
  avatar_ = add(make<Avatar>(Avatar::FullCut * AvatarScale)).at(AvatarCentre);
  addLevelBadge(info.level);
  addChips(info.money);
  addName(info.displayName, nameWidth);
  reloadAvatar();
}

void PlayerHeader::addLevelBadge(int level) {
  const auto badge = add(sprite(picture::LevelBadge)).unstretched();
  // The badge sits to the lower right of the avatar: at scale 1 its centre is about (76.5, 23.5).
  badge.at(AvatarCentre + Point{badge->scaleX(), -badge->scaleY()} * BadgeOffset);
  add(label(std::to_string(level), 16, LevelColor)).at(badge->position()).unstretched();
}

void PlayerHeader::addChips(std::int64_t money) {
  const auto chip = add(sprite(picture::Chip)).anchored(anchor::Left).at({TextLeft, 38}).scaled(0.9F).unstretched();
  moneyLabel_ = add(label(Util::convertMoney(money), 18, color::BrightGold)).anchored(anchor::Left).unstretched();
  // The text follows the chip's drawn width: a chip 30 wide puts it at 105 + 30 - 2 = 133.
  moneyLabel_.at({TextLeft + chip->scaledSize().width - 2, 35});
}

void PlayerHeader::addName(const std::string& name, float width) {
  const auto line = add(boldLabel(name, 24)).anchored(anchor::BottomLeft).at({TextLeft, 55}).unstretched();
  line->setWrap(engine::Wrap::Anywhere);
  // The box is one line high: a label 60 high with two lines gets 30. The max keeps a label
  // without lines from dividing by zero.
  line.boxed({width, line->height() / static_cast<float>(std::max(line->lineCount(), 1))});
}

void PlayerHeader::refreshMoney() { moneyLabel_->setText(Util::convertMoneyToString(controller().ownInfo().money)); }

void PlayerHeader::reloadAvatar() {
  const Entity::MainInfo& info = controller().ownInfo();
  avatar_->load(Util::getUrlPlayer(info.avatarId, controller().socialLogin, info.nick));
}
