#pragma once
// The lookup every caller uses: the service's text, else the fallback, else the id itself.

#include <optional>
#include <string>

#include "core/ILocalization.h"

namespace Arbelt::QvCommon {

class ILocalizationExt {
 public:
  // A null localization gives the fallback, or the id without one.
  static std::string GetString(const ILocalization* localization, const std::string& id,
                               const std::optional<std::string>& fallback = std::nullopt);
};

}  // namespace Arbelt::QvCommon
