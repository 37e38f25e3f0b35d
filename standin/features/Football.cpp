/*
 * Offers a fixed board of matches, takes stakes on them and pages through a bet history that
 * starts out invented. A match id is an index into the match table and also determines the two
 * teams. A bet names a market and an option, which together select a slot, and odds and stakes
 * share that slot order. An accepted bet adds to the stakes that onStakes() reports and goes to
 * the front of the history that onHistory() reads.
 */
#include "standin/features/Football.h"

#include <algorithm>

#include "standin/Wording.h"

namespace standin {
namespace {

using std::chrono::days;
using std::chrono::hours;

/// Invented clubs, in the order of their crests. Match n, counted from 0, is played by teams 2n and 2n + 1.
constexpr const char* Teams[] = {
    "Sao Mai", "Rồng Biển", "Đại Ngàn",  "Phù Sa",     "Hải Đăng", "Núi Bạc",  "Tre Xanh",
    "Gió Lào", "Sếu Đỏ",    "Trăng Non", "Thác Trắng", "Cát Vàng", "Mây Ngàn", "Lửa Hồng",
};
constexpr int TeamCount = std::ssize(Teams);

// Kick-off is counted in hours from the current local midnight, so the schedule moves along with
// the session's date: 41 is 17:00 tomorrow, -5 is 19:00 yesterday.
struct Match {
  int hoursFromToday;
  const char* handicapLine;
  const char* goalLine;
  /// In the order of the stake slots: 1, X, 2, the two handicap sides, over, under.
  std::array<const char*, StakeSlots> odds;
};

// These seven matches use up the fourteen teams, so a further match needs two more teams.
constexpr Match Matches[] = {
    {41, "0:0.5", "2.5", {"1.85", "3.40", "4.20", "2.05", "1.85", "1.95", "1.90"}},
    {43, "0.25:0", "2.25", {"2.90", "3.10", "2.45", "1.88", "2.02", "2.00", "1.85"}},
    {44, "0:1.25", "3", {"1.40", "4.60", "7.50", "1.97", "1.93", "1.87", "1.98"}},
    {65, "0:0", "2", {"2.65", "3.00", "2.70", "1.95", "1.95", "1.80", "2.05"}},
    {67, "0.75:0", "2.75", {"4.50", "3.70", "1.72", "1.98", "1.92", "1.92", "1.93"}},
    {91, "0:1", "2.5", {"1.55", "4.00", "5.80", "1.90", "2.00", "1.83", "2.02"}},
    {-5, "0:0.25", "2.25", {"2.20", "3.20", "3.30", "1.96", "1.94", "1.90", "1.95"}},
};

struct Market {
  int firstSlot;
  int options;
};

/// By their codes: the handicap, 1X2, total goals.
constexpr Market Markets[] = {{3, 2}, {0, 3}, {5, 2}};

constexpr int MinimumStake = 500;
constexpr int PastBets = 26;
constexpr int RowsPerPage = 20;

bool isOpen(const Match& match) { return match.hoursFromToday > 0; }

std::string kickOff(const Match& match, Time now) {
  return formatTime(localTime(localDay(now), hours(match.hoursFromToday)));
}

// Appends a market's odds to the leading line, if there is one. For the first match, "0:0.5"
// becomes "0:0.5|2.05|1.85", while an empty line gives "1.85|3.40|4.20".
std::string joinOdds(std::string line, const Match& match, const Market& market) {
  for (const char* odds : std::span(match.odds).subspan(market.firstSlot, market.options)) {
    line += (line.empty() ? "" : "|") + std::string(odds);
  }
  return line;
}

FootballBet inventPastBet(Time placed, Random& random) {
  const int home = random.between(0, TeamCount - 1);
  const int homeGoals = random.between(0, 3);
  const int awayGoals = random.between(0, 2);
  const auto decided = homeGoals > awayGoals ? FootballBet::Won : FootballBet::Lost;
  // The fields are filled in this order, so equal seeds draw equal bets. Adding 1 to 13 modulo 14
  // never gives the home team again: home 13 plus 1 wraps to 0.
  return {.home = home,
          .away = (home + random.between(1, TeamCount - 1)) % TeamCount,
          .heading = std::to_string(homeGoals) + " - " + std::to_string(awayGoals),
          .placed = placed - std::chrono::minutes(random.between(0, 300)),
          .odds = random.pick(random.pick(Matches).odds),
          .amount = Chips{5'000} * random.between(1, 20),
          .state = homeGoals == awayGoals ? FootballBet::Drawn : decided};
}

}  // namespace

Football::Football(Session& session) : session_(session) {
  // A generator of its own leaves the portal's random sequence alone and gives sessions that start
  // at the same time the same past bets.
  Random random(session.portal().options().seed);
  // Bets lie a day apart and shift by at most 300 minutes, so rising age keeps the newest first.
  for (int age = 1; age <= PastBets; ++age) history_.push_back(inventPastBet(session.now() - days(age), random));
  session.on(Command::MatchList, this, &Football::onMatchList);
  session.on(Command::MatchStakes, this, &Football::onStakes);
  session.on(Command::FootballBet, this, &Football::onBet);
  session.on(Command::FootballHistory, this, &Football::onHistory);
}

void Football::writeTeams(Writer& reply, int home, int away) const {
  reply.text(std::string(Teams[home]) + " vs " + Teams[away]);
  for (const int team : {home, away}) reply.text(session_.portal().address("team/" + std::to_string(team) + ".png"));
}

void Football::onMatchList(Reader&) {
  const auto& [handicap, outcome, goals] = Markets;
  Writer reply;
  reply.i32(std::ssize(Matches));
  for (int id = 0; id < std::ssize(Matches); ++id) {
    const Match& match = Matches[id];
    writeTeams(reply.i32(id), 2 * id, 2 * id + 1);
    reply.text(joinOdds(match.handicapLine, match, handicap)).text(joinOdds("", match, outcome));
    reply.text(joinOdds(match.goalLine, match, goals)).i32(isOpen(match) ? 1 : 0).text(kickOff(match, session_.now()));
  }
  session_.send(Command::MatchList, reply);
}

void Football::onStakes(Reader& request) {
  std::string text;
  // An id without stakes gets a row of zeros, so the reply has seven fields even then.
  for (const Chips stake : stakes_[request.i32()]) text += (text.empty() ? "" : "|") + std::to_string(stake);
  session_.send(Command::MatchStakes, Writer().text(text));
}

void Football::onBet(Reader& request) {
  const int id = request.i32();
  const int market = request.i32();
  const int option = request.i32();
  const Chips amount = request.i32();
  // The bounds of id and market are tested before the lookups that rely on them. The minimum stake
  // below also turns away zero and negative amounts before pay() sees them.
  const bool isOffered = id >= 0 && id < std::ssize(Matches) && isOpen(Matches[id]) && market >= 0 &&
                         market < std::ssize(Markets) && option >= 0 && option < Markets[market].options;
  if (!isOffered || amount < MinimumStake) return session_.refuse(Command::FootballBet, "Cược không hợp lệ.");
  if (!session_.account().pay(amount)) return session_.refuse(Command::FootballBet, NotEnoughChips);

  // Market 2 with option 1 gives slot 5 + 1 = 6, the stake on under.
  const int slot = Markets[market].firstSlot + option;
  const Time now = session_.now();
  stakes_[id][slot] += amount;
  history_.push_front({2 * id, 2 * id + 1, kickOff(Matches[id], now), now, Matches[id].odds[slot], amount});
  const auto text = "Bạn đã đặt cược " + formatChips(amount) + " chip.";
  session_.send(Command::FootballBet, Writer().i32(StatusAccepted).text(text).i32(market).i32(option).i32(amount));
}

void Football::onHistory(Reader& request) {
  const std::int64_t total = std::ssize(history_);
  // Widening to 64 bits before multiplying prevents overflow for large page numbers. With 26 rows,
  // page 1 covers rows 20 to 25, page 2 is clamped to an empty range, and a negative page gives
  // the first one.
  const auto first = std::clamp(std::int64_t{request.i32()} * RowsPerPage, std::int64_t{0}, total);
  const auto last = std::min(first + RowsPerPage, total);
  Writer reply;
  reply.i32(StatusAccepted).i32(last - first);
  for (auto row = first; row < last; ++row) {
    const FootballBet& bet = history_[row];
    writeTeams(reply, bet.home, bet.away);
    reply.text(bet.heading)
        .text(formatTime(bet.placed))
        .text(bet.odds + " / " + formatChips(bet.amount))
        .i32(bet.state);
  }
  session_.send(Command::FootballHistory, reply);
}

}  // namespace standin
