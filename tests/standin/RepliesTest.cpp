#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "standin/Session.h"
#include "standin/Wording.h"
#include "standin/web/Site.h"

namespace standin {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The fields of a reply, numbers as decimal text.
using Fields = std::vector<std::string>;

/// Reads by a layout: b, s, i and l are numbers of 1, 2, 4 and 8 bytes, t is a text, and a group in brackets comes as
/// often as the number before it says.
void readFields(Reader& reply, std::string_view layout, Fields& fields) {
  // Characters that are no form, such as blanks, are passed over and may separate groups for the
  // eye. The layout "b[sb]" on the values 2, 5, 1, 6, 0 gives the fields "2", "5", "1", "6", "0".
  for (std::size_t at = 0; at < layout.size(); ++at) {
    const char form = layout[at];
    if (form == 'b') fields.push_back(std::to_string(reply.i8()));
    if (form == 's') fields.push_back(std::to_string(reply.i16()));
    if (form == 'i') fields.push_back(std::to_string(reply.i32()));
    if (form == 'l') fields.push_back(std::to_string(reply.i64()));
    if (form == 't') fields.push_back(reply.text());
    if (form != '[') continue;
    // The group ends at the first closing bracket, so groups cannot be nested.
    const auto group = layout.substr(at + 1, layout.find(']', at) - at - 1);
    // The count is fetched once, before the group adds fields of its own. A count of zero or less
    // reads nothing, and a bracket needs a number right before it.
    for (int count = std::stoi(fields.back()); count > 0; --count) readFields(reply, group, fields);
    // Leaves the index on the group's last character, so the loop goes on with the closing
    // bracket, which reads nothing.
    at += group.size();
  }
}

/// A session in which "tester" has logged in.
class StandInReplies : public testing::Test {
 protected:
  StandInReplies() { loginFrames = ask(Command::Login, Writer().text("tester")); }

  // Replies are released one by one with a gap between them, so the clock must run until the
  // session is idle; otherwise later frames would be missing from the result.
  std::vector<Frame> ask(Command command, const Writer& fields = {}) {
    const int number = static_cast<int>(command);
    // Numbers above 127 do not fit the signed command byte. They travel in frame 81, with the
    // number less SubCommand as the first four bytes of the payload.
    if (number > INT8_MAX) {
      session.receive(81, Writer().i32(number - SubCommand).raw(fields.bytes()).bytes());
    } else {
      session.receive(number, fields.bytes());
    }
    while (!session.isIdle()) session.advance(Session::FrameGap);
    return session.takeFrames();
  }

  /// The frame must hold the layout and nothing more.
  static Fields read(const Frame& frame, Command command, std::string_view layout) {
    Reader reply(frame.payload);
    // This must come before the fields, because readCommand may have to take the rest of the
    // command from the payload.
    EXPECT_EQ(readCommand(frame.command, reply), command);
    Fields fields;
    // A payload that is too short throws while it is read; one that is too long is caught by the
    // bytes remaining.
    EXPECT_NO_THROW(readFields(reply, layout, fields));
    EXPECT_EQ(reply.remaining(), 0U);
    return fields;
  }

  // Reads the first frame only. If nothing was answered, at() throws and the test fails.
  Fields answer(Command command, const Writer& request, std::string_view layout) {
    return read(ask(command, request).at(0), command, layout);
  }

