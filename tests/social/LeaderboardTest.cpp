/*
 * Checks the leaderboard: which list each menu entry asks for, how values and names are shown, and
 * how a row leads to a profile. SetUp opens the screen and consumes its first request without
 * answering it, so each test decides which list arrives and when. The command of the reply, not
 * the entry tapped, settles how its values are read and which icon goes with them.
 */
#include "tests/social/SocialTest.h"

namespace {

class Leaderboard : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    player.tap(picture::LeaderboardButton);
    EXPECT_THAT(server.nextRequest(), IsRequest(Command::TopRich));
  }

  /// Player i is "p<i>", shown as "Player <i>" unless a name is given.
  void sendList(Command command, int players, std::int64_t value = 1'234'567, const std::string& name = {}) {
    Payload list;
    list.i8(players);
    for (int i = 0; i < players; ++i) {
      list.text("p" + std::to_string(i));
      // A level travels in 32 bits and other values in 64. Sending the wrong width would shift the
      // fields that follow.
      command == Command::TopLevel ? list.i32(value) : list.i64(value);
      list.text("status").i16(i).i8(0).flag(true).text(name.empty() ? "Player " + std::to_string(i) : name).i32(0);
    }
    server.sends(command, list);
  }
};

TEST_F(Leaderboard, EachEntryOfTheMenuAsksForItsList) {
  // This tap adds no request: the two that are expected come from the entries tapped after it.
  player.tap(Point{100, 30});
  player.tap("TOP CAO THỦ");
  player.tap("TOP ĐẠI GIA");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::TopLevel), IsRequest(Command::TopRich)));

  const std::pair<std::string, int> games[] = {{"TOP TLĐL", 0},   {"TOP PHỎM", 2},  {"TOP XÌ TỐ", 3},
                                               {"TOP LIÊNG", 15}, {"TOP SÂM", 16},  {"TOP BÀI CÀO", 13},
                                               {"TOP BA CÂY", 4}, {"TOP TLMN", 14}, {"TOP TLMB", 1}};
  for (const auto& [title, gameId] : games) {
    player.tap(title);
    EXPECT_THAT(server.nextRequest(), IsRequest(Command::TopPlayers, Payload().i8(gameId))) << title;
    EXPECT_EQ(count(title), 2);
    EXPECT_EQ(player.countPictures(picture::TabMarker), 1);
    // Moves the menu sideways to bring later entries within reach, then gives it time to come to
    // rest before the next tap.
    player.drag({500, 30}, {300, 30});
    player.advance(1);
  }
}

TEST_F(Leaderboard, TheReplyDecidesHowAValueReads) {
  // Negative money reads as "0". A game value is sent in 64 bits but its low 32 count, so 2^32 +
  // 54321 reads as "54321".
  const std::tuple<Command, std::int64_t, std::string, Picture> values[] = {
      {Command::TopRich, 1'234'567, "1.234.567", picture::ChipStack},
      {Command::TopRich, -5, "0", picture::ChipStack},
      {Command::TopLevel, 12, "12", picture::LevelStarIcon},
      {Command::TopPlayers, (1LL << 32) + 54321, "54321", picture::LevelStarIcon},
  };
  for (const auto& [command, value, text, icon] : values) {
    sendList(command, 1, value);
    EXPECT_TRUE(player.sees(text) && player.seesPicture(icon)) << text;
  }
  // An empty list must clear the rows of the one before.
  sendList(Command::TopRich, 0);
  EXPECT_FALSE(player.sees("Player 0"));
}

TEST_F(Leaderboard, LongNamesAreCutAtAWholeCharacter) {
  sendList(Command::TopRich, 1, 1, std::string(25, 'a'));
  EXPECT_TRUE(player.sees(std::string(25, 'a')));
  // These are 19 + 3 + 4 = 26 bytes, one more than the name above that stays whole. The three-byte
  // letter is dropped entirely, not split.
  sendList(Command::TopRich, 1, 1, std::string(19, 'a') + "ễaaaa");
  EXPECT_TRUE(player.sees(std::string(19, 'a') + "..."));
}

TEST_F(Leaderboard, NoNumberLiesOverAMedalAfterAScroll) {
  sendList(Command::TopRich, 100);
  player.drag({500, 80}, {500, 410});
  EXPECT_TRUE(player.sees("4") && player.sees("5"));
  player.drag({500, 80}, {500, 410});
  // Returns to the top, where the medals are. A number left behind by the scrolling would now have
  // its centre inside one of them.
  for (int i = 0; i < 2; ++i) player.drag({500, 410}, {500, 80});
  player.advance(1);

  const auto labels = player.labels();
  for (const auto medal : {picture::GoldMedal, picture::SilverMedal, picture::BronzeMedal}) {
    const Rect place = player.findPicture(medal).value().where;
    EXPECT_TRUE(std::ranges::none_of(labels, [&](const auto& text) { return place.contains(text.where.center()); }));
  }
}

TEST_F(Leaderboard, TheSelectedRankOpensAProfileInAnyList) {
  sendList(Command::TopRich, 10);
  // Selects the third rank without a request. The list is then replaced, and two taps must still
  // lead to a single profile.
  player.tap("Player 2");
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  sendList(Command::TopLevel, 10);

  for (int tap = 0; tap < 2; ++tap) player.tap("Player 2");
  EXPECT_THAT(server.takeRequests(),
              ElementsAre(IsRequest(Command::UserDetail, Payload().text("p2")), IsRequest(SubCommand::Funds)));
  // The repeated reply must not open a second popup. Back then closes the profile first and the
  // leaderboard next.
  for (int reply = 0; reply < 2; ++reply) server.sends(Command::UserDetail, detailOf("p2"));
  tick();
  EXPECT_EQ(count("CÁ NHÂN"), 1);

  player.back();
  EXPECT_TRUE(player.sees("Player 2"));
  player.back();
  EXPECT_TRUE(inLobby());
}

TEST_F(Leaderboard, LeavingBeforeTheProfileComesBlocksNoOther) {
  sendList(Command::TopRich, 1);
  // The first visit leaves its request unanswered, and the second must be able to ask again. The
  // lone row is already selected, so one tap is enough.
  for (int visit = 0; visit < 2; ++visit) {
    player.tap("Player 0");
    EXPECT_THAT(server.takeRequests(), Contains(IsRequest(Command::UserDetail))) << visit;
    player.back();
    player.tap(picture::LeaderboardButton);
    sendList(Command::TopRich, 1);
  }
}

}  // namespace
