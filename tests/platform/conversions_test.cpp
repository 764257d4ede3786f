/*
 * Tests the text-to-number and number-to-text conversions. These are a lenient parse that reads a
 * leading number, a strict parse that needs the whole text, exact 64-bit whole-number parses,
 * half-to-even rounding of doubles, flooring, and printing in at most fifteen significant digits.
 * Most tests are tables of cases checked one by one, and each failure message carries the input so
 * one bad case can be identified. The last test links printing and parsing by reading printed text
 * back through both parses.
 */
#include "platform/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tindora {
namespace {

// One input text and the double it must parse to, shared by the lenient and strict tables.
struct ParseCase {
  const char* text;
  double value;
};

TEST(LenientParse, ReadsTheLeadingNumberAndStopsAtTheFirstMisfit) {
  const ParseCase cases[] = {
      {"", 0},        {" 17", 17},      {"12abc", 12}, {"-3.5", -3.5},    {"\t5", 5},
      {"1e3x", 1000}, {".5", 0.5},      {"-", 0},      {"+", 0},          {"+7", 7},
      {"5.", 5},      {"1e", 1},        {"1e+", 1},    {"2E-2", 0.02},    {"abc", 0},
      {".", 0},       {"-.25x", -0.25}, {"3 4", 3},    {"  \t 0042", 42}, {"1.2.3", 1.2},
      {"\n5", 0},  // only blanks and tabs are skipped
  };
  // The text is printed in quotes on failure so that blank, tab and empty inputs stay visible.
  for (const ParseCase& c : cases) EXPECT_EQ(LenientParse(c.text), c.value) << '"' << c.text << '"';
}

// Overflow clamps to the largest finite double with the sign kept, and underflow gives zero. The
// mantissa and exponent are judged together, so a value that is in range as a whole reads
// correctly even when its digits alone would underflow.
TEST(LenientParse, StaysFiniteBeyondTheRangeOfADouble) {
  EXPECT_EQ(LenientParse("1e400"), std::numeric_limits<double>::max());
  EXPECT_EQ(LenientParse("-9e99999999999999999999"), -std::numeric_limits<double>::max());
  EXPECT_EQ(LenientParse("1e-400"), 0);
  EXPECT_EQ(LenientParse("0.000000000000000000000000000000000000000000001e40"), 1e-5);
  // Four hundred nines with no exponent also overflow, and they clamp to the largest double.
  EXPECT_EQ(LenientParse(std::string(400, '9')), std::numeric_limits<double>::max());
}

// Each accepted text must also pass IsNumeric and each rejected one must fail it, so the two
// functions stay in step.
TEST(StrictParse, AcceptsOnlyAWholeNumberWithBlanksAround) {
  const ParseCase accepted[] = {{" 42 ", 42}, {"0042", 42},  {"-5", -5},  {"\t3.25\t", 3.25},
                                {"+1", 1},    {"1e3", 1000}, {".5", 0.5}, {"7.", 7}};
  for (const ParseCase& c : accepted) {
    EXPECT_EQ(StrictParse(c.text), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(IsNumeric(c.text)) << '"' << c.text << '"';
  }
  // Rejected texts are trailing letters, empty or blank text, two numbers, a bare sign, point or
  // exponent mark, a doubled sign, hex and digit-group commas.
  for (const char* text : {"12abc", "", " ", "1 2", "-", ".", "1e", "e5", "--1", "0x10", "1,000"}) {
    EXPECT_EQ(StrictParse(text), std::nullopt) << '"' << text << '"';
    EXPECT_FALSE(IsNumeric(text)) << '"' << text << '"';
  }
}

// Rounding happens before the range check, so 2147483647.5 becomes 2147483648, which lies outside
// the default int32 range.
TEST(StrictParseWhole, RoundsHalvesToEvenAndChecksTheWidth) {
  EXPECT_EQ(StrictParseWhole("2.5"), 2);
  EXPECT_EQ(StrictParseWhole("3.5"), 4);
  EXPECT_EQ(StrictParseWhole(" 17"), 17);
  EXPECT_EQ(StrictParseWhole("2147483647"), 2147483647);
  EXPECT_EQ(StrictParseWhole("2147483647.5"), std::nullopt);  // rounds up to 2^31
  EXPECT_EQ(StrictParseWhole("-2147483648"), INT32_MIN);
  EXPECT_EQ(StrictParseWhole("-2147483649"), std::nullopt);
  EXPECT_EQ(StrictParseWhole("1e300"), std::nullopt);
  // Explicit bounds replace the default range, and 32768 is one past the upper bound of
  // -32768..32767.
  EXPECT_EQ(StrictParseWhole("32768", -32768, 32767), std::nullopt);
  EXPECT_EQ(StrictParseWhole("abc"), std::nullopt);
}

// Both 64-bit parses must be exact where a double is not, so 2^53 + 1 and INT64_MAX come back
// digit for digit. Fractions round half to even: 125e-1 = 12.5 gives 12 and 135e-1 = 13.5 gives
// 14. Only the lenient parse accepts a leading number followed by other text, as "12abc" shows.
TEST(ParseInt64, ReadsEveryWholeNumberOf64BitsExactly) {
  const struct {
    const char* text;
    std::optional<std::int64_t> strict, lenient;
  } cases[] = {
      {"0", 0, 0},
      {" 17", 17, 17},
      {"0042", 42, 42},
      {"-5", -5, -5},
      {"9007199254740993", 9007199254740993, 9007199254740993},  // 2^53 + 1: no double holds it
      {"4611686018427387647", 4611686018427387647, 4611686018427387647},  // 2^62 - 257
      {"9223372036854775807", INT64_MAX, INT64_MAX},
      {" 9223372036854775807", INT64_MAX, INT64_MAX},
      {"-9223372036854775808", INT64_MIN, INT64_MIN},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"-9223372036854775809", std::nullopt, std::nullopt},
      {"99999999999999999999999", std::nullopt, std::nullopt},
      {"9223372036854775807.4", INT64_MAX, INT64_MAX},
      {"9223372036854775807.5", std::nullopt, std::nullopt},  // rounds up past the limit
      {"2.5", 2, 2},
      {"3.5", 4, 4},
      {"-2.5", -2, -2},
      {"0.5", 0, 0},
      {"0.50001", 1, 1},
      {"-0.6", -1, -1},
      {"0.05", 0, 0},
      {"1.5e3", 1500, 1500},
      {"12345e-2", 123, 123},
      {"125e-1", 12, 12},
      {"135e-1", 14, 14},
      {"9.223372036854775807e18", INT64_MAX, INT64_MAX},
      {"1e19", std::nullopt, std::nullopt},
      {"1e-999999999999", 0, 0},
      {"0e999999999999", 0, 0},
      {"12abc", std::nullopt, 12},
      {"abc", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"- 5", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrictParseInt64(c.text), c.strict) << c.text;
    EXPECT_EQ(LenientParseInt64(c.text), c.lenient) << c.text;
  }
}

// Ties go to the even neighbour on both signs. 1e15 + 0.5 is an exact tie and gives
// 1000000000000000, and 2^52 + 1 converts without loss.
TEST(WholeNumber, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value;
    std::int64_t whole;
  } cases[] = {{0.5, 0},
               {1.5, 2},
               {2.5, 2},
               {3.5, 4},
               {-2.5, -2},
               {-3.5, -4},
               {-0.5, 0},
               {2.4, 2},
               {2.6, 3},
               {-2.6, -3},
               {0, 0},
               {1e15 + 0.5, 1000000000000000},
               {4503599627370497.0, 4503599627370497}};
  for (const auto& c : cases) EXPECT_EQ(WholeNumber(c.value), c.whole) << c.value;
}

