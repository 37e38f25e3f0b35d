#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

#include "network/wire/Framing.h"
#include "standin/Codec.h"
#include "tests/fuzz/Targets.h"

namespace fuzz {
namespace {

struct Cutting {
  bool operator==(const Cutting&) const = default;

  std::vector<std::tuple<int, std::int64_t, Bytes>> frames;
  bool isBroken = false;
};

Cutting cutInPieces(Input stream, std::size_t pieceSize) {
  Cutting cutting;
  FrameReader reader;
  while (!stream.empty() && !reader.isBroken()) {
    const Input piece = stream.first(std::min(pieceSize, stream.size()));
    stream = stream.subspan(piece.size());
    reader.append(piece);
    // One piece can complete several frames, so the reader is emptied before the next piece is
    // appended.
    while (const auto frame = reader.readByteToMessage()) {
      cutting.frames.emplace_back(static_cast<int>(frame->message->getCommand()), frame->serverTime,
                                  frame->message->getBuffer().getData());
    }
  }
  cutting.isBroken = reader.isBroken();
  return cutting;
}

/// What must come out, by the stand-in's codec.
Cutting cutByTheBook(Input stream) {
  constexpr std::size_t TimeSize = 8;
  constexpr std::size_t LengthAndCommand = 5;
  Cutting cutting;
  for (standin::Reader reader(stream); reader.remaining() >= LengthAndCommand;) {
    const int length = reader.i32();
    const int command = reader.i8();
    // Judged before the rest of the frame is there, so a bad length at the very end of the stream
    // still counts as broken.
    cutting.isBroken = length < 1 || length > FrameReader::MaxPayload;
    if (cutting.isBroken || reader.remaining() < TimeSize + length) break;
    const auto time = reader.i64();
    cutting.frames.emplace_back(command, time, reader.raw(length));
  }
  return cutting;
}

}  // namespace

void cutFrames(Input input) {
  const Cutting expected = cutByTheBook(input);
  // The last byte chooses a piece of 1 to 256 bytes. The size 0 of an empty input does no harm,
  // because the loop in cutInPieces then never starts.
  const std::size_t ownSize = input.empty() ? 1 : input.back() + 1;
  for (const std::size_t pieceSize : {std::size_t{1}, ownSize, input.size()}) {
    EXPECT_TRUE(cutInPieces(input, pieceSize) == expected) << "in pieces of " << pieceSize;
  }
}

}  // namespace fuzz
