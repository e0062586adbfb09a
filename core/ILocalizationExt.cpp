/*
 * Looks up text with two further choices behind the service, so callers get a string in every
 * case.
 */
#include "core/ILocalizationExt.h"

namespace Arbelt::QvCommon {

std::string ILocalizationExt::GetString(const ILocalization* localization, const std::string& id,
                                        const std::optional<std::string>& fallback) {
  if (localization) {
    // An empty text still counts as found; only nullopt moves on to the fallback.
    if (std::optional<std::string> text = localization->GetString(id)) return *text;
  }
  return fallback ? *fallback : id;
}

}  // namespace Arbelt::QvCommon
