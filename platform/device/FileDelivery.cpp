#include "platform/device/FileDelivery.h"

#include <exception>
#include <utility>

#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Device {

namespace {

// "name.ext", then "name 1.ext", "name 2.ext" … until one is free in the folder.
std::string FreeTarget(const std::string& folder, const std::string& name) {
  const std::string stem = Files::GetFileNameWithoutExtension(name), extension = Files::GetExtension(name);
  std::string target = Files::Combine(folder, name);
  for (int number = 1; Files::FileExists(target) || Files::DirectoryExists(target); ++number) {
    target = Files::Combine(folder, stem + " " + std::to_string(number) + extension);
  }
  return target;
}

}  // namespace

// ---- The process's delivery ----

FileDelivery& FileDelivery::Instance() {
  static FileDelivery delivery;
  return delivery;
}

// ---- The app's handler ----

VornEngine::Connection FileDelivery::SubscribeFilesOpened(Handler handler) {
  VornEngine::Connection connection = m_filesOpened.Subscribe(std::move(handler));
  PostRaise();
  return connection;
}

// ---- Sources ----

void FileDelivery::DeliverCommandLine(const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  for (const std::string& argument : arguments) {
    if (argument.empty() || argument.find('\0') != std::string::npos) continue;
    const std::string path = Files::GetFullPath(argument);
    if (Files::FileExists(path)) files.push_back(path);
  }
  if (Queue({files, {}})) PostRaise();
}

void FileDelivery::Deliver(const std::vector<std::string>& paths) {
  if (Queue({paths, {}})) PostRaise();
}

void FileDelivery::WatchInbox() {
  ScanInbox();
  m_lastScanTime = VornEngine::Time::RealSinceStart();
  m_watch = VornEngine::ScopedConnection(VornEngine::Engine::Current().InputHook().Subscribe([this] {
    const float now = VornEngine::Time::RealSinceStart();
    if (now - m_lastScanTime < INBOX_SCAN_SECONDS) return;
    m_lastScanTime = now;
    ScanInbox();
  }));
}

void FileDelivery::StopWatchingInbox() { m_watch.Reset(); }

void FileDelivery::ScanInbox() {
  Batch batch;
  std::map<std::string, FileStamp> sightings, refused;
  try {
    for (const std::string& path : Files::GetFiles(AppFolders::Inbox())) {
      if (m_taken.count(path)) continue;
      const std::optional<FileStamp> seen = FileStamp::OfEntry(path);
      if (!seen) continue;  // gone since the listing
      if (auto refusal = m_refused.find(path); refusal != m_refused.end() && refusal->second == *seen) {
        refused.insert(*refusal);
        continue;
      }
      if (!seen->regular) {
        VornEngine::Debug::LogWarningFormat("The inbox entry {0} is skipped: it is not a regular file.", path);
        refused.emplace(path, *seen);
        continue;
      }
      auto last = m_lastScan.find(path);
      if (last != m_lastScan.end() && last->second == *seen) {
        batch.paths.push_back(path);
        batch.inboxStamps.push_back(*seen);
        m_taken.insert(path);
      } else {
        sightings.emplace(path, *seen);
      }
    }
  } catch (const std::exception& e) {
    // A missing or refused folder: the next scan looks again.
    VornEngine::Debug::LogWarning(std::string("The inbox cannot be scanned: ") + e.what());
  }
  m_lastScan = std::move(sightings);
  m_refused = std::move(refused);
  if (Queue(std::move(batch))) PostRaise();
}

// ---- Tests ----

void FileDelivery::ResetForTests() {
  m_filesOpened.Clear();
  m_handlerAttached = false;
  {
    std::lock_guard lock(m_mutex);
    m_held.clear();
    m_raisePosted = false;
  }
  m_maxBatchBytes = MAX_BATCH_BYTES;
  m_lastScan.clear();
  m_taken.clear();
  m_refused.clear();
  m_watch.Reset();
  m_lastScanTime = 0.0f;
}

// ---- Batches ----

bool FileDelivery::Queue(Batch batch) {
  if (batch.paths.empty()) return false;
  std::lock_guard lock(m_mutex);
  m_held.push_back(std::move(batch));
  return true;
}

