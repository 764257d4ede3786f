// Any text through the conversions: no crash, results finite, and the plain
// form reads back to the same value within fifteen digits.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/conversions.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using tindora::fuzz::Check;

// Relative tolerance of 1e-14 of b, so for b = 1 the two may differ by up to 1e-14. The few
// denormals let zero and values near zero match.
bool Close(double a, double b) {
  return std::fabs(a - b) <= std::fabs(b) * 1e-14 + 4 * std::numeric_limits<double>::denorm_min();
}

// Every plain form must read back close, parse strictly to the same double, and print the same
// again.
void CheckPlainForm(double value, std::string_view input) {
  const std::string plain = tindora::PlainForm(value);
  const double back = tindora::LenientParse(plain);
  Check(Close(back, value), "plain form reads back within 15 digits", input);
  Check(tindora::StrictParse(plain) == back, "plain form is a strict number", input);
  Check(tindora::PlainForm(back) == plain, "plain form is stable", input);
  Check(plain.find(' ') == std::string::npos, "plain form has no blanks", input);
  const std::string sign = tindora::SignedForm(value);
  // A value of zero or more gets a leading blank, and a negative one carries its own minus sign.
  // Since -0.0 >= 0 holds, negative zero takes the blank too.
  Check(value >= 0 ? sign == " " + plain : sign == plain, "signed form", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // Lenient parsing accepts any text, so its result always goes through the plain-form checks.
  const double lenient = tindora::LenientParse(text);
  Check(std::isfinite(lenient), "lenient parse is finite", text);
  CheckPlainForm(lenient, text);

  const auto strict = tindora::StrictParse(text);
  Check(tindora::IsNumeric(text) == strict.has_value(), "numeric test matches strict parse", text);
  if (strict) Check(*strict == lenient, "strict and lenient parse agree", text);

  const auto whole = tindora::StrictParseWhole(text);
  // The 3e9 bound is tested first, so WholeNumber only ever sees values near the int32 range.
  Check(whole.has_value() ==
            (strict && std::fabs(*strict) < 3e9 && tindora::WholeNumber(*strict) >= INT32_MIN &&
             tindora::WholeNumber(*strict) <= INT32_MAX),
        "whole parse accepts exactly the numbers that round into range", text);
  if (whole) Check(*whole == tindora::WholeNumber(*strict), "whole parse rounds", text);

  // The exact readings agree with the double ones wherever a double is exact.
  const auto exact = tindora::StrictParseInt64(text);
  // Comparing the bools with <= means an exact reading may exist only where the strict double
  // reading does.
  Check(exact.has_value() <= strict.has_value(), "exact strict parse needs a number", text);
  // Below 2^52 doubles are spaced at most 0.5 apart, so rounding the double should give the exact
  // reading.
  if (strict && std::fabs(*strict) < 0x1p52)
    Check(exact == tindora::WholeNumber(*strict), "exact and double strict parse agree", text);
  const auto exactLenient = tindora::LenientParseInt64(text);
  if (exact) Check(exactLenient == exact, "exact lenient parse reads the whole number", text);
  if (std::fabs(lenient) < 0x1p52 && exactLenient)
    Check(*exactLenient == tindora::WholeNumber(lenient), "exact and double lenient parse agree",
          text);

  // The bytes as a double: every finite value has a plain form.
  if (size >= sizeof(double)) {
    // memcpy reads the first eight bytes as a double without breaking aliasing rules.
    double value;
    std::memcpy(&value, data, sizeof value);
    if (std::isfinite(value)) {
      CheckPlainForm(value, text);
      // Below 2^62 the floor and the nearest whole number fit in int64, so the results can be
      // checked.
      if (std::fabs(value) < 0x1p62) {
        Check(tindora::IntegerPart(value) == static_cast<std::int64_t>(std::floor(value)),
              "integer part is the floor", text);
        const std::int64_t w = tindora::WholeNumber(value);
        Check(std::fabs(static_cast<double>(w) - value) <= 0.5, "whole number is nearest", text);
      } else {
        // Beyond that range only a run without a crash or a sanitizer report is asked for.
        tindora::IntegerPart(value);
        tindora::WholeNumber(value);
      }
    }
  }
  return 0;
}
