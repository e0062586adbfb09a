#pragma once
// Text lookup by id for the current locale.

#include <optional>
#include <string>

#include "platform/engine/Event.h"

namespace Arbelt::QvCommon {

class ILocalization {
 public:
  // (sender, old locale, new locale)
  using LocaleChangedEvent = VornEngine::Event<ILocalization*, const std::string&, const std::string&>;

  virtual ~ILocalization() = default;

  virtual LocaleChangedEvent& LocaleChanged() = 0;
  // A locale such as "en-US".
  virtual const std::string& Locale() const = 0;
  virtual void SetLocale(const std::string& locale) = 0;
  // Adds the table path + "." + locale to those loaded.
  virtual void LoadStringResources(const std::string& path) = 0;
  // None when the id has no text; never the id itself.
  virtual std::optional<std::string> GetString(const std::string& id) const = 0;
};

}  // namespace Arbelt::QvCommon
