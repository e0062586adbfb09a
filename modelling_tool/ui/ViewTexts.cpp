/*
 * Resolves the localization service on each call and caches nothing; the suffix "Clear", for
 * example, asks for "ID_DeDudaziv_View_Clear".
 */
#include "modelling_tool/ui/ViewTexts.h"

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"

namespace Arbelt::DeDudaziv {

std::string ViewTexts::Get(const std::string& suffix, const std::string& fallback) {
  return QvCommon::ILocalizationExt::GetString(QvCommon::IOC::Resolve<QvCommon::ILocalization>(),
                                               "ID_DeDudaziv_View_" + suffix, fallback);
}

}  // namespace Arbelt::DeDudaziv
