#pragma once
// A JSON object written member by member, in the order added. Keys, strings,
// whole numbers, booleans and lists are written by nlohmann-json (which
// escapes every control character); a double is written here, as the
// shortest text that reads back as the same double, because nlohmann writes
// some of them otherwise (0 as 0.0, 0.0001 as 0.0001 where this writes
// 1e-04): docs/architecture.md, "The simulator's JSON".
#include <charconv>
#include <cmath>
#include <concepts>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace tindora::sim {

class JsonObject {
 public:
  template <std::integral T>
  JsonObject& Add(std::string_view key, T value) {
    return Raw(key, Dump(nlohmann::json(value)));
  }
  JsonObject& Add(std::string_view key, double value) { return Raw(key, Number(value)); }
  JsonObject& Add(std::string_view key, const std::string& value) {
    return Raw(key, Quoted(value));
  }
  template <std::integral T>
  JsonObject& Add(std::string_view key, const std::vector<T>& values) {
    return Raw(key, Dump(nlohmann::json(values)));
  }
  // A member whose value is already JSON text.
  JsonObject& Raw(std::string_view key, std::string_view json) {
    if (!body_.empty()) body_ += ",";
    body_ += Quoted(key);
    body_ += ":";
    body_ += json;
    return *this;
  }
  std::string Text() const { return "{" + body_ + "}"; }

  // The shortest text that reads back as the same double; null when not finite.
  static std::string Number(double value) {
    if (!std::isfinite(value)) return "null";
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
  }
  // A JSON string; bytes that are not UTF-8 become U+FFFD.
  static std::string Quoted(std::string_view text) {
    return Dump(nlohmann::json(std::string(text)));
  }

 private:
  static std::string Dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  std::string body_;
};

}  // namespace tindora::sim
