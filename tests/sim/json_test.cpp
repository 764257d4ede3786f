// The tool's JSON: strings escaped so that any text reads back, doubles in
// their shortest exact form, members in the order added.
#include "tools/sim/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace tindora::sim {
namespace {

TEST(JsonTest, StringsAndKeysAreEscapedControlCharactersIncluded) {
  struct Case {
    std::string text, json;
  };
  // The NUL case needs an explicit length of 13, because a literal would end the string at the
  // first \0. DEL passes through unescaped, valid UTF-8 is kept, and the invalid byte 0xff becomes
  // U+FFFD.
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"quote \" and \\", "\"quote \\\" and \\\\\""},
      {"line\nbreak\ttab\r", "\"line\\nbreak\\ttab\\r\""},
      {std::string("nul\0one\x01unit\x1f", 13), "\"nul\\u0000one\\u0001unit\\u001f\""},
      {"delete\x7f", "\"delete\x7f\""},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
      {"cut\xff", "\"cut\xef\xbf\xbd\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonObject::Quoted(c.text), c.json) << c.json;
    // Keys are escaped exactly like values, so a member prints as the quoted key, a colon and the
    // quoted value.
    EXPECT_EQ(JsonObject().Add(c.text, c.text).Text(), "{" + c.json + ":" + c.json + "}");
  }
}

TEST(JsonTest, DoublesAreTheShortestTextThatReadsBackTheSame) {
  struct Case {
    double value;
    const char* json;
  };
  // Whole values print without a decimal point, small and large magnitudes use a two-digit
  // exponent, and infinity and NaN become null.
  const Case cases[] = {
      {0.0, "0"},
      {500.0, "500"},
      {0.0001, "1e-04"},
      {100000.0, "1e+05"},
      {0.924888691000435, "0.924888691000435"},
      {1.2e-05, "1.2e-05"},
      {-2.5, "-2.5"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonObject::Number(c.value), c.json) << c.json;
}

TEST(JsonTest, MembersKeepTheirOrderAndKind) {
  // Add picks its output by the value's type: integers, true/false, doubles and arrays. Raw
  // inserts its text verbatim, and an empty vector prints [].
  const std::string text = JsonObject()
                               .Add("z", std::int64_t{-3})
                               .Add("a", true)
                               .Add("m", 0.5)
                               .Add("list", std::vector<std::int64_t>{1, 0, 12})
                               .Add("held", std::vector<bool>{true, false})
                               .Raw("raw", "[1,null]")
                               .Add("empty", std::vector<std::int64_t>{})
                               .Text();
  EXPECT_EQ(text,
            "{\"z\":-3,\"a\":true,\"m\":0.5,\"list\":[1,0,12],\"held\":[true,false],"
            "\"raw\":[1,null],\"empty\":[]}");
}

}  // namespace
}  // namespace tindora::sim
