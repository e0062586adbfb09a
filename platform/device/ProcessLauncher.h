#pragma once
// Starts outside programs (dialogs, the desktop's opener) without a shell: the program is looked up on PATH and gets
// its arguments as a vector, so no text a caller passes can be read as shell syntax. Standard input reads nothing,
// and a worker thread waits for the child, so the main thread never blocks on it and no child is left a zombie.
//
// Callers keep every argument from starting with "-" unless it is their own option: paths are absolute, addresses
// begin with their scheme, and caller text goes inside one "--option=value" argument.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Device {

class ProcessLauncher {
 public:
  struct Result {
    // The child's exit status, or -1 when a signal ended it.
    int ExitCode = -1;
    // Its standard output when captured, cut at MAX_OUTPUT_BYTES.
    std::string Output;
  };
  using ExitHandler = std::function<void(const Result&)>;
  static constexpr std::size_t MAX_OUTPUT_BYTES = 64 * 1024;

  // ---- Starting ----
  // argv[0] is the program. False (with errno's reason logged as a warning) when it could not start; else onExit
  // runs once on the worker thread after the child ended, and is responsible for reaching the main thread itself.
  static bool Start(const std::vector<std::string>& argv, bool captureOutput, ExitHandler onExit);

  // ---- Looking up ----
  // The first executable of that name on PATH, as posix_spawnp would find it.
  static std::optional<std::string> FindOnPath(std::string_view program);
};

}  // namespace Device
