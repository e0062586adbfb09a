#include "platform/device/FileDelivery.h"

#include <exception>

#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/device/HandedOverFile.h"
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
  if (Queue(files, false)) PostRaise();
}

void FileDelivery::Deliver(const std::vector<std::string>& paths) {
  if (Queue(paths, false)) PostRaise();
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
  std::vector<std::string> stable;
  std::map<std::string, Sighting> sightings;
  try {
    for (const std::string& path : Files::GetFiles(AppFolders::Inbox())) {
      if (m_taken.count(path)) continue;
      const Sighting seen{Files::FileSize(path), Files::GetLastWriteTimeUtc(path)};
      auto last = m_lastScan.find(path);
      if (last != m_lastScan.end() && last->second == seen) {
        stable.push_back(path);
        m_taken.insert(path);
      } else {
        sightings[path] = seen;
      }
    }
  } catch (const std::exception& e) {
    // A file that vanished or a refused folder: the next scan looks again.
    VornEngine::Debug::LogWarning(std::string("The inbox cannot be scanned: ") + e.what());
  }
  m_lastScan = std::move(sightings);
  if (Queue(stable, true)) PostRaise();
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
  m_lastScan.clear();
  m_taken.clear();
  m_watch.Reset();
  m_lastScanTime = 0.0f;
}

// ---- Batches ----

bool FileDelivery::Queue(const std::vector<std::string>& paths, bool fromInbox) {
  Batch batch;
  for (const std::string& path : paths) {
    std::optional<std::vector<std::uint8_t>> bytes = HandedOverFile::Read(path);
    if (!bytes) continue;
    batch.files.push_back({Files::GetFileName(path), std::move(*bytes)});
    if (fromInbox) batch.inboxPaths.push_back(path);
  }
  if (batch.files.empty()) return false;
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
    m_filesOpened.RaiseCatching([](std::exception_ptr error) { VornEngine::Debug::LogException(error); },
                                batch.files);
    for (const std::string& path : batch.inboxPaths) MoveToDelivered(path);
  }
}

void FileDelivery::MoveToDelivered(const std::string& path) {
  try {
    Files::MoveFile(path, FreeTarget(AppFolders::InboxDelivered(), Files::GetFileName(path)));
    // Gone from the inbox: a new file of the same name is a new delivery.
    m_taken.erase(path);
  } catch (const std::exception& e) {
    // Stays marked as taken, so this run does not deliver it again.
    VornEngine::Debug::LogErrorFormat("The delivered file {0} cannot be moved out of the inbox: {1}", path, e.what());
  }
}

}  // namespace Device
