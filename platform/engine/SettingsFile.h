#pragma once
// The settings of one data folder: typed values by key, kept in memory and written whole to "settings.json" by Save.
// Reads never touch the disk. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ISettingsCodec.h"

namespace VornEngine {

class SettingsFile {
 public:
  // ---- Text form ----
  // The codec of every settings file constructed from now on; the start-up routine installs it. A file constructed
  // without one keeps its settings in memory only: it neither reads nor writes settings.json, and its first save
  // with changes logs an error.
  static void SetCodec(std::shared_ptr<const ISettingsCodec> codec);
  static std::shared_ptr<const ISettingsCodec> Codec();

  // The largest settings file read or written; anything larger is not this store's.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 8 * 1024 * 1024;

  // ---- Construction ----
  // Removes the temporary files that saves cut short by a crash left behind, then reads <folder>/settings.json
  // when it exists. A file that is not wholly readable as settings (damaged entries, not a regular file, larger than
  // MAX_FILE_BYTES) is moved aside under a dated name with a warning, so that nothing later overwrites it; the
  // settings keep the entries that read and the next save writes them. A file that may not be read is left where it
  // is and never saved over: the settings start empty and live in memory for this run.
  explicit SettingsFile(std::filesystem::path folder);

  // ---- Values ----
  // A key holds one type at a time; a get of another type, or of a missing key, answers the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, const std::string& defaultValue = {}) const;
  // Keys and texts must be valid UTF-8 (ArgumentException): anything else could not be saved.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // ---- Persistence ----
  // Replaces the file atomically when something changed since the last save. A failure (settings over
  // MAX_FILE_BYTES included) is logged as an error and leaves the previous file as it was, with no temporary file
  // behind. Settings that cannot be saved this run are said so once.
  void Save();
  const std::filesystem::path& FilePath() const { return m_file; }

 private:
  using Value = ISettingsCodec::Value;

  void Set(std::string_view key, Value value);
  void Read();
  // Moves the unusable file aside; keptEntries says whether the settings keep some of it.
  void MoveAside(const std::string& reason, bool keptEntries = false);
  void ReportUnsaved(const std::string& why);

  std::filesystem::path m_folder;
  std::filesystem::path m_file;
  // Fixed at construction: a file read by no codec must never be overwritten by one installed later.
  std::shared_ptr<const ISettingsCodec> m_codec;
  ISettingsCodec::Values m_values;
  bool m_dirty = false;
  // Set when a file that was not read stays in the way: saving would destroy it.
  bool m_saveBlocked = false;
  bool m_unsavedReported = false;
};

}  // namespace VornEngine
