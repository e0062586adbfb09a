#pragma once
// Files that other apps open with this one. Every source (the command line, the inbox folder, files dropped on the
// window) turns its files into one batch; each batch is raised once, in arrival order, on the main thread in a
// frame after it arrived. A batch that arrives before anyone listens is held, and raised in the frame after the
// first subscription, so files handed over at start-up are not lost while the app is still loading.
//
// Names are base names only and every file is read under HandedOverFile's cap; a file that is too large or cannot
// be read is logged and left out, and the rest of its batch still goes.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/device/DeliveredFile.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"

namespace Device {

class FileDelivery {
 public:
  using Handler = std::function<void(const std::vector<DeliveredFile>& files)>;
  static constexpr float INBOX_SCAN_SECONDS = 1.0f;

  // ---- The process's delivery ----
  static FileDelivery& Instance();

  // ---- The app's handler ----
  // Set by the app once its handler is subscribed, so a second scene never subscribes it again.
  bool HandlerAttached() const { return m_handlerAttached; }
  void SetHandlerAttached(bool attached) { m_handlerAttached = attached; }
  // The FilesOpened notification. Held batches go to the handlers in the next frame.
  VornEngine::Connection SubscribeFilesOpened(Handler handler);

  // ---- Sources ----
  // The command-line arguments that name existing files, in their order, as one batch; the others are ignored.
  void DeliverCommandLine(const std::vector<std::string>& arguments);
  // Files dropped on the window, as one batch. Any thread.
  void Deliver(const std::vector<std::string>& paths);
  // Scans the inbox now and then about every INBOX_SCAN_SECONDS of real time, in the running engine's frames,
  // until StopWatchingInbox or the engine's end.
  void WatchInbox();
  void StopWatchingInbox();
  // One scan: a file is taken once its size and write time are unchanged since the previous scan, so a file still
  // being written is not taken half-done. The files taken make one batch, sorted by name. Once the handlers have
  // seen them they move to "inbox/delivered" (" 1", " 2" … on a clash), so none is delivered twice or deleted.
  void ScanInbox();

  // ---- Tests ----
  // Back to the state of a fresh process: no handlers, nothing held, nothing seen in the inbox.
  void ResetForTests();

 private:
  struct Batch {
    std::vector<DeliveredFile> files;
    std::vector<std::string> inboxPaths;  // moved to the delivered folder once raised
  };
  struct Sighting {
    std::uint64_t size;
    std::chrono::system_clock::time_point time;
    bool operator==(const Sighting&) const = default;
  };

  FileDelivery() = default;
  // Reads the files into a batch and queues it; false when none of them could be read.
  bool Queue(const std::vector<std::string>& paths, bool fromInbox);
  void PostRaise();
  void RaiseHeld();
  void MoveToDelivered(const std::string& path);

  bool m_handlerAttached = false;
  VornEngine::Event<const std::vector<DeliveredFile>&> m_filesOpened;

  std::mutex m_mutex;  // guards the held batches, which Deliver may add from any thread
  std::deque<Batch> m_held;
  bool m_raisePosted = false;

  std::map<std::string, Sighting> m_lastScan;
  // Inbox files already in a batch (or refused), so a later scan never takes them again.
  std::set<std::string> m_taken;
  VornEngine::ScopedConnection m_watch;
  float m_lastScanTime = 0.0f;
};

}  // namespace Device
