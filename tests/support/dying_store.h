#pragma once
// The disk of a machine killed between two writes of one action: the
// settings store and the history's log in front of theirs, counting their
// writes together. Armed with DieAfter(n) it takes n more writes and then
// none, as if the program had been killed right there: between the previous
// copy of the record and the new one, after the record and before the game
// counter or the history, and so on. An append cut off may leave the first
// part of its line, as a kill during the write does. Reads go through; the
// writes of Preferences.ini are no kill point (they are no record).
#include <string>
#include <vector>

#include "platform/record_log.h"
#include "platform/settings_store.h"

namespace tindora {

class DyingStore {
 public:
  DyingStore(SettingsStore& settings, MemoryRecordLog& history)
      : settings_(*this, settings), history_(*this, history) {}
  DyingStore(const DyingStore&) = delete;
  DyingStore& operator=(const DyingStore&) = delete;

  SettingsStore& Settings() { return settings_; }
  RecordLog& History() { return history_; }

  // `writes` more writes are taken, and the next is the kill; with `tear` a
  // history line cut off leaves its first half.
  void DieAfter(int writes, bool tear = false);
  bool Armed() const { return left_ >= 0; }
  bool Dead() const { return dead_; }
  // Where the kill fell: "<the last write taken> | <the write cut off>".
  const std::string& Point() const { return point_; }
  // The next start, on what the kill left: every write is taken again.
  void Revive();

 private:
  // Whether the write `what` is taken; the first one past the count kills.
  bool Take(const std::string& what);

  class Store final : public SettingsStore {
   public:
    Store(DyingStore& owner, SettingsStore& backing) : owner_(owner), backing_(backing) {}
    std::string ReadSetting(const std::string& application, const std::string& section,
                            const std::string& key, const std::string& defaultValue) override {
      return backing_.ReadSetting(application, section, key, defaultValue);
    }
    StoreWrite WriteSettings(const std::string& application,
                             const std::vector<SettingChange>& changes) override;
    std::string Unreadable(const std::string& application) override {
      return backing_.Unreadable(application);
    }
    std::string KeepAside(const std::string& application, const std::string& why) override {
      return owner_.dead_ ? std::string() : backing_.KeepAside(application, why);
    }

   private:
    DyingStore& owner_;
    SettingsStore& backing_;
  };

  class Log final : public RecordLog {
   public:
    Log(DyingStore& owner, MemoryRecordLog& backing) : owner_(owner), backing_(backing) {}
    std::vector<std::string> Records() override { return backing_.Records(); }
    bool Append(std::string_view record) override;
    bool Rewrite(const std::vector<std::string>& records) override;

   private:
    DyingStore& owner_;
    MemoryRecordLog& backing_;
  };

  Store settings_;
  Log history_;
  int left_ = -1;  // writes still taken; -1 while not armed
  bool dead_ = false;
  bool tear_ = false;
  std::string last_ = "the start";
  std::string point_;
};

}  // namespace tindora
