#include "platform/conversions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tindora {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The pieces of a decimal number as read from text.
struct NumberText {
  bool negative = false;
  std::string digits;  // integer digits then fraction digits
  std::size_t intDigits = 0;
  long long exponent = 0;  // saturated well beyond double's range
  std::size_t length = 0;  // characters consumed from the start
  bool any = false;        // at least one mantissa digit
};

// Reads sign, digits, point, digits and exponent from the start of text,
// stopping at the first character that does not fit.
NumberText ReadNumber(std::string_view text) {
  NumberText n;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    n.negative = text[i] == '-';
    ++i;
  }
  while (i < text.size() && IsDigit(text[i])) n.digits.push_back(text[i++]);
  n.intDigits = n.digits.size();
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    while (j < text.size() && IsDigit(text[j])) n.digits.push_back(text[j++]);
    // A lone point without digits on either side is not a number.
    if (!n.digits.empty()) i = j;
  }
  n.any = !n.digits.empty();
  if (!n.any) return n;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool negExp = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      negExp = text[j] == '-';
      ++j;
    }
    if (j < text.size() && IsDigit(text[j])) {
      long long e = 0;
      while (j < text.size() && IsDigit(text[j])) {
        if (e < 1'000'000'000) e = e * 10 + (text[j] - '0');
        ++j;
      }
      n.exponent = negExp ? -e : e;
      i = j;
    }
  }
  n.length = i;
  return n;
}

