#include "platform/engine/SettingsFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Utf8.h"

namespace VornEngine {

namespace {

std::shared_ptr<const ISettingsCodec>& InstalledCodec() {
  static std::shared_ptr<const ISettingsCodec> codec;
  return codec;
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Closes on every way out.
class ReadDescriptor {
 public:
  explicit ReadDescriptor(const std::filesystem::path& file)
      // Without O_NONBLOCK the open of a FIFO waits for a writer that may never come.
      : m_fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  ~ReadDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  ReadDescriptor(const ReadDescriptor&) = delete;
  ReadDescriptor& operator=(const ReadDescriptor&) = delete;
  int Get() const { return m_fd; }

 private:
  int m_fd;
};

// What became of reading the file: its text, or why there is none.
struct FileText {
  enum class Outcome { Read, Missing, Refused, Unusable } outcome;
  std::string text;    // Read: the whole file
  std::string reason;  // Refused (it may not be read) and Unusable (it is not a settings file)
};

// At most `limit` bytes; more than that is unusable, as is anything but a regular file, so that a FIFO, a device or
// a huge file never hangs the start or fills the memory.
FileText ReadLimited(const std::filesystem::path& file, std::uintmax_t limit) {
  auto unusable = [](std::string reason) { return FileText{FileText::Outcome::Unusable, {}, std::move(reason)}; };
  auto tooLarge = [&] {
    return unusable(fmt::format("it is larger than the {0} bytes a settings file may hold", limit));
  };
  ReadDescriptor fd(file);
  if (fd.Get() < 0) {
    const int error = errno;
    if (error == ENOENT) return {FileText::Outcome::Missing, {}, {}};
    if (error == EACCES || error == EPERM) {
      return {FileText::Outcome::Refused, {}, "it may not be read: " + ErrnoText(error)};
    }
    return unusable("it cannot be read: " + ErrnoText(error));
  }
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) return unusable("it cannot be read: " + ErrnoText(errno));
  if (!S_ISREG(status.st_mode)) return unusable("it is not a regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return tooLarge();
  FileText read{FileText::Outcome::Read, {}, {}};
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return unusable("it cannot be read: " + ErrnoText(errno));
    if (n == 0) return read;
    read.text.append(buffer, static_cast<std::size_t>(n));
    // It may have grown since it was looked at.
    if (read.text.size() > limit) return tooLarge();
  }
}

// Where a save writes: a settings.json that is a link (to a file kept elsewhere, say) stays one, and the file it
// leads to is replaced.
std::filesystem::path WrittenFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return file;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
  return error ? file : target;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
  return buffer;
}

}  // namespace

// ---- Text form ----

void SettingsFile::SetCodec(std::shared_ptr<const ISettingsCodec> codec) { InstalledCodec() = std::move(codec); }

std::shared_ptr<const ISettingsCodec> SettingsFile::Codec() { return InstalledCodec(); }

// ---- Construction ----

SettingsFile::SettingsFile(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_file(m_folder / "settings.json"), m_codec(InstalledCodec()) {
  if (!m_codec) return;
  RemoveStaleTemporaryFiles(WrittenFile(m_file));
  Read();
}

// ---- Values ----

int SettingsFile::GetInt(std::string_view key, int defaultValue) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float SettingsFile::GetFloat(std::string_view key, float defaultValue) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string SettingsFile::GetString(std::string_view key, const std::string& defaultValue) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
}

void SettingsFile::SetInt(std::string_view key, int value) { Set(key, value); }

void SettingsFile::SetFloat(std::string_view key, float value) { Set(key, value); }

void SettingsFile::SetString(std::string_view key, std::string_view value) {
  if (!Utf8::IsValid(value)) throw ArgumentException("A setting's text must be valid UTF-8.", "value");
  Set(key, std::string(value));
}

bool SettingsFile::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void SettingsFile::DeleteKey(std::string_view key) {
  auto it = m_values.find(key);
  if (it == m_values.end()) return;
  m_values.erase(it);
  m_dirty = true;
}

