/*
 * Invents lottery draws and takes bets on the next northern one. A draw is never stored: day and
 * region seed a random generator, and the numbers are drawn again in the same order on each
 * request. latestDrawDay() sets the limit between past days, which have results, and the coming
 * day, which bets are for. Bets are kept in this object and stay waiting; until there is one, the
 * history shows invented bets that fit the last draw.
 */
#include "standin/features/Lottery.h"

namespace standin {
namespace {

using std::chrono::days;

constexpr std::chrono::minutes DrawsOver{18 * 60 + 30};
constexpr Chips ChipsPerPoint = 23'000;
constexpr int North = 0;
/// A bet is on the last two digits of a prize, 00 to 99.
constexpr int BetDigits = 2;
constexpr int BetNumbers = 100;

struct Prize {
  int numbers;
  int digits;
};

struct Region {
  std::span<const Prize> prizes;
  /// They take turns, `drawing` of them each day.
  std::span<const char* const> provinces;
  int drawing;
};

// Each pair is how many numbers a prize has and how many digits each number has. The northern
// special prize must stay first, since specialNumber() reads entry 0.
constexpr Prize NorthernPrizes[] = {{1, 5}, {1, 5}, {2, 5}, {6, 5}, {4, 4}, {6, 4}, {3, 3}, {4, 2}};
constexpr Prize SouthernPrizes[] = {{1, 6}, {1, 5}, {1, 5}, {2, 5}, {7, 5}, {1, 4}, {3, 4}, {1, 3}, {1, 2}};
constexpr const char* NorthernProvinces[] = {"Hà Nội", "Quảng Ninh", "Bắc Ninh", "Hải Phòng", "Nam Định", "Thái Bình"};
constexpr const char* CentralProvinces[] = {"Đà Nẵng", "Khánh Hòa", "Huế", "Phú Yên", "Bình Định", "Quảng Nam"};
constexpr const char* SouthernProvinces[] = {"TP. HCM", "Long An",  "Cần Thơ",  "Đồng Nai", "Cà Mau",
                                             "Bến Tre", "Tây Ninh", "An Giang", "Vĩnh Long"};
constexpr Region Regions[] = {{NorthernPrizes, NorthernProvinces, 1},
                              {SouthernPrizes, CentralProvinces, 2},
                              {SouthernPrizes, SouthernProvinces, 3}};

unsigned dayNumber(Day day) { return static_cast<unsigned>(day.time_since_epoch().count()); }

/// A day's draw comes out the same however often it is asked for.
Random drawOf(Day day, int region) { return Random(dayNumber(day) * std::size(Regions) + region); }

// Joins a prize's numbers with dashes, so {4, 2} may give "12-40-07-93". Each digit takes one
// random value, so changing a prize's size alters all prizes drawn after it.
std::string drawNumbers(const Prize& prize, Random& random) {
  std::string cell;
  for (int number = 0; number < prize.numbers; ++number) {
    if (number > 0) cell += '-';
    for (int digit = 0; digit < prize.digits; ++digit) cell += static_cast<char>('0' + random.between(0, 9));
  }
  return cell;
}

void writeDraw(Writer& reply, Day day, int regionId) {
  const Region& region = Regions[regionId];
  reply.i32(region.drawing);
  for (int column = 0; column < region.drawing; ++column) {
    // Moves on by `drawing` provinces a day and wraps round. In the south, day 10 starts at 30 % 9
    // = 3 and shows entries 3, 4 and 5; day 11 shows 6, 7 and 8.
    reply.text(region.provinces[(dayNumber(day) * region.drawing + column) % region.provinces.size()]);
  }
  Random random = drawOf(day, regionId);
  reply.i32(std::ssize(region.prizes));
  // Prizes are the outer loop, so the first cell drawn in the north is the special prize that
  // specialNumber() draws again.
  for (const auto& prize : region.prizes) {
    for (int column = 0; column < region.drawing; ++column) reply.text(drawNumbers(prize, random));
  }
}

std::vector<LotteryBet> inventPastBets(Day day) {
  const int special = specialNumber(day);
  // Shifts of 31 and 58 can never land on the special number again, so both bets lose: with 80
  // they are on 11 and 38. The third bet is on the number itself and wins.
  return {{(special + 31) % BetNumbers, LotteryBet::Special, 10'000, LotteryBet::Lost},
          {(special + 58) % BetNumbers, LotteryBet::Special, 25'000, LotteryBet::Lost},
          {special, LotteryBet::Loto, 5, LotteryBet::Won, 1}};
}

}  // namespace

// Shifting the clock back by 18:30 makes the day change at that time: at 18:00 on the 5th the
// result is the 4th, at 18:30 it is the 5th.
Day latestDrawDay(Time now) { return localDay(now - DrawsOver); }

int specialNumber(Day day) {
  Random random = drawOf(day, North);
  // "00507" becomes 507 and then 7; leading zeros do no harm.
  return std::stoi(drawNumbers(NorthernPrizes[0], random)) % BetNumbers;
}

Lottery::Lottery(Session& session) : session_(session) {
  session.on(Command::LotteryResult, this, &Lottery::onResult);
  session.on(Command::LotteryBet, this, &Lottery::onBet);
  session.on(Command::LotteryHistory, this, &Lottery::onHistory);
}

void Lottery::onResult(Reader& request) {
  const auto date = request.text();
  const int region = request.i32();
  const Day latest = latestDrawDay(session_.now());
  const auto day = date.empty() ? latest : parseDay(date);
  // Also guards the code below: day may hold no value if the text is not a date, and region is
  // used as an index.
  const bool isDrawn = day && *day <= latest && region >= 0 && region < std::ssize(Regions);

  Writer reply;
  reply.i32(isDrawn ? StatusAccepted : StatusRefused).flag(/*betting is open*/ true);
  if (!isDrawn) return session_.send(Command::LotteryResult, reply.text("Chưa có kết quả của ngày này."));
  writeDraw(reply, *day, region);
  // The neighbouring days let the client page through draws; the later one is left blank on the
  // latest day.
  reply.text(formatDay(*day)).text(formatDay(*day - days(1))).text(*day < latest ? formatDay(*day + days(1)) : "");
  session_.send(Command::LotteryResult, reply);
}

void Lottery::onBet(Reader& request) {
  const Chips cost = request.i64();
  const auto kind = request.i32() == LotteryBet::Special ? LotteryBet::Special : LotteryBet::Loto;
  const int number = request.i32();
  const bool isValid = cost > 0 && number >= 0 && number < BetNumbers;
  if (!isValid) return session_.refuse(Command::LotteryBet, "Cược không hợp lệ.");
  // Paying comes after validation and before the bet is stored, so a refused bet costs nothing and
  // leaves no row.
  if (!session_.account().pay(cost)) return session_.refuse(Command::LotteryBet, NotEnoughChips);

  // Lô tô stakes are kept in points: 115,000 chips at 23,000 each make 5.
  bets_.push_back({number, kind, kind == LotteryBet::Loto ? cost / ChipsPerPoint : cost});
  const auto text = "Bạn đã đặt " + formatChips(cost) + " chip cho số " + formatDigits(number, BetDigits) + ".";
  session_.send(Command::LotteryBet, Writer().i32(StatusAccepted).text(text).i64(cost));
}

void Lottery::onHistory(Reader&) {
  // The client shows one draw's bets: the coming draw's, or the last one's while the player has placed none.
  const Day latest = latestDrawDay(session_.now());
  const auto bets = bets_.empty() ? inventPastBets(latest) : bets_;
  Writer reply;
  reply.i32(StatusAccepted).i32(std::ssize(bets));
  for (const auto& bet : bets) reply.i32(bet.number).i32(bet.kind).i32(bet.amount).i32(bet.result).i32(bet.hits);
  session_.send(Command::LotteryHistory, reply.text("Ngày " + formatDay(bets_.empty() ? latest : latest + days(1))));
}

}  // namespace standin