// The value of a read number; beyond double's range it saturates at the
// largest finite value (or goes to zero), so every result stays finite.
double ValueOf(const NumberText& n) {
  std::size_t first = n.digits.find_first_not_of('0');
  if (first == std::string::npos) return n.negative ? -0.0 : 0.0;
  // Decimal exponent of the leading significant digit.
  long long lead =
      static_cast<long long>(n.intDigits) - 1 - static_cast<long long>(first) + n.exponent;
  double value = 0;
  if (lead > 400) {
    value = std::numeric_limits<double>::max();
  } else if (lead < -400) {
    value = 0;
  } else {
    // Rebuild as d.ddd...e<lead> so the exponent stays small.
    std::string s;
    s.reserve(n.digits.size() + 24);
    s.push_back(n.digits[first]);
    s.push_back('.');
    s.append(n.digits, first + 1, std::string::npos);
    s.push_back('e');
    s += std::to_string(lead);
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
      value = lead > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (ec != std::errc()) {
      value = 0;
    }
    if (std::isinf(value)) value = std::numeric_limits<double>::max();
  }
  return n.negative ? -value : value;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Saturating conversion of a whole-valued double.
std::int64_t ToInt64(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (whole < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(whole);
}

double RoundHalfEven(double value) {
  double lower = std::floor(value);
  double fraction = value - lower;  // exact for every finite double
  if (fraction > 0.5) return lower + 1;
  if (fraction < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

// The exact whole value of a read number, rounded to nearest with ties to
// even, in decimal arithmetic; nullopt beyond 64 bits.
std::optional<std::int64_t> ExactWhole(const NumberText& n) {
  const std::size_t first = n.digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  // Digits before the decimal point once the exponent is applied. The
  // exponent is saturated, so this stays far inside long long.
  const long long point = static_cast<long long>(n.intDigits) + n.exponent;
  if (point <= 0) {
    // Below one: rounds up only from above a half, or from a half to 1 never
    // (0 is even), so only a leading 5 with more after it, or a 6..9.
    if (point < 0) return 0;
    const char lead = n.digits[0];
    const bool more = n.digits.find_first_not_of('0', 1) != std::string::npos;
    const bool up = lead > '5' || (lead == '5' && more);
    return up ? (n.negative ? -1 : 1) : 0;
  }
  // Integer digits from the first significant one; more than 19 cannot fit.
  if (point - static_cast<long long>(first) > 19) return std::nullopt;
  unsigned long long magnitude = 0;
  for (long long i = static_cast<long long>(first); i < point; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    const unsigned digit = at < n.digits.size() ? static_cast<unsigned>(n.digits[at] - '0') : 0;
    if (magnitude > (~0ull - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  const std::size_t fraction = static_cast<std::size_t>(point);
  if (fraction < n.digits.size()) {
    const char lead = n.digits[fraction];
    const bool more = n.digits.find_first_not_of('0', fraction + 1) != std::string::npos;
    const bool up = lead > '5' || (lead == '5' && (more || magnitude % 2 == 1));
    if (up) {
      if (magnitude == ~0ull) return std::nullopt;
      ++magnitude;
    }
  }
  constexpr unsigned long long kMaxPositive = std::numeric_limits<std::int64_t>::max();
  if (n.negative) {
    if (magnitude > kMaxPositive + 1) return std::nullopt;
    return magnitude == kMaxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                         : -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > kMaxPositive) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

}  // namespace

double LenientParse(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  NumberText n = ReadNumber(text);
  if (!n.any) return 0;
  return ValueOf(n);
}

std::optional<double> StrictParse(std::string_view text) {
  text = TrimBlanks(text);
  NumberText n = ReadNumber(text);
  if (!n.any || n.length != text.size()) return std::nullopt;
  return ValueOf(n);
}

std::optional<std::int64_t> StrictParseWhole(std::string_view text, std::int64_t min,
                                             std::int64_t max) {
  std::optional<double> value = StrictParse(text);
  if (!value) return std::nullopt;
  double whole = RoundHalfEven(*value);
  // Compare as doubles first so a huge value never reaches the integer cast.
  if (whole < static_cast<double>(min) || whole > static_cast<double>(max)) return std::nullopt;
  std::int64_t result = ToInt64(whole);
  if (result < min || result > max) return std::nullopt;
  return result;
}

std::optional<std::int64_t> StrictParseInt64(std::string_view text) {
  text = TrimBlanks(text);
  NumberText n = ReadNumber(text);
  if (!n.any || n.length != text.size()) return std::nullopt;
  return ExactWhole(n);
}

std::optional<std::int64_t> LenientParseInt64(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  NumberText n = ReadNumber(text);
  if (!n.any) return std::nullopt;
  return ExactWhole(n);
}

bool IsNumeric(std::string_view text) {
  return StrictParse(text).has_value();
}

std::string PlainForm(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";  // also for -0
  // Fifteen significant digits, correctly rounded: d.dddddddddddddde+XX.
  char buf[64];
  auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  if (ec != std::errc()) return "0";
  std::string_view sci(buf, static_cast<std::size_t>(end - buf));
  std::size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (IsDigit(c)) digits.push_back(c);
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                  exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (value < 0) out.push_back('-');
  if (exponent >= 15 || exponent < -5) {
    // Too long written out: mantissa and a signed exponent ("1.5E+20").
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1, std::string::npos);
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    std::string ex = std::to_string(exponent < 0 ? -exponent : exponent);
    if (ex.size() < 2) out.push_back('0');
    out += ex;
  } else if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intLen) {
      out += digits;
      out.append(intLen - digits.size(), '0');
    } else {
      out.append(digits, 0, intLen);
      out.push_back('.');
      out.append(digits, intLen, std::string::npos);
    }
  }
  return out;
}

std::string PlainForm(std::int64_t value) {
  return std::to_string(value);
}

std::string SignedForm(double value) {
  if (value >= 0) return " " + PlainForm(value);
  return PlainForm(value);
}

std::string SignedForm(std::int64_t value) {
  if (value >= 0) return " " + PlainForm(value);
  return PlainForm(value);
}

std::int64_t WholeNumber(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? 0 : ToInt64(value);
  return ToInt64(RoundHalfEven(value));
}

std::int64_t IntegerPart(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? 0 : ToInt64(value);
  return ToInt64(std::floor(value));
}

}  // namespace tindora
