/*
 * Checks the byte format of messages: numbers, lists and texts, and the MD5 digest. Tests write
 * payloads as hex, turn them into messages with received and read them back in order, since each
 * read moves the position on. For the other direction, writtenText returns the bytes that a text
 * becomes. Broken input is covered as well: short payloads, false counts and malformed texts.
 */
#include <gmock/gmock.h>

#include "network/wire/Md5.h"
#include "network/wire/MyIO.h"
#include "tests/network/wire/WireTesting.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Message received(std::string_view payload) { return Message(Command::Login, hex(payload)); }

Bytes writtenText(std::string_view text) {
  Message message(Command::Hello);
  MyIO::writeString(text, &message);
  return message.getBuffer().getData();
}

TEST(Codec, NumbersAreBigEndianAndSigned) {
  auto message = received("ff fffe 80000392 fffffffe000000ff 01 00 02 ff");
  EXPECT_EQ(MyIO::readByte(&message), -1);
  EXPECT_EQ(MyIO::readShort(&message), -2);
  // 0x392 is 914, and the top bit adds the lowest 32-bit value.
  EXPECT_EQ(MyIO::readInt(&message), INT32_MIN + 914);
  // The high half, fffffffe, is -2 and counts in steps of 2^32; the low half adds 255.
  EXPECT_EQ(MyIO::readLong(&message), -(std::int64_t{2} << 32) + 255);
  // A boolean is true for the byte 1 and false for 00, 02 and ff.
  EXPECT_THAT(readList(message, 4, MyIO::readBoolean), ElementsAre(true, false, false, false));
}

TEST(Codec, AReadPastTheEndThrowsAndARewindStartsOver) {
  auto message = received("01 02");
  EXPECT_THROW(MyIO::readInt(&message), ShortPayload);
  // The failed four-byte read has used up nothing, so both bytes are still there.
  EXPECT_EQ(MyIO::readShort(&message), 0x0102);
  EXPECT_THROW(MyIO::readByte(&message), ShortPayload);
  message.rewind();
  EXPECT_EQ(MyIO::readByte(&message), 1);
  message.getBuffer().setPosition(99);
  EXPECT_THROW(MyIO::readByte(&message), ShortPayload);

  // The count promises two units, which is four bytes, but three follow.
  auto cutText = received("0002 0061 00");
  EXPECT_THROW(MyIO::readString(&cutText), ShortPayload);
}

TEST(Codec, AListBelievesItsCountOnlyAsFarAsThePayloadGoes) {
  const auto readRow = [](Message& from) { return MyIO::readShort(&from); };
  auto message = received("0001 0002 0003");
  EXPECT_THAT(readList(message, -1, readRow), IsEmpty());
  EXPECT_THAT(readList(message, 2, readRow), ElementsAre(1, 2));
  // One row is left, so reading has to stop at the second; making room for the claimed count up
  // front would fail in another way.
  EXPECT_THROW(readList(message, INT64_MAX, readRow), ShortPayload);
}

TEST(Codec, TextsTravelAsUtf16) {
  // The count is in UTF-16 units, not characters: the three characters of the fourth row are
  // surrogate pairs and count as 6. The third row sits at the edges of the one-, two- and
  // three-byte forms of UTF-8.
  const std::pair<std::string, std::string> cases[] = {
      {"", "0000"},
      {"Tiến", "0004 0054 0069 1ebf 006e"},
      {"\x7F\u0080\u07FF\u0800\uFFFF", "0005 007f 0080 07ff 0800 ffff"},
      {"\U00010000😀\U0010FFFF", "0006 d800dc00 d83dde00 dbffdfff"},
      {std::string("a\0b", 3), "0003 0061 0000 0062"},
  };
  for (const auto& [text, bytes] : cases) {
    EXPECT_EQ(writtenText(text), hex(bytes)) << bytes;
    auto message = received(bytes);
    EXPECT_EQ(MyIO::readString(&message), text);
  }
}

TEST(Codec, MalformedTextsGetReplacementCharacters) {
  // Half a pair becomes U+FFFD and the letter after it survives. The count ffff reads as -1 and
  // gives an empty text.
  const std::pair<std::string, std::string> read[] = {
      {"0002 d83d 0061", "\uFFFDa"}, {"0002 de00 d83d", "\uFFFD\uFFFD"}, {"ffff", ""}};
  for (const auto& [bytes, text] : read) {
    auto message = received(bytes);
    EXPECT_EQ(MyIO::readString(&message), text) << bytes;
    EXPECT_EQ(message.getBuffer().remaining(), 0U) << bytes;
  }

  // A stray continuation, a cut sequence, an overlong form, a surrogate, too high a code point, an impossible byte.
  for (const std::string bad : {"\x80", "\xE1\xBA", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    // A bad sequence of one to four bytes becomes one U+FFFD, both in front of other text and at
    // its very end.
    EXPECT_EQ(writtenText(bad + "z" + bad), hex("0003 fffd 007a fffd")) << testing::PrintToString(bad);
  }
}

TEST(Codec, AnOverlongTextIsCutAndNeverInsideAPair) {
  // One unit short of 32767, the largest signed 16-bit count. Of "bc" the "b" still fits; the
  // emoji needs two units, so it is dropped whole, and the "b" behind it goes too.
  const std::string filler(32766, 'a');
  for (const auto& [tail, kept] : {std::pair{"bc", "b"}, {"😀b", ""}}) {
    Message message(Command::Hello, writtenText(filler + tail));
    EXPECT_TRUE(MyIO::readString(&message) == filler + kept) << tail;
    EXPECT_EQ(message.getBuffer().remaining(), 0U);
  }
}

TEST(Md5, MatchesKnownDigestsAroundTheBlockSize) {
  // Padding takes at least nine bytes, so 55 still fit into one block of 64 while 56 need a
  // second; 64 fill a block exactly.
  const std::pair<std::string, std::string> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"mật khẩu", "8b7c6c38e83316a8c738441782229fc4"},
      {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
      {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
      {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
      {std::string(200, 'x'), "30a83621ce5422fbdfdd539777458c78"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(md5(text), digest) << text;
}

}  // namespace
