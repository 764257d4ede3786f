#pragma once
// An append-only log of text records, one line each, every line sealed with
// a checksum: a record torn by a kill (or damaged on disk) is known by its
// seal and left out, while every record before and after it still reads.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tindora {

class RecordLog {
 public:
  virtual ~RecordLog() = default;
  // Every whole record, oldest first.
  virtual std::vector<std::string> Records() = 0;
  // Adds a record (no line break inside); on disk when the call returns.
  // False when it could not be written.
  virtual bool Append(std::string_view record) = 0;
  // Replaces the whole log at once: a kill leaves the old log or the new.
  virtual bool Rewrite(const std::vector<std::string>& records) = 0;
  // The last Records() found the log larger than its bound.
  virtual bool Oversized() const { return false; }
};

// The line of a record: the record, its checksum, a line break.
std::string SealRecord(std::string_view record);
// The whole records of a log's text, in order; lines whose seal does not
// match are left out.
std::vector<std::string> UnsealRecords(std::string_view text);
std::uint32_t Crc32(std::string_view bytes);

// A log kept in memory; `text` is what a file would hold.
class MemoryRecordLog : public RecordLog {
 public:
  std::vector<std::string> Records() override { return UnsealRecords(text); }
  bool Append(std::string_view record) override;
  bool Rewrite(const std::vector<std::string>& records) override;
  std::string text;
};

// A log in a file.
class FileRecordLog : public RecordLog {
 public:
  // Unsynced skips the flushes to the disk: a kill still leaves every whole
  // record, a power cut may lose the last ones.
  enum class Durability { Synced, Unsynced };
  explicit FileRecordLog(std::filesystem::path file, Durability durability = Durability::Synced)
      : file_(std::move(file)), sync_(durability == Durability::Synced) {}
  // Reads a log of any size, line by line; one beyond the bound (16 MB) is
  // Oversized(), for its reader to rewrite.
  std::vector<std::string> Records() override;
  bool Append(std::string_view record) override;
  bool Rewrite(const std::vector<std::string>& records) override;
  bool Oversized() const override { return oversized_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  bool sync_ = true;
  bool oversized_ = false;
};

}  // namespace tindora
