#pragma once
// The number and text conversions every caption and stored counter goes through.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tindora {

// Skips leading blanks and tabs, reads the longest leading decimal number
// (sign, digits, point, exponent); nothing readable gives 0.
double LenientParse(std::string_view text);

// The whole text (blanks around it allowed) must be a number, else nullopt.
std::optional<double> StrictParse(std::string_view text);

// Strict parse to a whole number: rounded to nearest, ties to even, and it
// must fit [min, max]; otherwise nullopt.
std::optional<std::int64_t> StrictParseWhole(std::string_view text, std::int64_t min = INT32_MIN,
                                             std::int64_t max = INT32_MAX);

// Exact readings of a stored count (a meter, the game counter): the numbers
// StrictParse and LenientParse accept, rounded to nearest with ties to even
// in decimal arithmetic, with no floating point on the way, so every 64-bit
// value reads back as written. nullopt when the text holds no number (for
// the lenient reading: no leading number) or the value lies beyond 64 bits.
std::optional<std::int64_t> StrictParseInt64(std::string_view text);
std::optional<std::int64_t> LenientParseInt64(std::string_view text);

// True exactly when StrictParse accepts the text.
bool IsNumeric(std::string_view text);

// Shortest decimal text with at most 15 significant digits, no blanks,
// no grouping, no trailing zeros ("93.3333333333333").
std::string PlainForm(double value);
std::string PlainForm(std::int64_t value);
inline std::string PlainForm(int value) {
  return PlainForm(static_cast<std::int64_t>(value));
}

// Plain form preceded by one blank for values of zero or more.
std::string SignedForm(double value);
std::string SignedForm(std::int64_t value);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t WholeNumber(double value);

// Largest whole number not above the value.
std::int64_t IntegerPart(double value);

}  // namespace tindora
