/*
 * Decides from stored counters whether a rewarded ad may be shown. A request first resets counters
 * that belong to another day, then tests the daily limit, then the pause since the last request.
 * The day, the month and a rising count are read here but not written.
 */
#include "shop/free/RewardedAd.h"

#include <ctime>

#include "Base/NumberUtil.h"
#include "Base/PictureUtil.h"
#include "controller/GameController.h"
#include "engine/Log.h"
#include "engine/Store.h"

namespace {

namespace store = engine::store;

constexpr std::string_view DayKey = "key_day_ads";
constexpr std::string_view MonthKey = "key_date_ads";
constexpr std::string_view CountKey = "key_count_ads";
constexpr std::string_view TimeKey = "key_time_ads";

constexpr int DailyLimit = 20;
constexpr std::int64_t PauseMs = 60 * Util::MillisecondsPerSecond;

bool countersAreOf(std::int64_t milliseconds) {
  const std::tm date = Util::localTime(milliseconds);
  return store::getInt(DayKey, -1) == date.tm_mday && store::getInt(MonthKey, -1) == date.tm_mon;
}

}  // namespace

void requestRewardedAd() {
  const auto now = Util::systemCurrentMilisecond();
  if (!countersAreOf(now)) {
    store::setInt(CountKey, -1);
    store::setString(TimeKey, "0");
  }
  if (store::getInt(CountKey) >= DailyLimit) return;

  const auto last = Util::leadingInteger(store::getString(TimeKey, "0"));
  // A reset time of 0 makes this the whole clock reading, far beyond the pause, so the first
  // request of a day is not held back.
  const auto passed = Util::saturatingSubtract(now, last);
  engine::log("---Thoi gian: ", now, ", ", last, ", ", passed, "--------");
  // A last time that lies ahead means that the clock was set back.
  if (passed >= 0 && passed <= PauseMs) {
    // Rounded down to whole seconds: 15,000 ms after the last request, (60,000 - 15,000) / 1000
    // gives 45.
    const auto seconds = std::to_string((PauseMs - passed) / Util::MillisecondsPerSecond);
    return controller().showToast("Bạn chỉ có thể sử dụng lại tính năng này sau " + seconds + " giây.", 1);
  }
  store::setString(TimeKey, std::to_string(now));
  UtilAd::showAd();
}
