#pragma once
// A localization service answering from a table a test fills: an id missing from it has no text.

#include <map>
#include <optional>
#include <string>

#include "core/ILocalization.h"

namespace Tavrin::Testing {

class LocalizationDouble : public Arbelt::QvCommon::ILocalization {
 public:
  LocaleChangedEvent& LocaleChanged() override { return m_changed; }
  const std::string& Locale() const override { return m_locale; }
  void SetLocale(const std::string& locale) override { m_locale = locale; }
  void LoadStringResources(const std::string&) override {}
  std::optional<std::string> GetString(const std::string& id) const override {
    const auto found = texts.find(id);
    return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
  }

  std::map<std::string, std::string> texts;

 private:
  LocaleChangedEvent m_changed;
  std::string m_locale = "en-US";
};

}  // namespace Tavrin::Testing
