// The brief runs, with fixed seeds. scripts/fuzz makes the long ones.

#include "tests/fuzz/Targets.h"
#include "tests/support/Places.h"

namespace {

// Each seed makes eight well-formed frames with payloads of 1 to 40 bytes and then overwrites up
// to three bytes anywhere. Some streams thus stay whole, while others get a wrong length and lose
// their frame borders.
TEST(SeededFrames, StreamsWithAFewWrongBytesAreCutAlikeInAnyPieces) {
  for (std::uint32_t seed = 0; seed < 500; ++seed) {
    const auto input = fuzz::seededBytes(seed, 100);
    fuzz::Choices choices(input);
    Payload frames;
    for (int count = 0; count < 8; ++count) {
      const auto payload = fuzz::seededBytes(seed + count, 1 + choices.below(40));
      // The order is the one that cutByTheBook reads: length, command, time, payload. The length
      // counts the payload alone.
      frames.i32(std::ssize(payload)).i8(choices.below(256)).i64(choices.below(256)).raw(payload);
    }
    Bytes stream = frames.bytes();
    for (int edits = choices.below(4); edits > 0; --edits) stream[choices.below(stream.size())] = choices.bytes(1);
    SCOPED_TRACE(seed);
    fuzz::cutFrames(stream);
  }
}

/// The seed is the number of a place.
class Seeded : public testing::TestWithParam<std::size_t> {
 protected:
  static constexpr std::size_t RunLength = 600;
};

TEST_P(Seeded, Messages) { fuzz::feedMessages(fuzz::seededRun(GetParam(), RunLength)); }
TEST_P(Seeded, Monkey) { fuzz::runMonkey(fuzz::seededRun(GetParam(), RunLength)); }

// Range leaves out its end, so the seeds are the valid indexes of places(). GoogleTest needs names
// that are unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Everywhere, Seeded, testing::Range(std::size_t{0}, support::places().size()),
                         [](const auto& run) { return support::places().at(run.param).name; });

}  // namespace
