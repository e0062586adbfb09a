/*
 * Turns error and exception log messages into separate text files and keeps their number bounded.
 * OnCreate makes one reporter the lasting instance, trims the folder and subscribes to the
 * threaded log event; from then on each message goes through HandleLog on the thread that logged
 * it. HandleLog filters, formats and caps the text, then takes the folder lock to write the file
 * and trim again. OnDestroy ends the subscription.
 */
#include "app/documents/MyLocalCrashReporter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "app/documents/CrashLogs.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WallClock.h"
#include "platform/formats/CultureText.h"

namespace Tavrin {

namespace {

using Device::Files;

// An empty message counts as blank too, because all_of is true for an empty range. The unsigned
// char parameter matters: isspace is undefined for the negative values that UTF-8 bytes can have
// as plain char.
bool Skipped(const std::string& message) {
  return std::all_of(message.begin(), message.end(), [](unsigned char c) { return std::isspace(c) != 0; }) ||
         message.find("ThreadAbortException") != std::string::npos;
}

// Cut at a character boundary, so the text stays valid UTF-8.
std::string Capped(std::string text) {
  if (text.size() <= MyLocalCrashReporter::MAX_TEXT_BYTES) return text;
  // The byte at end is the first one dropped. If it is a continuation byte, the cut moves back to
  // the lead byte of that character: a three-byte character starting at 65535 is dropped whole and
  // 65535 bytes remain.
  std::size_t end = MyLocalCrashReporter::MAX_TEXT_BYTES;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

// Writers on several threads share the folder: names are taken and old files trimmed one writer at a time.
std::mutex& FolderGuard() {
  static std::mutex guard;
  return guard;
}

}  // namespace

void MyLocalCrashReporter::OnCreate() {
  // A later duplicate removes itself before subscribing, so no message is written twice. Its
  // OnDestroy leaves Instance alone, since that still refers to the first reporter.
  if (Instance && Instance.Get() != this) {
    VornEngine::Object::Destroy(SceneObject());
    return;
  }
  Instance = this;
  VornEngine::SceneManager::KeepAcrossSceneLoads(SceneObject()->Transform()->Root()->SceneObject());
  crashFolderPath = Device::AppFolders::Crash();
  Trim(crashFolderPath);
  // The handler captures a copy of the folder path and not this, so a message arriving on another
  // thread does not reach into the component.
  m_subscription = VornEngine::ScopedConnection(VornEngine::Debug::MessageReceivedThreaded().Subscribe(
      [folder = crashFolderPath](const std::string& message, const std::string& stackTrace, VornEngine::LogType type) {
        HandleLog(folder, message, stackTrace, type);
      }));
}

void MyLocalCrashReporter::OnDestroy() {
  m_subscription.Reset();
  if (Instance.Get() == this) Instance = nullptr;
}

void MyLocalCrashReporter::Trim(const std::string& folder) {
  std::vector<std::string> logs = CrashLogs::NewestFirst(folder);
  // With 53 logs, indexes 50 to 52, the three oldest, are deleted. HandleLog calls this while
  // holding the folder lock, so taking that lock in here would deadlock.
  for (std::size_t i = MAX_FILES; i < logs.size(); ++i) {
    try {
      Files::DeleteFile(logs[i]);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "Cannot delete the crash log %s: %s\n", logs[i].c_str(), error.what());
    }
  }
}

void MyLocalCrashReporter::HandleLog(const std::string& folder, const std::string& message,
                                     const std::string& stackTrace, VornEngine::LogType type) {
  if (type != VornEngine::LogType::Error && type != VornEngine::LogType::Exception) return;
  if (Skipped(message)) return;
  try {
    const auto now = VornEngine::WallClock::ToLocal(VornEngine::WallClock::UtcNow());
    const Formats::DateTime local = Formats::DateTime::FromSystemTime(now, Formats::DateTimeKind::Local);
    const std::string text =
        Capped(fmt::format("[{0}] {1}: {2}\n{3}\n", Formats::CultureText::GeneralDateTime(local),
                           type == VornEngine::LogType::Error ? "Error" : "Exception", message, stackTrace));
    const std::string stem =
        fmt::format("crash_{0:04}-{1:02}-{2:02}_{3:02}-{4:02}-{5:02}-{6:03}", local.Year(), local.Month(), local.Day(),
                    local.Hour(), local.Minute(), local.Second(), local.Millisecond());
    // The text and the stem are ready by now, so the lock covers only the file work.
    std::lock_guard lock(FolderGuard());
    VornEngine::AtomicWriteOptions options;
    options.noReplace = true;
    // noReplace makes the write itself test whether the name is taken, and EEXIST moves on to
    // "_1", then "_2". Any other error would not be cured by a new name, so it ends the attempt.
    for (int suffix = 0;; ++suffix) {
      const std::string name = suffix == 0 ? stem + ".log" : fmt::format("{0}_{1}.log", stem, suffix);
      const std::optional<VornEngine::AtomicWriteError> error =
          VornEngine::WriteFileAtomically(Files::Combine(folder, name), text, options);
      if (!error) break;
      if (error->code != EEXIST) {
        std::fprintf(stderr, "Cannot write the crash log %s: %s\n", name.c_str(), error->step);
        return;
      }
    }
    Trim(folder);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Cannot write a crash log: %s\n", error.what());
  }
}

}  // namespace Tavrin
