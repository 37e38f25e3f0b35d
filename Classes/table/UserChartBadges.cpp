// The pictures over a seat: those of a result, and the badges of events.

#include <algorithm>

#include "controller/FrameLists.h"
#include "table/PlayLayer.h"
#include "table/UserChart.h"

namespace {

constexpr Point BannerPlace{400, 254};
constexpr float GlowFrameSeconds = 0.2F;
constexpr float BannerFrameSeconds = 0.06F;
constexpr float BannerFadeSeconds = 1.8F;
constexpr float BadgeSeconds = 3;
constexpr float BadgeFadeSeconds = 0.8F;

// The defaults are what a code without a row gets: two transparent pictures.
struct ResultLook {
  ResultCode code = ResultCode::None;
  Picture badge = picture::Transparent;
  Picture word = picture::Transparent;
};

// `None`, `ChetCong` and numbers outside the enum have no row and show nothing. The row is
// returned by value because the table is local to the function.
ResultLook lookOf(ResultCode code) {
  constexpr ResultLook Looks[] = {
      {ResultCode::Mom, picture::BadgeMom, picture::WordMom},
      {ResultCode::Nhat, picture::BadgeNhat, picture::WordNhat},
      {ResultCode::Nhi, picture::BadgeNhi, picture::WordNhi},
      {ResultCode::Ba, picture::BadgeBa, picture::WordBa},
      {ResultCode::Bet, picture::BadgeBet, picture::WordBet},
      {ResultCode::U, picture::BadgeU, picture::WordU},
      {ResultCode::AnTrang, picture::BadgeAnTrang, picture::WordAnTrang},
      {ResultCode::Sam, picture::BadgeSam, picture::WordSam},
      {ResultCode::Thang, picture::BadgeThang, picture::WordThang},
  };
  const auto* found = std::ranges::find(Looks, code, &ResultLook::code);
  return found == std::end(Looks) ? ResultLook{} : *found;
}

// There is no default case, so a compiler can warn when a new event lacks a picture. A number
// without a name falls past the switch and gets the transparent one.
Picture badgeOf(SeatEvent event) {
  switch (event) {
    case SeatEvent::BaoSam: return picture::BadgeBaoSam;
    case SeatEvent::HuyBao: return picture::BadgeHuyBao;
    case SeatEvent::Starburst: return picture::BadgeStarburst;
    case SeatEvent::Lightning: return picture::BadgeLightning;
    case SeatEvent::Flame: return picture::BadgeFlame;
    case SeatEvent::Crown: return picture::BadgeCrown;
    case SeatEvent::Exclamation: return picture::BadgeExclamation;
  }
  return picture::Transparent;
}

}  // namespace

// The old picture goes before the new one is added, so a slot never has two on the table. The new
// sprite is a child of the table, not of `rootLayer_`, and the slot is the seat's way to remove it
// later.
Handle<Sprite> UserChart::replace(Handle<Sprite>& slot, Picture picture, Point place) {
  drop(slot);
  return slot = owner_.add(sprite(picture), z::Result).at(place);
}

// The slot is emptied as its picture is removed, so no stale handle stays behind. Slots that were
// never filled come through here too and pass on null.
void UserChart::drop(Handle<Sprite>& slot) { owner_.remove(std::exchange(slot, nullptr)); }

// A winning code puts a glow behind any seat; then the own seat gets the large banner and the
// others a badge. An earlier glow is replaced only by another winning code, so `inVisibleRank` has
// to clear it between games.
void UserChart::showRank(bool isWinnerSeat) {
  if (isWinning(resultCode)) {
    const auto glow = replace(winnerGlow_, picture::Transparent, position()).scaled(2.2F).unstretched();
    glow->run(action::forever(action::animate(frameList(FrameList::WinnerGlow), GlowFrameSeconds)));
  }
  if (isOwn()) {
    // The money decides first, and the winner's seat only breaks a tie: -200 shows the losing
    // banner even there, while 0 shows the winning one.
    showBanner(finishChange > 0 || (finishChange == 0 && isWinnerSeat));
  } else {
    showRank();
  }
}

void UserChart::showBanner(bool won) {
  const auto frames = frameList(won ? FrameList::Win : FrameList::Lose);
  const auto banner = replace(banner_, picture::Transparent, BannerPlace).scaled(2);
  // Frames and fade start together, so the banner is gone after 1.8 seconds. The word has no
  // action and stays until `inVisibleRank`.
  banner->run(action::parallel({action::animate(frames, BannerFrameSeconds), action::fadeOut(BannerFadeSeconds)}));
  replace(bannerWord_, lookOf(resultCode).word, BannerPlace);
}

void UserChart::showRank() { replace(resultBadge_, lookOf(resultCode).badge, position()); }

// `eventBadge_` is left out because it has a life of its own, ended by `clearSam`.
void UserChart::inVisibleRank() {
  for (auto* slot : {&winnerGlow_, &resultBadge_, &banner_, &bannerWord_}) drop(*slot);
}

// The badge stands for 3 seconds and fades for 0.8. The action runs on the badge's own sprite and
// not on the seat, so a badge that is replaced early is not followed by a timer meant for its
// successor.
void UserChart::showExtra(SeatEvent event) {
  showSam(event);
  eventBadge_->run(action::sequence(
      {action::delay(BadgeSeconds), action::fadeOut(BadgeFadeSeconds), action::call([this] { clearSam(); })}));
}

void UserChart::showSam(SeatEvent event) { replace(eventBadge_, badgeOf(event), position()); }

void UserChart::clearSam() { drop(eventBadge_); }
