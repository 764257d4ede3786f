#include "platform/record_log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include <zlib.h>

#include "platform/durable_file.h"

namespace tindora {

namespace {

constexpr std::uintmax_t kLargestLog = 16 * 1024 * 1024;


// A log that does not end with a line break ends in a torn record: the next
// record starts on a line of its own.
bool EndsTorn(std::string_view text) {
  return !text.empty() && text.back() != '\n';
}

std::string Joined(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& r : records) text += SealRecord(r);
  return text;
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
  // zlib's CRC-32 is this very checksum, several bytes a step: the account
  // seals its record at every booking, so a byte at a time showed in auto
  // play's time.
  uLong c = crc32_z(0L, Z_NULL, 0);
  c = crc32_z(c, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  return static_cast<std::uint32_t>(c);
}

std::string SealRecord(std::string_view record) {
  char seal[16];
  std::snprintf(seal, sizeof seal, " #%08x\n", static_cast<unsigned>(Crc32(record)));
  return std::string(record) + seal;
}

std::vector<std::string> UnsealRecords(std::string_view text) {
  std::vector<std::string> records;
  constexpr std::size_t kSeal = 10;  // " #" and eight hex digits
  while (!text.empty()) {
    // A last line without its line break may still be whole: its seal says.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.size() < kSeal || line.substr(line.size() - kSeal, 2) != " #") continue;
    const std::string_view record = line.substr(0, line.size() - kSeal);
    if (SealRecord(record) == std::string(line) + "\n") records.emplace_back(record);
  }
  return records;
}

bool MemoryRecordLog::Append(std::string_view record) {
  if (EndsTorn(text)) text += '\n';
  text += SealRecord(record);
  return true;
}

bool MemoryRecordLog::Rewrite(const std::vector<std::string>& records) {
  text = Joined(records);
  return true;
}

std::vector<std::string> FileRecordLog::Records() {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file_, ec);
  oversized_ = !ec && size > kLargestLog;
  std::vector<std::string> records;
  std::ifstream in(file_, std::ios::binary);
  // Line by line, so a log of any size is read for its records.
  for (std::string line; std::getline(in, line);) {
    line += '\n';
    for (std::string& r : UnsealRecords(line)) records.push_back(std::move(r));
  }
  return records;
}

bool FileRecordLog::Append(std::string_view record) {
  std::string line = SealRecord(record);
  {
    std::ifstream in(file_, std::ios::binary | std::ios::ate);
    if (in && in.tellg() > 0) {
      in.seekg(-1, std::ios::end);
      char last = '\n';
      in.get(last);
      if (last != '\n') line.insert(line.begin(), '\n');
    }
  }
  if (AppendToFile(file_, line, sync_)) return true;
  std::fprintf(stderr, "Tindora: could not add to %s\n", file_.c_str());
  return false;
}

bool FileRecordLog::Rewrite(const std::vector<std::string>& records) {
  if (ReplaceFile(file_, Joined(records), sync_).error == 0) return true;
  std::fprintf(stderr, "Tindora: could not rewrite %s\n", file_.c_str());
  return false;
}

}  // namespace tindora
