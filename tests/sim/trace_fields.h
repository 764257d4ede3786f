#pragma once
// Reading the members of a JSON line of the trace or the recall.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace tindora::sim {

// The value of `key` in a trace line: the text up to the next top-level
// comma or closing brace.
inline std::string Field(const std::string& line, const std::string& key) {
  const std::string tag = "\"" + key + "\":";
  const std::size_t at = line.find(tag);
  if (at == std::string::npos) return "";
  std::size_t end = at + tag.size();
  int depth = 0;
  for (; end < line.size(); ++end) {
    if (line[end] == '[' || line[end] == '{') ++depth;
    if (line[end] == ']' || line[end] == '}') --depth;
    if (depth <= 0 && (line[end] == ',' || line[end] == '}')) break;
  }
  return line.substr(at + tag.size(), end - at - tag.size());
}

inline std::vector<std::int64_t> Numbers(std::string text) {
  std::vector<std::int64_t> v;
  for (char& c : text)
    if (c == '[' || c == ']' || c == ',') c = ' ';
  std::istringstream in(text);
  for (std::string word; in >> word;)
    v.push_back(word == "true" ? 1 : word == "false" ? 0 : std::stoll(word));
  return v;
}

}  // namespace tindora::sim
