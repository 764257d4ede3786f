/*
 * Shortens a decimal caption that does not fit by rounding its digit string, one decimal fewer at
 * a time. IsDecimal accepts only an optional '-' or blank, then digits, a point and digits.
 * Rounded rounds on the characters themselves, carrying through nines. RoundedToFit asks `fits`
 * about each shorter form and stops at a whole number.
 */
#include "app/number_fit.h"

#include <cctype>
#include <cstddef>

namespace tindora {

namespace {

// "-123.4567": an optional sign or blank, digits, a point, digits.
bool IsDecimal(const std::string& s, std::size_t& point) {
  std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == ' ')) ? 1 : 0;
  const std::size_t first = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  // At least one digit must come before the point, so ".5" and "12" are not taken as decimals.
  if (i == first || i >= s.size() || s[i] != '.') return false;
  point = i++;
  const std::size_t decimals = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  // At least one digit must follow the point, and nothing may come after those digits.
  return i == s.size() && i > decimals;
}

// The number with `keep` decimals, rounded on its digits (no binary
// fraction creeps in), trailing zeros and a bare point dropped.
std::string Rounded(const std::string& s, std::size_t point, std::size_t keep) {
  const std::size_t sign = (s[0] == '-' || s[0] == ' ') ? 1 : 0;
  std::string digits = s.substr(sign, point - sign) + s.substr(point + 1, keep);
  // The rounding looks only at the first dropped digit, so halves are rounded up in size. The sign
  // is kept aside.
  const bool up = point + 1 + keep < s.size() && s[point + 1 + keep] >= '5';
  if (up) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[i - 1];
  }
  std::string whole = digits.substr(0, digits.size() - keep);
  std::string fraction = digits.substr(digits.size() - keep);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string out = s.substr(0, sign) + whole;
  if (!fraction.empty()) out += "." + fraction;
  // For example "-0.4" with no decimals gives "-0", which is shown as "0".
  if (out == "-0") out = "0";
  return out;
}

}  // namespace

std::string RoundedToFit(const std::string& caption,
                         const std::function<bool(const std::string&)>& fits) {
  std::size_t point = 0;
  if (fits(caption) || !IsDecimal(caption, point)) return caption;
  const std::size_t decimals = caption.size() - point - 1;
  // `keep` counts down from one fewer than the caption's decimals. For example "12.345" tries
  // "12.35", then "12.3", then "12". The whole number is returned even if it still does not fit.
  for (std::size_t keep = decimals; keep-- > 0;) {
    const std::string shorter = Rounded(caption, point, keep);
    if (keep == 0 || fits(shorter)) return shorter;
  }
  return caption;
}

}  // namespace tindora
