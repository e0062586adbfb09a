#pragma once
// Every error and exception that reaches the log, from any thread, becomes a file of its own in the folder "crash"
// ("crash_<local time to the millisecond>.log", "_1", "_2" … before ".log" when that name is taken). The folder keeps
// the newest MAX_FILES by creation time, and each text at most MAX_TEXT_BYTES, so an error every frame cannot fill
// the disk. One reporter lives for the whole run.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Ref.h"

namespace Tavrin {

class MyLocalCrashReporter : public VornEngine::ScriptBehaviour {
 public:
  static constexpr std::size_t MAX_FILES = 50;
  static constexpr std::size_t MAX_TEXT_BYTES = 64 * 1024;

  static inline VornEngine::Ref<MyLocalCrashReporter> Instance;
  std::string crashFolderPath;

  // Any thread; touches no scene object. A failure here goes to stderr only, never back into the log.
  static void HandleLog(const std::string& folder, const std::string& message, const std::string& stackTrace,
                        VornEngine::LogType type);
  // Deletes every "*.log" of the folder past the newest MAX_FILES.
  static void Trim(const std::string& folder);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  VornEngine::ScopedConnection m_subscription;
};

}  // namespace Tavrin
