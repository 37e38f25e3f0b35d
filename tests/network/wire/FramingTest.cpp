#include <gtest/gtest.h>

#include "network/wire/Framing.h"
#include "tests/network/wire/WireTesting.h"

namespace {

TEST(Framing, RequestsArePaddedTo32Bytes) {
  EXPECT_EQ(frameRequest(Message(Command::ExitRoom)), hex("00000020 11") + Bytes(32));
  EXPECT_EQ(frameRequest(Message(Command::Provider, {2})), hex("00000020 ff 02") + Bytes(31));
  EXPECT_EQ(frameRequest(Message(Command::Hello, Bytes(32, 7))), hex("00000020 7d") + Bytes(32, 7));
  EXPECT_EQ(frameRequest(Message(Command::Hello, Bytes(33, 7))), hex("00000021 7d") + Bytes(33, 7));
}

TEST(Framing, AFrameComesOutWithItsLastByteWhereverTheStreamIsCut) {
  const auto stream = hex("00000001 9d 0000015a00000001 aa   00000003 51 ffffffffffffffff 010203");
  constexpr std::size_t FirstFrameSize = 14;
  for (std::size_t cut = 0; cut < stream.size(); ++cut) {
    SCOPED_TRACE(cut);
    FrameReader reader;
    std::vector<ServerFrame> frames;
    const auto feed = [&](std::span<const std::uint8_t> bytes) {
      reader.append(bytes);
      while (auto frame = reader.readByteToMessage()) frames.push_back(std::move(*frame));
    };

    feed(std::span(stream).first(cut));
    EXPECT_EQ(frames.size(), cut < FirstFrameSize ? 0U : 1U);
    feed(std::span(stream).subspan(cut));

    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[0].message->getCommand(), Command::Ping);
    EXPECT_EQ(frames[0].serverTime, 0x15A00000001);
    EXPECT_EQ(frames[0].message->getBuffer().getData(), hex("aa"));
    EXPECT_EQ(frames[1].serverTime, -1);
    EXPECT_EQ(frames[1].message->getBuffer().getData(), hex("010203"));
  }
}

TEST(Framing, AnImpossibleLengthIsFoundInTheHeader) {
  const std::pair<std::string, bool> cases[] = {
      {"00000000", true}, {"ffffffff", true}, {"00100001", true}, {"7fffffff", true}, {"00100000", false}};
  for (const auto& [length, broken] : cases) {
    FrameReader reader;
    reader.append(hex(length + "01"));
    EXPECT_FALSE(reader.readByteToMessage());
    EXPECT_EQ(reader.isBroken(), broken) << length;
  }
}

}  // namespace
