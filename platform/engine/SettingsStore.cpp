/*
 * Hands each static call to the settings file of the running engine's application host and holds
 * no values itself. Type checks, UTF-8 checks and the tracking of unsaved changes all happen in
 * that file object.
 */
#include "platform/engine/SettingsStore.h"

#include "platform/engine/ApplicationHost.h"
#include "platform/engine/Engine.h"

namespace VornEngine {

namespace {
// Looked up on every call and never cached, so a call made after one engine has given way to
// another does not reach the earlier one's settings.
SettingsFile& File() { return Engine::Current().App().Settings(); }
}  // namespace

// ---- Values ----

int SettingsStore::GetInt(std::string_view key, int defaultValue) { return File().GetInt(key, defaultValue); }
float SettingsStore::GetFloat(std::string_view key, float defaultValue) { return File().GetFloat(key, defaultValue); }
std::string SettingsStore::GetString(std::string_view key, const std::string& defaultValue) {
  return File().GetString(key, defaultValue);
}
void SettingsStore::SetInt(std::string_view key, int value) { File().SetInt(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { File().SetFloat(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { File().SetString(key, value); }

// ---- Keys ----

bool SettingsStore::HasKey(std::string_view key) { return File().HasKey(key); }
void SettingsStore::DeleteKey(std::string_view key) { File().DeleteKey(key); }
void SettingsStore::DeleteAll() { File().DeleteAll(); }

// ---- Persistence ----

void SettingsStore::Save() { File().Save(); }

}  // namespace VornEngine