  // Declared before the session, which is built from it.
  Portal portal;
  Session session{portal};
  std::vector<Frame> loginFrames;
};

TEST_F(StandInReplies, ALoginIsFollowedByTheBalanceAndTheAvatar) {
  ASSERT_EQ(loginFrames.size(), 3U);
  // After the mixed fields come 45 numbers of four bytes and a last text. The nick is field 3, the
  // second of the texts, as the layout opens with two single bytes.
  const auto layout = "b bttti ttt" + std::string(10 + 6 + 28 + 1, 'i') + "t";
  EXPECT_EQ(read(loginFrames[0], Command::LoginResult, layout).at(3), "tester");
  EXPECT_THAT(read(loginFrames[1], Command::Balance, "l"), ElementsAre("2500000"));
  read(loginFrames[2], Command::OwnAvatar, "tsb");
}

TEST_F(StandInReplies, EachHasItsLayoutAndNamesOnlyAddressesThatAreServed) {
  // The rows run from top to bottom in one session, so a row may rely on those before it:
  // BeginPurchase stands ahead of FinishPurchase. LotteryResult has three rows because the shape
  // of its answer depends on the request, and a day far in the future gets a short one.
  const struct {
    Command command;
    Writer request;
    std::string_view layout;
  } cases[] = {
      {Command::RoomCounters, {}, "b[bssb]"},
      {Command::RefreshTables, {}, "ts[sbbbib]"},
      {Command::News, {}, "t"},
      {Command::Profile, {}, "tl tttttttt sbi b[tiiii] b[sbt]"},
      {Command::PlayerDetail, Writer().text("baloc"), "ttlsbitt b[tiiii] b[sbt] i"},
      {Command::OwnedAssets, Writer().text("baloc"), "tb[sbt]"},
      {Command::FriendList, {}, "i[tbltsbtbi]"},
      {Command::Inbox, {}, "b[itttb]"},
      {Command::SentMail, {}, "i[itttb]"},
      {Command::TopRich, {}, "b[tltsbbti]"},
      {Command::TopLevel, {}, "b[titsbbti]"},
      {Command::TopOfGame, Writer().i8(16), "b[tltsbbti]"},
      {Command::AvatarList, {}, "s s[stli]"},
      {Command::BuyAvatar, Writer().i16(30).i8(0), "bsb"},
      {Command::ExchangeRates, {}, "b[t]"},
      {Command::BeginPurchase, Writer().i32(3), "bti"},
      {Command::FinishPurchase, Writer().text("GD000001").i32(3), "it"},
      {Command::TaskList, {}, "ti[ttttit]"},
      {Command::ClaimTask, Writer().text("").text("cavang"), "iti"},
      {Command::NumbersEvent, {}, "ittiiiit"},
      {Command::JoinNumbersEvent, Writer().i32(7), "iti"},
      {Command::SlotSpin, Writer().i64(1500).i64(200), "ill"},
      {Command::MatchList, {}, "i[ittttttit]"},
      {Command::FootballBet, Writer().i32(1).i32(0).i32(1).i32(500), "itiii"},
      {Command::FootballHistory, Writer().i32(1), "ii[tttttti]"},
      {Command::LotteryResult, Writer().text("").i32(0), "ib i[t] i[t] ttt"},
      {Command::LotteryResult, Writer().text("5/3/2017").i32(2), "ib i[t] i[ttt] ttt"},
      {Command::LotteryResult, Writer().text("5/3/2999").i32(1), "ibt"},
      {Command::LotteryBet, Writer().i64(46'000).i32(1).i32(37), "itl"},
      {Command::LotteryHistory, {}, "ii[iiiii]t"},
      {Command::SmsList, {}, "b[tts]"},
  };
  const auto& root = portal.options().webRoot;
  for (const auto& [command, request, layout] : cases) {
    SCOPED_TRACE(static_cast<int>(command));
    for (const auto& field : answer(command, request, layout)) {
      // Only texts that begin with the web root are addresses. Cutting one character less than the
      // root keeps its final slash, with which the path has to start.
      if (!field.starts_with(root)) continue;
      EXPECT_EQ(Site().get(field.substr(root.size() - 1)).status, 200) << field;
    }
  }
}

TEST_F(StandInReplies, AGameHasRoomsAndARoomHasTables) {
  EXPECT_EQ(read(ask(Command::ChooseGame, Writer().i8(2)).at(0), Command::RoomList, "b[tbisbbii]").at(0), "6");
  std::string layout = "sb";
  // The rows are written out because a bracket takes its count from the field directly before it,
  // while here another byte stands between the count of 20 and the first row.
  for (int row = 0; row < 20; ++row) layout += "sbbbiib";
  EXPECT_EQ(answer(Command::JoinRoom, Writer().i8(2), layout).at(0), "20");
  // An unknown room is answered with -1 and a text in place of the rows.
  EXPECT_EQ(answer(Command::JoinRoom, Writer().i8(99), "st").at(0), "-1");
}

TEST_F(StandInReplies, ListsShowWhatThePlayerDid) {
  // A leading 1 adds the friend and a 0 removes one.
  ask(Command::EditFriend, Writer().i8(1).text("camtu"));
  ask(Command::EditFriend, Writer().i8(0).text("baloc"));
  const auto friends = answer(Command::FriendList, {}, "i[tbltsbtbi]");
  EXPECT_THAT(friends, Contains("camtu"));
  EXPECT_THAT(friends, Not(Contains("baloc")));

  ask(Command::SendMail, Writer().text("tester").text("Admin").text("Hay quá 😀"));
  // Field 0 is the number of mails, so field 4 is the third text of the first mail listed.
  EXPECT_EQ(answer(Command::SentMail, {}, "i[itttb]").at(4), "Hay quá 😀");

  // Two equal bets on one match have to add up: 500 + 500 appears as a single stake of 1000.
  for (int bet = 0; bet < 2; ++bet) ask(Command::FootballBet, Writer().i32(3).i32(0).i32(1).i32(500));
  EXPECT_THAT(answer(Command::MatchStakes, Writer().i32(3), "t"), ElementsAre("0|0|0|0|1000|0|0"));
  // The number asked for selects a page, and field 1 is its row count: 20 rows on page 0 and 8 on
  // page 1.
  EXPECT_EQ(answer(Command::FootballHistory, Writer().i32(0), "ii[tttttti]").at(1), "20");
  EXPECT_EQ(answer(Command::FootballHistory, Writer().i32(1), "ii[tttttti]").at(1), "8");
}

TEST_F(StandInReplies, ARefusedOrBrokenRequestCostsNothing) {
  session.account().money = 400;
  // Several amounts sit right at a limit: 401 is one more than the account holds. A negative
  // transfer would raise the balance if it were simply subtracted, an amount of two bytes is
  // shorter than the eight expected, and 1 + INT64_MAX does not fit in 64 bits.
  const std::pair<Command, Writer> cases[] = {
      {Command::Transfer, Writer().text("baloc").i64(401)},
      {Command::Transfer, Writer().text("baloc").i64(-1)},
      {Command::Transfer, Writer().text("baloc").i16(1)},
      {Command::BuyAvatar, Writer().i16(30).i8(0)},
      {Command::SlotSpin, Writer().i64(401).i64(0)},
      {Command::SlotSpin, Writer().i64(1).i64(INT64_MAX)},
      {Command::FootballBet, Writer().i32(0).i32(0).i32(0).i32(500)},
      {Command::FootballBet, Writer().i32(99).i32(7).i32(7).i32(500)},
      {Command::LotteryBet, Writer().i64(401).i32(0).i32(5)},
      {Command::JoinNumbersEvent, Writer().i32(5)},
      {Command::FinishPurchase, Writer().text("never begun").i32(0)},
  };
  for (const auto& [command, request] : cases) {
    ask(command, request);
    EXPECT_EQ(session.account().money, 400) << static_cast<int>(command);
  }
}

TEST_F(StandInReplies, ABurstIsPacedAndSilenceIsBrokenByPings) {
  session.receive(static_cast<int>(Command::TopRich), {});
  session.receive(static_cast<int>(Command::TopLevel), {});
  // Small steps let each frame leave at its own time. In 25 seconds there is room for both replies
  // and for two pings, but not for a third.
  for (auto elapsed = 0ms; elapsed < 25s; elapsed += 10ms) session.advance(10ms);

  const auto frames = session.takeFrames();
  ASSERT_EQ(frames.size(), 4U);
  EXPECT_GT(frames[0].time - loginFrames.back().time, 333ms);
  EXPECT_GT(frames[1].time - frames[0].time, 333ms);
  // Silence is counted from the last frame of whatever kind: the first ping follows the second
  // reply by 10 seconds, the second ping follows the first.
  for (const int ping : {2, 3}) {
    EXPECT_EQ(frames[ping].command, -99);
    EXPECT_EQ(frames[ping].payload.size(), 1U);
    EXPECT_EQ(frames[ping].time - frames[ping - 1].time, 10s);
  }
}

TEST(StandInCodec, TextTravelsAsUtf16) {
  // The length before a text counts UTF-16 units, not bytes or characters. "Têến" has 4 units,
  // while the single emoji takes 2, the surrogates D83D and DE00.
  const Bytes wire{0, 4, 0, 0x54, 0, 0xEA, 0x1E, 0xBF, 0, 0x6E, 0, 2, 0xD8, 0x3D, 0xDE, 0x00};
  EXPECT_EQ(Writer().text("Têến").text("😀").bytes(), wire);
  Reader reader(wire);
  EXPECT_EQ(reader.text(), "Têến");
  EXPECT_EQ(reader.text(), "😀");
  EXPECT_THROW(reader.i8(), ShortPayload);
}

TEST(StandInWording, TimesAreThoseOfVietnam) {
  // Shows a shift of seven hours between reading and printing: 18:05 on the last day of the year
  // is printed as 01:05 on the next.
  EXPECT_EQ(formatTime(*parseDay("31/12/2024") + 18h + 5min), "01/01/2025 01:05");
  // A day that does not exist gives no value instead of rolling over into March.
  EXPECT_FALSE(parseDay("30/2/2024"));
}

}  // namespace
}  // namespace standin
