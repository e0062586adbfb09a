#pragma once
// Holds the next document write on the save thread until released, so a test can act while a save runs.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "app/documents/StateSaver.h"

namespace Tavrin::Testing {

class HeldWrite {
 public:
  HeldWrite() {
    auto real = StateSaver::TestHooks().writeFile;
    StateSaver::TestHooks().writeFile = [this, real](const std::filesystem::path& file, std::string_view bytes,
                                                     const VornEngine::AtomicWriteOptions& options) {
      if (file.extension() == ".tavm") {
        std::unique_lock lock(m_mutex);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
      }
      return real(file, bytes, options);
    };
  }
  void WaitEntered() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_entered; });
  }
  // Without waiting: a write is being held (or was, before the release).
  bool Entered() {
    std::lock_guard lock(m_mutex);
    return m_entered;
  }
  void Release() {
    std::lock_guard lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_entered = false;
  bool m_released = false;
};

}  // namespace Tavrin::Testing
