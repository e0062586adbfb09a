// Kills the real save loop at random moments, the very first save included, and checks after each kill that the
// document loads whole at a version between the last one reported saved and the last one started, and that a
// later sweep leaves no temporary file. TAVRIN_CRASH_KILLS raises the number of kills (60 by default).

#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "app/documents/DocumentText.h"
#include "app/documents/StateSaver.h"
#include "app/documents/UIRenderSettings.h"
#include "platform/device/Files.h"
#include "testing/EngineTest.h"

extern char** environ;

namespace {

using namespace Tavrin;
namespace fs = std::filesystem;

struct ChildRun {
  int lastStarted = -1;
  int lastSaved = -1;
};

// Starts the child on the data folder, reads its reports until the delay has passed, then kills it.
ChildRun RunAndKill(const std::string& dataFolder, int firstVersion, std::chrono::milliseconds delay) {
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string first = std::to_string(firstVersion);
  const char* argv[] = {TAVRIN_CRASH_CHILD, dataFolder.c_str(), TAVRIN_ASSETS, first.c_str(), nullptr};
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, TAVRIN_CRASH_CHILD, &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) throw std::runtime_error("cannot start the crash child");

  ChildRun run;
  std::string pending;
  const auto deadline = std::chrono::steady_clock::now() + delay;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd watch{out[0], POLLIN, 0};
    if (::poll(&watch, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[512];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      if (line.starts_with("start ")) run.lastStarted = std::stoi(line.substr(6));
      if (line.starts_with("saved ")) run.lastSaved = std::stoi(line.substr(6));
    }
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(out[0]);
  return run;
}

class CrashSafetyTest : public Testing::EngineTest {};

TEST_F(CrashSafetyTest, NoKillLosesOrDamagesTheDocument) {
  const char* setting = std::getenv("TAVRIN_CRASH_KILLS");
  const int kills = setting != nullptr ? std::max(1, std::atoi(setting)) : 60;
  const unsigned seed = static_cast<unsigned>(std::random_device()());
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delays(0, 400);
  // Every tenth run starts on an empty folder and is killed early, inside or around the document's first save.
  std::uniform_int_distribution<int> firstSaveDelays(0, 40);
  int everSaved = -1;
  const std::string document = StateSaver::GetFilename();
  const std::string folder = fs::path(document).parent_path().string();
  for (int k = 0; k < kills; ++k) {
    const bool fresh = k % 10 == 0;
    if (fresh) {
      Device::Files::ClearDirectory(folder);
      everSaved = -1;
    }
    const auto delay = std::chrono::milliseconds(fresh ? firstSaveDelays(random) : delays(random));
    const ChildRun run = RunAndKill(DataFolder().string(), (k + 1) * 100'000, delay);
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", kill " << k << " after " << delay.count()
                                      << " ms, last started " << run.lastStarted << ", last saved " << run.lastSaved);
    if (run.lastSaved >= 0) everSaved = run.lastSaved;

    RestartEngine();
    UIRenderSettings::ppSettings = PostProcessingSettings();
    StateSaver::LoadState();
    EXPECT_FALSE(TakeLog(VornEngine::LogType::Error, "Error exception:"));
    TakeAllLogs(VornEngine::LogType::Warning);
    if (everSaved >= 0) {
      ASSERT_TRUE(fs::exists(document));
      const int version = UIRenderSettings::ppSettings.renderResolutionWidth;
      EXPECT_GE(version, everSaved);
      EXPECT_LE(version, std::max(run.lastStarted, everSaved));
      everSaved = version;
    } else if (fs::exists(document)) {
      EXPECT_TRUE(ReadDocument(Device::Files::ReadAllText(document)));
    }
    StateSaver::SweepTempFiles();
    EXPECT_TRUE(Device::Files::GetFiles(folder, "*.temp").empty());
    if (HasFailure()) break;
  }
}

}  // namespace
