#include "platform/engine/SettingsFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <optional>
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

// The whole file, or none when it cannot be opened or read to its end.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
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
    if (!m_noCodecReported) {
      Debug::LogError(fmt::format("Settings not saved: no settings codec is installed, so {0} is neither read nor "
                                  "written and the settings live in memory only.",
                                  m_file.string()));
    }
    m_noCodecReported = true;
    return;
  }
  if (m_saveBlocked) {
    Debug::LogError(fmt::format("Settings not saved: the unreadable file {0} is still in the way.", m_file.string()));
    return;
  }
  std::error_code ignored;
  std::filesystem::create_directories(m_folder, ignored);  // a failure shows in the write below
  if (auto error = WriteFileAtomically(m_file, m_codec->Write(m_values))) {
    Debug::LogError(fmt::format("Settings could not be saved to {0}: {1}: {2}", m_file.string(), error->step,
                                ErrnoText(error->code)));
    return;
  }
  m_dirty = false;
}

void SettingsFile::Read() {
  std::error_code error;
  auto status = std::filesystem::status(m_file, error);
  if (status.type() == std::filesystem::file_type::not_found || !m_codec) return;

  std::optional<std::string> text = ReadWholeFile(m_file);
  if (!text) return MoveAside("it cannot be read");
  try {
    m_values = m_codec->Read(*text);
  } catch (const Exception& e) {
    MoveAside(e.Message());
  }
}

void SettingsFile::MoveAside(const std::string& reason) {
  std::string stem = "settings.corrupt-" + UtcStamp();
  std::filesystem::path aside = m_folder / (stem + ".json");
  std::error_code error;
  for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = m_folder / fmt::format("{0}-{1}.json", stem, n);
  std::filesystem::rename(m_file, aside, error);
  if (error) {
    m_saveBlocked = true;
    Debug::LogError(
        fmt::format("Settings file {0} is unusable ({1}) and could not be moved aside ({2}); the "
                    "settings start empty and will not be saved.",
                    m_file.string(), reason, error.message()));
    return;
  }
  Debug::LogWarning(
      fmt::format("Settings file {0} is unusable ({1}); it was moved to {2} and the settings start empty.",
                  m_file.string(), reason, aside.string()));
}

}  // namespace VornEngine
