#include "platform/device/ProcessLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/engine/Debug.h"

extern char** environ;

namespace Device {

namespace {

// Owns a spawn's file actions, so every way out of Start destroys them.
class FileActions {
 public:
  FileActions() { ::posix_spawn_file_actions_init(&m_actions); }
  ~FileActions() { ::posix_spawn_file_actions_destroy(&m_actions); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  posix_spawn_file_actions_t* Get() { return &m_actions; }

 private:
  posix_spawn_file_actions_t m_actions;
};

std::string ReadToEnd(int fd) {
  std::string output;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Read on past the cap: a child blocked on a full pipe would never exit.
    const std::size_t room = ProcessLauncher::MAX_OUTPUT_BYTES - output.size();
    output.append(buffer, std::min(room, static_cast<std::size_t>(n)));
  }
  ::close(fd);
  return output;
}

int WaitFor(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// ---- Starting ----

bool ProcessLauncher::Start(const std::vector<std::string>& argv, bool captureOutput, ExitHandler onExit) {
  if (argv.empty()) return false;
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  FileActions actions;
  // The child gets an empty input rather than none: a closed descriptor 0 would be reused by the first file the
  // child opens, which some programs then mistake for their input.
  ::posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  int output[2] = {-1, -1};
  if (captureOutput) {
    if (::pipe2(output, O_CLOEXEC) != 0) {
      VornEngine::Debug::LogWarning("Cannot start " + argv[0] + ": " + std::strerror(errno));
      return false;
    }
    ::posix_spawn_file_actions_adddup2(actions.Get(), output[1], STDOUT_FILENO);
  }
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, arguments[0], actions.Get(), nullptr, arguments.data(), environ);
  if (captureOutput) ::close(output[1]);
  if (error != 0) {
    if (captureOutput) ::close(output[0]);
    VornEngine::Debug::LogWarning("Cannot start " + argv[0] + ": " + std::strerror(error));
    return false;
  }
  // Detached: a dialog may stay open for as long as the app runs, and nothing may wait for it at exit.
  std::thread([child, readFrom = captureOutput ? output[0] : -1, onExit = std::move(onExit)] {
    Result result;
    if (readFrom >= 0) result.Output = ReadToEnd(readFrom);
    result.ExitCode = WaitFor(child);
    if (onExit) onExit(result);
  }).detach();
  return true;
}

// ---- Looking up ----

std::optional<std::string> ProcessLauncher::FindOnPath(std::string_view program) {
  if (program.empty() || program.find('/') != std::string_view::npos) return std::nullopt;
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const std::size_t colon = folders.find(':');
    std::string folder(folders.substr(0, colon));
    if (folder.empty()) folder = ".";
    const std::string candidate = folder + "/" + std::string(program);
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string_view::npos) return std::nullopt;
    folders.remove_prefix(colon + 1);
  }
}

}  // namespace Device
