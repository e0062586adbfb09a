#pragma once
// The editor's string tables for the current locale: each base name in StringResources() loads the text resource
// base name + "." + locale. Registers itself as the fallback ILocalization while it exists.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::QvCommon {

class Localization : public VornEngine::ScriptBehaviour, public ILocalization {
 public:
  // ---- ILocalization ----
  LocaleChangedEvent& LocaleChanged() override { return m_localeChanged; }
  const std::string& Locale() const override { return m_locale; }
  // Letters, digits and "-" only (the locale becomes part of a resource name); anything else throws
  // ArgumentException and keeps the current locale. A new locale reloads the tables, then raises LocaleChanged.
  void SetLocale(const std::string& locale) override;
  // Merges the table into those loaded; a missing one is reported at information level.
  void LoadStringResources(const std::string& path) override;
  std::optional<std::string> GetString(const std::string& id) const override;

  // ---- Set-up ----
  const std::vector<std::string>& StringResources() const { return m_stringResources; }
  void SetStringResources(std::vector<std::string> paths) { m_stringResources = std::move(paths); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void LoadResources();
  void Merge(const std::string& resourceName);

  std::map<std::string, std::string> m_idToString;
  std::vector<std::string> m_stringResources;
  std::string m_locale = "en-US";
  LocaleChangedEvent m_localeChanged;
};

}  // namespace Arbelt::QvCommon
