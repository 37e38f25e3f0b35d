/*
 * Tests the running line of notices, the scheduling of notifications and the small files behind
 * them. Notices and server messages go in through the controller fixture, and the results are read
 * from the drawn screen, the host's recorded calls and the stored files. The layout of
 * notifyData.dat is pinned from both sides: by the bytes written after a server message and by
 * records made by hand.
 */
#include "controller/FileOperation.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "tests/controller/ControllerTest.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Notices = ControllerTest;
using Stored = std::vector<ItemNotifyModel>;

// Builds a stored record: eight bytes of time, lowest first, then the length field and the text.
// The length is passed separately so that a row can make it wrong or cut it short.
std::string record(char time, const std::string& length, const std::string& text) {
  return time + "\0\0\0\0\0\0\0"s + length + text;
}

TEST_F(Notices, TextsCrossTheScreenOneAfterAnotherAndThenTheLineHides) {
  controller().showNotice("first");
  controller().showNotice("second");
  player.advance(2);
  ASSERT_TRUE(player.sees("first"));
  EXPECT_NEAR(player.findText("first")->where.x, 500, 5);
  EXPECT_TRUE(player.waitsFor("second"));
  EXPECT_GT(player.findText("second")->where.x, 790);
  player.advance(6);
  EXPECT_FALSE(player.seesPicture(picture::NoticeStrip));
  EXPECT_FALSE(engine::stage().hasFrameTimer()) << "a hidden line would keep the frames coming";

  // A new notice has to start the stopped frames again.
  controller().showNotice("third");
  EXPECT_TRUE(player.waitsFor("third"));
}

TEST_F(Notices, ANewNoticeCutsTheRunningOneShortAndTheLineFollowsTheScreen) {
  server.sends(Command::ReadNotice, Payload().text("first"));
  server.sends(Command::ReadNotice, Payload().text("second"));
  ASSERT_TRUE(player.waitsFor("second", 0.2F));
  EXPECT_FLOAT_EQ(player.findText("second")->where.y, 449);
  EXPECT_TRUE(player.seesPicture(picture::NoticeStrip));

  screen->setTag(tag::Lobby);
  player.frame();
  EXPECT_FLOAT_EQ(player.findText("second")->where.y, 363);
  EXPECT_FALSE(player.seesPicture(picture::NoticeStrip));
}

TEST_F(Notices, ANotificationIsScheduledOnceByItsTimeAndForgottenWhenPast) {
  server.time = 100;
  server.sends(SubCommand::Notifications, Payload().i8(3).i64(150).text("a").i64(150).text("b").i64(300).text("c"));
  EXPECT_THAT(host.takeCalls(), ElementsAre("createNotify(a, 50)", "createNotify(b, 50)", "createNotify(c, 200)"));

  server.time = 150;
  // The stored times 300 and 150 keep x and y from being scheduled, whatever their text. The time
  // 140 is new, so it goes out with 140 - 150 = -10, and the entries for 150 leave the store
  // because their time has come.
  server.sends(SubCommand::Notifications, Payload().i8(3).i64(300).text("x").i64(150).text("y").i64(140).text("past"));
  EXPECT_THAT(host.takeCalls(), ElementsAre("createNotify(past, -10)"));
  EXPECT_EQ(FileOperation::readNotify(), (Stored{{300, "c"}, {140, "past"}}));

  // Even an empty message drops what is past: 140 goes, and 300 stays as 0x2c + 1 * 256.
  server.sends(SubCommand::Notifications, Payload().i8(0));
  EXPECT_EQ(engine::files::read(engine::files::writablePath() / "notifyData.dat"), "\x2c\1\0\0\0\0\0\0\1\0\0\0c"s);
}

TEST_F(Notices, OnlyWholeRecordsOfTheNotificationFileCount) {
  const auto first = record(1, "\2\0\0\0"s, "hi");
  const auto last = record(3, "\0\0\0\0"s, "");
  // A record with time zero is skipped and a text ends at its zero byte, yet the length still
  // leads to the next record. A length beyond the data ends the reading, even with a whole record
  // behind it.
  const std::pair<std::string, Stored> rows[] = {
      {first + record(0, "\1\0\0\0"s, "x") + last, {{1, "hi"}, {3, ""}}},
      {record(2, "\3\0\0\0"s, "a\0b"s) + last, {{2, "a"}, {3, ""}}},
      {record(2, "\0\2\0\0"s, std::string(512, 'x')) + last, {{2, std::string(512, 'x')}, {3, ""}}},
      {first + record(2, "\0\0"s, ""), {{1, "hi"}}},
      {first + record(2, "\5\0\0\0"s, "cut"), {{1, "hi"}}},
      {first + record(2, "\xff\xff\xff\xff", "") + last, {{1, "hi"}}},
  };
  for (const auto& row : rows) {
    FileOperation::saveFile("notifyData.dat", row.first);
    EXPECT_EQ(FileOperation::readNotify(), row.second) << "row " << &row - rows;
  }
}

TEST_F(Notices, ReadFileGivesOneBoundedLine) {
  EXPECT_EQ(FileOperation::readFile("line.tmp"), "");
  FileOperation::saveFile("line.tmp", "one\ntwo");
  EXPECT_EQ(FileOperation::readFile("line.tmp"), "one\n");
  FileOperation::saveFile("line.tmp", std::string(300, 'x'));
  EXPECT_EQ(FileOperation::readFile("line.tmp"), std::string(199, 'x'));
}

}  // namespace
