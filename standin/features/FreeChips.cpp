/*
 * Gives out chips for app tasks and watched ads, and runs a numbers event that costs a fee. The
 * handlers work on the logged-in player's account. A set of claimed keys and a flag make sure that
 * a repeated claim or a second entry is refused. The event's figures are constants, except for the
 * date and number of the latest draw, which come from the lottery, and the player's own entry.
 */
#include "standin/features/FreeChips.h"

#include <algorithm>

#include "standin/Wording.h"
#include "standin/features/Lottery.h"

namespace standin {
namespace {

struct Task {
  std::string_view key;
  std::string_view title;
  int reward;
};

/// In the order of the app icons.
constexpr Task Tasks[] = {
    {"vuonsen", "Cài đặt Vườn Sen Nhỏ", 15'000},
    {"cavang", "Cài đặt Cá Vàng Phiêu Lưu", 20'000},
    {"dieugio", "Cài đặt Diều Gió", 30'000},
};

constexpr int EventFee = 5'000;
constexpr int EventEntrants = 1'284;
constexpr int LastWinners = 12;
constexpr int LastEntrants = 1'637;

}  // namespace

FreeChips::FreeChips(Session& session) : session_(session) {
  session.on(Command::TaskList, this, &FreeChips::onTaskList);
  session.on(Command::ClaimTask, this, &FreeChips::onClaimTask);
  session.on(Command::AdWatched, this, &FreeChips::onAdWatched);
  session.on(Command::NumbersEvent, this, &FreeChips::onNumbersEvent);
  session.on(Command::JoinNumbersEvent, this, &FreeChips::onJoinNumbersEvent);
}

void FreeChips::onTaskList(Reader&) {
  const auto& portal = session_.portal();
  Writer reply;
  reply.text("Hãy cài đặt ứng dụng, rồi quay lại đây và chạm lần nữa để nhận chip.").i32(std::ssize(Tasks));
  // Icons are numbered by position in Tasks, so the first app gets app/0.png and reordering the
  // tasks would mix up the pictures.
  for (int icon = 0; const auto& task : Tasks) {
    const std::string key(task.key);
    reply.text(key).text(task.title).text(portal.address("landing.html?app=" + key));
    reply.text(portal.address("app/" + std::to_string(icon++) + ".png")).i32(task.reward).text("example." + key);
  }
  session_.send(Command::TaskList, reply);
}

void FreeChips::onClaimTask(Reader& request) {
  // Read only to reach the key behind it.
  request.text();  // the device
  const auto key = request.text();
  const auto* task = std::ranges::find(Tasks, key, &Task::key);
  if (task == std::end(Tasks)) return session_.refuse(Command::ClaimTask, "Nhiệm vụ này không còn nữa.");
  // insert() reports false for a key that is already there, so a repeated claim ends before the
  // reward is added. The lookup above keeps unknown keys out of the set.
  if (!claimed_.insert(key).second) return session_.refuse(Command::ClaimTask, "Bạn đã nhận phần thưởng này rồi.");

  session_.account().money += task->reward;
  const auto text = "Bạn nhận được " + formatChips(task->reward) + " chip.";
  session_.send(Command::ClaimTask, Writer().i32(StatusAccepted).text(text).i32(task->reward));
}

void FreeChips::onAdWatched(Reader&) {
  // The money is changed directly, so the client learns of it from the balance message that
  // follows.
  session_.account().money += AdReward;
  session_.sendBalance();
}

void FreeChips::onNumbersEvent(Reader&) {
  const Day day = latestDrawDay(session_.now());
  Writer reply;
  reply.i32(StatusAccepted).text(formatDay(day)).text(formatDigits(specialNumber(day), 2));
  // The player's own entry turns 1,284 entrants into 1,285.
  reply.i32(EventEntrants + (hasJoinedEvent_ ? 1 : 0)).i32(EventFee).i32(LastWinners).i32(LastEntrants);
  session_.send(Command::NumbersEvent, reply.text("Chúc bạn may mắn!"));
}

void FreeChips::onJoinNumbersEvent(Reader& request) {
  const int number = request.i32();
  if (hasJoinedEvent_) return session_.refuse(Command::JoinNumbersEvent, "Hôm nay bạn đã tham gia rồi.");
  if (!session_.account().pay(EventFee)) return session_.refuse(Command::JoinNumbersEvent, NotEnoughChips);

  // Set only after the fee is paid, so a player who was short of chips can try again.
  hasJoinedEvent_ = true;
  const auto text = "Bạn đã tham gia với số " + formatDigits(number, 2) + ".";
  session_.send(Command::JoinNumbersEvent, Writer().i32(StatusAccepted).text(text).i32(EventFee));
}

}  // namespace standin
