#pragma once
// Whether the game can hope for a display before Qt tries: Qt ends a
// program that finds none with an abort and a page about platform plugins.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tindora {

// Why no window can be opened, or nothing when one may be. `args` without
// the program's name; `env` reads an environment variable ("" when unset).
std::optional<std::string> MissingDisplay(const std::vector<std::string>& args,
                                          const std::function<std::string(const char*)>& env);

// Until the returned guard's end, a fatal Qt message (a display that is set
// but cannot be opened) ends the program with status 1 and one clear line
// on standard error instead of an abort.
class FatalStartGuard {
 public:
  FatalStartGuard();
  ~FatalStartGuard();
  FatalStartGuard(const FatalStartGuard&) = delete;
  FatalStartGuard& operator=(const FatalStartGuard&) = delete;
};

}  // namespace tindora
