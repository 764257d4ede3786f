// Rounding a number to fit its label, by how many characters fit.
#include "app/number_fit.h"

#include <gtest/gtest.h>

namespace tindora {
namespace {

TEST(RoundedToFit, KeepsTheMostDecimalsThatFit) {
  struct Case {
    const char* caption;
    std::size_t room;  // characters that fit
    const char* shown;
  } cases[] = {
      {"159.253164556962", 16, "159.253164556962"},  // fits as it is
      {"159.253164556962", 6, "159.25"},
      {"159.253164556962", 5, "159.3"},
      {"159.253164556962", 3, "159"},
      {"159.253164556962", 1, "159"},  // a whole number even when it does not fit
      {"99.96", 4, "100"},             // the carry runs through the point
      {"9.995", 4, "10"},              // "10.0" is written "10"
      {"-2.449", 4, "-2.4"},
      {" 2.45", 4, " 2.5"},  // the blank of a signed form stays
      {"0.04", 2, "0"},
      {"-0.04", 2, "0"},
      {"1000", 2, "1000"},          // no decimals: nothing to round
      {"Infinity", 3, "Infinity"},  // no number
      {"12.", 2, "12."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " in " + std::to_string(c.room));
    const auto fits = [&c](const std::string& t) { return t.size() <= c.room; };
    EXPECT_EQ(RoundedToFit(c.caption, fits), c.shown);
  }
}

}  // namespace
}  // namespace tindora
