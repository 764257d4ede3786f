#pragma once
// Auto play's records written in groups. The account books every action
// into its store and the game adds every game to its history, as in the
// game; here both are held in memory and written out at checkpoints, so a
// long session does not replace a file several times a game. Each
// checkpoint writes the store first (each application's file in one atomic
// replace, the account's record complete and balanced as it stood), then the
// history: a kill loses at most the games since the last checkpoint, and the
// history is never ahead of the account.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/record_log.h"
#include "platform/settings_store.h"

namespace tindora::sim {

class GroupedSettingsStore : public SettingsStore {
 public:
  explicit GroupedSettingsStore(SettingsStore& backing) : backing_(backing) {}

  // What was written last, held or stored.
  std::string ReadSetting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& defaultValue) override;
  // Held until the next Flush; always taken.
  StoreWrite WriteSettings(const std::string& application,
                           const std::vector<SettingChange>& changes) override;
  // The files as they stand on the disk: read before anything is held.
  std::string Unreadable(const std::string& application) override {
    return backing_.Unreadable(application);
  }
  std::string KeepAside(const std::string& application, const std::string& why) override {
    return backing_.KeepAside(application, why);
  }

  // Writes what is held: each application's changes in one write, in the
  // order the applications were first written since the last flush (the
  // account's record before the game counter, as the account writes them).
  // On failure what was not written stays held.
  StoreWrite Flush();
  bool Holding() const { return !held_.empty(); }

 private:
  // One application's changes, each key once with its last value, in the
  // order the keys were first written: replayed on the file they give what
  // the writes one by one would have given.
  struct Held {
    std::string application;
    std::vector<SettingChange> changes;
    std::map<std::pair<std::string, std::string>, std::size_t> where;
  };
  Held& HeldFor(const std::string& application);

  SettingsStore& backing_;
  std::vector<Held> held_;
};

class GroupedRecordLog : public RecordLog {
 public:
  explicit GroupedRecordLog(RecordLog& backing) : backing_(backing) {}

  std::vector<std::string> Records() override;
  // Held until the next Flush; always taken.
  bool Append(std::string_view record) override;
  bool Rewrite(const std::vector<std::string>& records) override;
  bool Oversized() const override { return backing_.Oversized(); }

  // Writes what is held: after a rewrite the whole log in one replace,
  // else the records appended. False when the log could not take it all;
  // what it did not take stays held.
  bool Flush();

 private:
  RecordLog& backing_;
  bool rewritten_ = false;
  std::vector<std::string> rewrite_;   // the log as rewritten, when rewritten_
  std::vector<std::string> appended_;  // records added since (or since the last flush)
};

}  // namespace tindora::sim
