/*
 * Pins down the text and number helpers at their edges: grouping, quarters, splitting, UTF-8,
 * addresses, Base64 and 64-bit limits. Most tests walk a table of inputs and expected results, so
 * a new case is usually one more row. The tests share no state and can run in any order.
 */
#include <gmock/gmock.h>

#include "Base/NumberUtil.h"
#include "Base/TextUtil.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// INT64_MIN has no positive counterpart in 64 bits, so a conversion that simply negates the amount
// would overflow on the last row.
TEST(TextUtil, MoneyIsGroupedInThrees) {
  const std::pair<std::int64_t, std::string> cases[] = {{0, "0"},
                                                        {999, "999"},
                                                        {1000, "1.000"},
                                                        {100000, "100.000"},
                                                        {1000005, "1.000.005"},
                                                        {INT64_MAX, "9.223.372.036.854.775.807"},
                                                        {-999, "-999"},
                                                        {INT64_MIN, "-9.223.372.036.854.775.808"}};
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(Util::convertMoney(amount), text);
    // The second function shows a debt as "0", while the first one keeps the sign.
    EXPECT_EQ(Util::convertMoneyToString(amount), amount < 0 ? "0" : text);
  }
}

// The compact form drops a whole part of zero, as in "1/4", while the full form keeps it and puts
// a space after it, even when no fraction follows: "0 ". A value between quarters need not go to
// the nearest one: 2.3 becomes 2 1/2. Text that is no finite number counts as 0, and negative zero
// loses its sign. The last row needs more than 32 bits.
TEST(TextUtil, HandicapsShowInQuarters) {
  const std::tuple<std::string, std::string, std::string> cases[] = {{"0", "0", "0 "},
                                                                     {"0.25", "1/4", "0 1/4"},
                                                                     {"0.5", "1/2", "0 1/2"},
                                                                     {"1.75", "1 3/4", "1 3/4"},
                                                                     {"2", "2", "2 "},
                                                                     {" +2.3 goals", "2 1/2", "2 1/2"},
                                                                     {"-0.25", "-1/4", "-0 1/4"},
                                                                     {"-1.5", "-1 1/2", "-1 1/2"},
                                                                     {"-0", "0", "0 "},
                                                                     {"", "0", "0 "},
                                                                     {"nan", "0", "0 "},
                                                                     {"-inf", "0", "0 "},
                                                                     {"1e999", "0", "0 "},
                                                                     {"1e10", "10000000000", "10000000000 "}};
  for (const auto& [text, compact, full] : cases) {
    EXPECT_EQ(Util::convertFloat2Hs(text, true), compact) << text;
    EXPECT_EQ(Util::convertFloat2Hs(text, false), full) << text;
  }
}

TEST(TextUtil, SplittingKeepsEmptyPieces) {
  EXPECT_THAT(Util::split("a|b||c|", "|"), ElementsAre("a", "b", "", "c", ""));
  EXPECT_THAT(Util::split("A vs B", " vs "), ElementsAre("A", "B"));
  // Empty text gives one empty piece here but no pieces from splitString below, so the two are not
  // interchangeable.
  EXPECT_THAT(Util::split("", "|"), ElementsAre(""));
  // An empty separator leaves the text whole instead of matching at each position.
  EXPECT_THAT(Util::split("ab", ""), ElementsAre("ab"));
  EXPECT_THAT(Util::splitString(",a", ','), ElementsAre("", "a"));
  EXPECT_THAT(Util::splitString("", ','), IsEmpty());
}

TEST(TextUtil, VietnameseSurvivesLoweringAndCutting) {
  // Only A to Z are lowered. The characters @ and [ stand directly before A and after Z in ASCII
  // and catch a range that is off by one; the accented capitals stay as they are.
  EXPECT_EQ(Util::easytolowerstr("@AZ[ ĐẾN"), "@az[ ĐẾn");
  // The limit counts bytes, and a character is never cut in half. The middle letter takes three
  // bytes, so limits 1 to 3 all give "i" and only 4 lets it in.
  const std::string cuts[] = {"", "i", "i", "i", "iế", "iến", "iến"};
  for (std::size_t limit = 0; limit < std::size(cuts); ++limit) EXPECT_EQ(Util::cutUtf8("iến", limit), cuts[limit]);
}