void SettingsFile::DeleteAll() {
  if (m_values.empty()) return;
  m_values.clear();
  m_dirty = true;
}

void SettingsFile::Set(std::string_view key, Value value) {
  if (!Utf8::IsValid(key)) throw ArgumentException("A setting's key must be valid UTF-8.", "key");
  auto it = m_values.find(key);
  if (it == m_values.end()) {
    m_values.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  m_dirty = true;
}

// ---- Persistence ----

void SettingsFile::Save() {
  if (!m_dirty) return;
  if (!m_codec) {
    return ReportUnsaved(fmt::format("no settings codec is installed, so {0} is neither read nor written and the "
                                     "settings live in memory only",
                                     m_file.string()));
  }
  if (m_saveBlocked) {
    return ReportUnsaved(fmt::format("the file {0} that was not read is still in the way", m_file.string()));
  }
  const std::string text = m_codec->Write(m_values);
  if (text.size() > MAX_FILE_BYTES) {
    // Written, it would be refused at the next start and every setting with it.
    Debug::LogError(fmt::format("Settings could not be saved to {0}: they take {1} bytes, more than the {2} a "
                                "settings file may hold.",
                                m_file.string(), text.size(), MAX_FILE_BYTES));
    return;
  }
  std::error_code ignored;
  std::filesystem::create_directories(m_folder, ignored);  // a failure shows in the write below
  if (auto error = WriteFileAtomically(WrittenFile(m_file), text)) {
    Debug::LogError(fmt::format("Settings could not be saved to {0}: {1}: {2}", m_file.string(), error->step,
                                ErrnoText(error->code)));
    return;
  }
  m_dirty = false;
}

void SettingsFile::ReportUnsaved(const std::string& why) {
  if (!m_unsavedReported) Debug::LogError("Settings not saved: " + why + ".");
  m_unsavedReported = true;
}

void SettingsFile::Read() {
  FileText file = ReadLimited(m_file, MAX_FILE_BYTES);
  switch (file.outcome) {
    case FileText::Outcome::Missing: return;
    case FileText::Outcome::Refused:
      // Moving it aside or saving over it would take from the user a file that may be fine.
      m_saveBlocked = true;
      Debug::LogWarning(fmt::format("Settings file {0} is kept as it is ({1}); the settings start empty for this run "
                                    "and nothing is saved over it.",
                                    m_file.string(), file.reason));
      return;
    case FileText::Outcome::Unusable: return MoveAside(file.reason);
    case FileText::Outcome::Read: break;
  }
  ISettingsCodec::Reading reading;
  try {
    reading = m_codec->Read(file.text);
  } catch (const Exception& e) {
    return MoveAside(e.Message());
  }
  m_values = std::move(reading.values);
  if (reading.refusedEntries.empty()) return;
  std::string reason = reading.refusedEntries.front();
  if (reading.refusedEntries.size() > 1) reason += fmt::format(" and {0} more", reading.refusedEntries.size() - 1);
  MoveAside(reason, !m_values.empty());
  // The file is aside: the next save writes what was kept.
  m_dirty = !m_values.empty();
}

void SettingsFile::MoveAside(const std::string& reason, bool keptEntries) {
  std::string stem = "settings.corrupt-" + UtcStamp();
  std::filesystem::path aside = m_folder / (stem + ".json");
  std::error_code error;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++n) {
    aside = m_folder / fmt::format("{0}-{1}.json", stem, n);
  }
  const char* start = keptEntries ? "the settings keep the entries that read" : "the settings start empty";
  std::filesystem::rename(m_file, aside, error);
  if (error) {
    m_saveBlocked = true;
    Debug::LogError(
        fmt::format("Settings file {0} is unusable ({1}) and could not be moved aside ({2}); {3} and will not be "
                    "saved.",
                    m_file.string(), reason, error.message(), start));
    return;
  }
  Debug::LogWarning(fmt::format("Settings file {0} is unusable ({1}); it was moved to {2} and {3}.", m_file.string(),
                                reason, aside.string(), start));
}

}  // namespace VornEngine