// This is the floor and not truncation: -2.1 gives -3, and 0.9999999999999999 stays below 1 and
// gives 0.
TEST(IntegerPart, IsTheFloor) {
  EXPECT_EQ(IntegerPart(2.9), 2);
  EXPECT_EQ(IntegerPart(-2.1), -3);
  EXPECT_EQ(IntegerPart(-3.0), -3);
  EXPECT_EQ(IntegerPart(0.9999999999999999), 0);
  // Out of range and not-a-number saturate instead of being undefined.
  EXPECT_EQ(IntegerPart(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(IntegerPart(-1e300), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(IntegerPart(std::nan("")), 0);
  // WholeNumber saturates as well, so minus infinity gives the smallest int64.
  EXPECT_EQ(WholeNumber(-std::numeric_limits<double>::infinity()),
            std::numeric_limits<std::int64_t>::min());
}

// Printing is capped at fifteen significant digits, so 0.1 + 0.2 prints as 0.3 and 2/3 ends in
// 667. From 1e15 upward, and below 1e-5, the form switches to E with a sign and at least two
// exponent digits. Negative zero prints as 0.
TEST(PlainForm, ShortestTextOfAtMostFifteenDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {280.0 / 300 * 100, "93.3333333333333"},
      {0, "0"},
      {-0.0, "0"},
      {5012, "5012"},
      {-4, "-4"},
      {0.1 + 0.2, "0.3"},
      {2.0 / 3, "0.666666666666667"},
      {-1.5, "-1.5"},
      {100, "100"},
      {123456789012345, "123456789012345"},
      {999999999999999, "999999999999999"},
      {1e15, "1E+15"},
      {1.5e20, "1.5E+20"},
      {0.00001, "0.00001"},
      {0.000001, "1E-06"},
      {-1.25e-7, "-1.25E-07"},
      {2147483647, "2147483647"},
      {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainForm(c.value), c.text);
  // The int64 overload prints every digit, beyond the fifteen-digit limit used for doubles.
  EXPECT_EQ(PlainForm(std::int64_t{-9007199254740993}), "-9007199254740993");
  EXPECT_EQ(PlainForm(17), "17");
}

// Zero and positive values get a leading blank and negative ones a minus. -0.0 counts as zero.
TEST(SignedForm, BlankForZeroOrMoreMinusOtherwise) {
  EXPECT_EQ(SignedForm(0.0), " 0");
  EXPECT_EQ(SignedForm(-0.0), " 0");
  EXPECT_EQ(SignedForm(-4.0), "-4");
  EXPECT_EQ(SignedForm(5012.0), " 5012");
  EXPECT_EQ(SignedForm(std::int64_t{0}), " 0");
  EXPECT_EQ(SignedForm(std::int64_t{-4}), "-4");
  EXPECT_EQ(SignedForm(std::int64_t{5012}), " 5012");
  EXPECT_EQ(SignedForm(0.5), " 0.5");
}

// Printed text must read the same through both parses and print back to itself. It must also stay
// within a relative 1e-14 of the original value, which fifteen digits allow.
TEST(PlainForm, ReadsBackThroughBothParses) {
  for (double v : {93.3333333333333, -1.5e20, 0.000001, 12345.678, 7.0, 1e-300, 6.02e23}) {
    const std::string text = PlainForm(v);
    EXPECT_EQ(LenientParse(text), StrictParse(text).value()) << text;
    EXPECT_EQ(PlainForm(LenientParse(text)), text);
    EXPECT_NEAR(LenientParse(text), v, std::fabs(v) * 1e-14) << text;
  }
}

}  // namespace
}  // namespace tindora
