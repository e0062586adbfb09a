#pragma once
// Files that other apps open with this one. Every source (the command line, the inbox folder, files dropped on the
// window) turns its files into one batch; each batch is raised once, in arrival order, on the main thread in a
// frame after it arrived. A batch that arrives before anyone listens is held, and raised in the frame after the
// first subscription, so files handed over at start-up are not lost while the app is still loading.
//
// A held batch holds names only: the files are read when the batch is raised, at most MAX_BATCH_BYTES of them at a
// time (the rest follow as further batches in the same frame), and the bytes are freed once the handlers have run.
// Names are base names only and every file is read under HandedOverFile's cap; a file that is too large or cannot
// be read is logged and left out, and the rest of its batch still goes.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/device/DeliveredFile.h"
#include "platform/device/FileStamp.h"
#include "platform/device/HandedOverFile.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"

namespace Device {

class FileDelivery {
 public:
  using Handler = std::function<void(const std::vector<DeliveredFile>& files)>;
  static constexpr float INBOX_SCAN_SECONDS = 1.0f;
  // The most bytes read for one raise; a file alone is never over it, as HandedOverFile caps each file at the same.
  static constexpr std::uint64_t MAX_BATCH_BYTES = 512ull * 1024 * 1024;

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
  // One scan: a file is taken once it is unchanged since the previous scan, so a file still being written is not
  // taken half-done. The files taken make one batch, sorted by name. Once the handlers have seen them they move to
  // "inbox/delivered" (" 1", " 2" … on a clash), so none is delivered twice or deleted. What is not a regular file
  // (a link, a FIFO, a socket) is skipped with a warning and never followed or read; a file that changed after
  // it was taken is left in the inbox and taken again once it holds still; a refused file is not looked at again
  // until it changes, and a new file under its name is taken as any other.
  void ScanInbox();

  // ---- Tests ----
  // Back to the state of a fresh process: no handlers, nothing held, nothing seen in the inbox.
  void ResetForTests();
  // A smaller MAX_BATCH_BYTES, until the next reset.
  void SetMaxBatchBytesForTests(std::uint64_t bytes) { m_maxBatchBytes = bytes; }

 private:
  struct Batch {
    std::vector<std::string> paths;
    // For inbox files, one per path: what the scan took, so that a file changed since is not read half-done and one
    // changed after it was read is not moved aside undelivered. Empty for the other sources.
    std::vector<FileStamp> inboxStamps;
  };

  FileDelivery() = default;
  // Holds the batch; false when it names no file.
  bool Queue(Batch batch);
  void PostRaise();
  void RaiseHeld();
  // Opens the batch's file at index for reading; none when it is left out (logged) or, from the inbox, when it is
  // no longer the file the scan took.
  std::optional<HandedOverFile> OpenHeld(const Batch& batch, std::size_t index);
  void MoveToDelivered(const std::string& path, const FileStamp& delivered);
  // The inbox file is no longer taken: the next scans look at it afresh.
  void Release(const std::string& path) { m_taken.erase(path); }
  // The inbox file is left out as it is now; it is looked at again once it changes.
  void Refuse(const std::string& path, const FileStamp& stamp);

  bool m_handlerAttached = false;
  VornEngine::Event<const std::vector<DeliveredFile>&> m_filesOpened;

  std::mutex m_mutex;  // guards the held batches, which Deliver may add from any thread
  std::deque<Batch> m_held;
  bool m_raisePosted = false;
  std::uint64_t m_maxBatchBytes = MAX_BATCH_BYTES;

  std::map<std::string, FileStamp> m_lastScan;
  // Inbox files held in a batch, so a later scan never takes them twice.
  std::set<std::string> m_taken;
  // Inbox entries left out, as they were then.
  std::map<std::string, FileStamp> m_refused;
  VornEngine::ScopedConnection m_watch;
  float m_lastScanTime = 0.0f;
};

}  // namespace Device
