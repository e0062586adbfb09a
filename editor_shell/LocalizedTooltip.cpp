/*
 * Passes the base tooltip's stored text through the localization service anew on each call,
 * caching nothing here.
 */
#include "editor_shell/LocalizedTooltip.h"

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"

namespace Arbelt::DaRevadi {

std::string LocalizedTooltip::Text() const {
  return QvCommon::ILocalizationExt::GetString(QvCommon::IOC::Resolve<QvCommon::ILocalization>(), Tooltip::Text());
}

}  // namespace Arbelt::DaRevadi
