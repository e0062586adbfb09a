#pragma once
// The application's key-value settings, kept across runs in "settings.json" in the data folder.
//
// Writes are visible at once and reads never touch the disk; Save writes the file, and the engine also saves when
// the application loses focus, pauses or quits. A key holds one type at a time: a get of another type answers the
// default. Keys are any UTF-8 text. Floats come back bit for bit, infinities and NaN included. Main thread only;
// each call goes to the running engine (InvalidOperationException when none runs).

#include <string>
#include <string_view>

namespace VornEngine {

class SettingsStore {
 public:
  // ---- Values ----
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, const std::string& defaultValue = {});
  // Keys and texts must be valid UTF-8 (ArgumentException).
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // ---- Keys ----
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // ---- Persistence ----
  // Writes the file now when something changed. A failure is logged as an error and keeps the previous file.
  static void Save();
};

}  // namespace VornEngine