// The scheme may be in either case but has to start the text: a leading space, a longer scheme
// name or a file address is refused.
TEST(TextUtil, AddressesFromOutsideAreCheckedAndEscaped) {
  for (const auto* web : {"http://a", "HTTPS://a/b?c"}) EXPECT_TRUE(Util::isWebAddress(web)) << web;
  for (const auto* other : {"", "file:///etc/passwd", "httpx://a", " http://a"}) {
    EXPECT_FALSE(Util::isWebAddress(other)) << other;
  }
  // Letters, digits and - . _ ~ pass unchanged. Other bytes are escaped one by one, so the last
  // letter turns into three escapes.
  EXPECT_EQ(Util::percentEncode("aZ9-._~ /?&%ế"), "aZ9-._~%20%2F%3F%26%25%E1%BA%BF");
}

TEST(TextUtil, Base64GoesBothWays) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\xFB\xFF\xFF\0", 4), "+///AA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Util::base64Encode(bytes), text);
    EXPECT_EQ(Util::base64Decode(text), bytes);
  }
  // The file name alphabet swaps the slash, which would separate folders, for an underscore and
  // leaves the plus.
  EXPECT_EQ(Util::base64Encode("\xFB\xFF\xFF", Util::Base64::FileName), "+___");
  // Decoding is strict: missing padding, too much of it, data after it and a space each give no
  // result at all.
  for (const auto* bad : {"Zg", "Z===", "Zg==Zg==", "Zm 8"}) EXPECT_EQ(Util::base64Decode(bad), std::nullopt) << bad;
}

// Results beyond 64 bits stick to the nearer limit. Negating INT64_MIN would give one more than
// INT64_MAX, so both 0 - INT64_MIN and INT64_MIN * -1 end at INT64_MAX.
TEST(NumberUtil, ArithmeticStopsAtTheLimits) {
  EXPECT_EQ(Util::saturatingAdd(5, -7), -2);
  EXPECT_EQ(Util::saturatingAdd(INT64_MAX, 1), INT64_MAX);
  EXPECT_EQ(Util::saturatingAdd(-2, INT64_MIN), INT64_MIN);
  EXPECT_EQ(Util::saturatingSubtract(0, INT64_MIN), INT64_MAX);
  EXPECT_EQ(Util::saturatingSubtract(-2, INT64_MAX), INT64_MIN);
  EXPECT_EQ(Util::saturatingMultiply(-3, 4), -12);
  EXPECT_EQ(Util::saturatingMultiply(INT64_MIN, -1), INT64_MAX);
  EXPECT_EQ(Util::saturatingMultiply(INT64_MAX, -2), INT64_MIN);
  // The low 32 bits of this value are all zero, so a plain cast would give 0 where the upper limit
  // is expected.
  EXPECT_EQ(Util::narrowToInt(std::int64_t{1} << 32), INT32_MAX);
  EXPECT_EQ(Util::narrowToInt(INT64_MIN), INT32_MIN);
}

TEST(NumberUtil, TheThreeReadersOfIntegersDifferInWhatTheyForgive) {
  struct Case {
    std::string text;
    // Reads like a number at the start of the text: it accepts spaces and a sign and stops at the
    // first other character, so "1.234.567" gives 1.
    std::int64_t leading;
    // Gathers all digits and ignores everything else, the sign included: "1.234.567" gives 1234567
    // and "-42" gives 42. That is why the overlong negative number ends at INT64_MAX here and at
    // INT64_MIN above.
    std::int64_t digits;
  };
  const Case cases[] = {{"-42", -42, 42}, {"1.234.567", 1, 1234567},
                        {" +7 xu", 7, 7}, {"xu", 0, 0},
                        {"", 0, 0},       {"-99999999999999999999", INT64_MIN, INT64_MAX}};
  for (const auto& row : cases) {
    EXPECT_EQ(Util::leadingInteger(row.text), row.leading) << row.text;
    EXPECT_EQ(Util::convertString2Long(row.text), row.digits) << row.text;
  }
}

}  // namespace
