#pragma once
// A JSON object written member by member, in the order added.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tindora::sim {

class JsonObject {
 public:
  template <std::integral T>
  JsonObject& Add(std::string_view key, T value) {
    if constexpr (std::is_same_v<T, bool>) return Raw(key, value ? "true" : "false");
    return Raw(key, std::to_string(value));
  }
  JsonObject& Add(std::string_view key, double value) { return Raw(key, Number(value)); }
  JsonObject& Add(std::string_view key, const std::string& value) {
    return Raw(key, Quoted(value));
  }
  template <class T>
  JsonObject& Add(std::string_view key, const std::vector<T>& values) {
    std::string list = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) list += ",";
      if constexpr (std::is_same_v<T, bool>) {
        list += values[i] ? "true" : "false";
      } else {
        list += std::to_string(values[i]);
      }
    }
    return Raw(key, list + "]");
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
  static std::string Quoted(std::string_view text) {
    std::string q = "\"";
    for (const char c : text) {
      if (c == '"' || c == '\\') q += '\\';
      q += c;
    }
    return q + "\"";
  }

 private:
  std::string body_;
};

}  // namespace tindora::sim
