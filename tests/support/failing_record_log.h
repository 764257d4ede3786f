#pragma once
// A record log in front of another that fails on demand, as a history file
// made read-only does: while failing every append and rewrite is refused and
// changes nothing; reads go through.
#include <string>
#include <vector>

#include "platform/record_log.h"

namespace tindora {

class FailingRecordLog : public RecordLog {
 public:
  explicit FailingRecordLog(RecordLog& backing) : backing_(backing) {}
  std::vector<std::string> Records() override { return backing_.Records(); }
  bool Append(std::string_view record) override {
    refused += failing;
    return !failing && backing_.Append(record);
  }
  bool Rewrite(const std::vector<std::string>& records) override {
    refused += failing;
    return !failing && backing_.Rewrite(records);
  }
  bool Oversized() const override { return backing_.Oversized(); }

  bool failing = false;
  int refused = 0;  // writes refused so far

 private:
  RecordLog& backing_;
};

}  // namespace tindora