void FileDelivery::PostRaise() {
  {
    std::lock_guard lock(m_mutex);
    if (m_raisePosted) return;
    // Without an engine the batches stay held; the first subscription (which needs one) posts again.
    if (!VornEngine::Dispatcher::TryBeginInvoke([this] { RaiseHeld(); })) return;
    m_raisePosted = true;
  }
}

void FileDelivery::RaiseHeld() {
  {
    std::lock_guard lock(m_mutex);
    m_raisePosted = false;
  }
  if (!m_filesOpened.HasSubscribers()) return;
  for (;;) {
    Batch batch;
    {
      std::lock_guard lock(m_mutex);
      if (m_held.empty()) return;
      batch = std::move(m_held.front());
      m_held.pop_front();
    }
    const bool fromInbox = !batch.inboxStamps.empty();
    std::vector<DeliveredFile> files;
    std::vector<std::pair<std::string, FileStamp>> read;  // inbox files as they were read, moved aside after
    std::uint64_t bytes = 0;
    std::size_t next = 0;
    for (; next < batch.paths.size(); ++next) {
      const std::string& path = batch.paths[next];
      std::optional<HandedOverFile> file = OpenHeld(batch, next);
      if (!file) continue;
      if (!files.empty() && bytes + file->Stamp().size > m_maxBatchBytes) break;
      std::optional<std::vector<std::uint8_t>> content = file->ReadAll();
      if (!content) {
        if (fromInbox) Refuse(path, file->Stamp());
        continue;
      }
      if (fromInbox && !file->Unchanged()) {
        Release(path);
        continue;
      }
      bytes += content->size();
      files.push_back({Files::GetFileName(path), std::move(*content)});
      if (fromInbox) read.emplace_back(path, file->Stamp());
    }
    if (next < batch.paths.size()) {
      // The rest goes as the next batch, read once this one is freed.
      const auto done = static_cast<std::ptrdiff_t>(next);
      batch.paths.erase(batch.paths.begin(), batch.paths.begin() + done);
      if (fromInbox) batch.inboxStamps.erase(batch.inboxStamps.begin(), batch.inboxStamps.begin() + done);
      std::lock_guard lock(m_mutex);
      m_held.push_front(std::move(batch));
    }
    if (files.empty()) continue;
    m_filesOpened.RaiseCatching([](std::exception_ptr error) { VornEngine::Debug::LogException(error); }, files);
    for (const auto& [path, stamp] : read) MoveToDelivered(path, stamp);
  }
}

std::optional<HandedOverFile> FileDelivery::OpenHeld(const Batch& batch, std::size_t index) {
  const std::string& path = batch.paths[index];
  if (batch.inboxStamps.empty()) return HandedOverFile::Open(path, HandedOverFile::Links::Follow);
  const FileStamp& taken = batch.inboxStamps[index];
  // Gone, or changed while the batch was held: the scans decide again once it holds still.
  if (FileStamp::OfEntry(path) != taken) {
    Release(path);
    return std::nullopt;
  }
  std::optional<HandedOverFile> file = HandedOverFile::Open(path, HandedOverFile::Links::Refuse);
  if (!file) {
    Refuse(path, taken);
    return std::nullopt;
  }
  if (file->Stamp() != taken) {
    Release(path);
    return std::nullopt;
  }
  return file;
}

void FileDelivery::MoveToDelivered(const std::string& path, const FileStamp& delivered) {
  if (FileStamp::OfEntry(path) != delivered) {
    // Rewritten after it was read: the handlers saw an older version, so this one stays to be delivered itself.
    Release(path);
    return;
  }
  try {
    Files::MoveFile(path, FreeTarget(AppFolders::InboxDelivered(), Files::GetFileName(path)));
    // Gone from the inbox: a new file of the same name is a new delivery.
    Release(path);
  } catch (const std::exception& e) {
    // Stays marked as taken, so this run does not deliver it again.
    VornEngine::Debug::LogErrorFormat("The delivered file {0} cannot be moved out of the inbox: {1}", path, e.what());
  }
}

void FileDelivery::Refuse(const std::string& path, const FileStamp& stamp) {
  Release(path);
  m_refused.insert_or_assign(path, stamp);
}

}  // namespace Device
