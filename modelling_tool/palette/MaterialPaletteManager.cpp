#include "modelling_tool/palette/MaterialPaletteManager.h"

#include "core/IOC.h"

namespace Arbelt::DeDudaziv {

void MaterialPaletteManager::OnCreate() {
  QvCommon::IOC::RegisterFallback<IMaterialPaletteManager>(static_cast<IMaterialPaletteManager*>(this));
}

void MaterialPaletteManager::OnDestroy() {
  QvCommon::IOC::UnregisterFallback<IMaterialPaletteManager>(static_cast<IMaterialPaletteManager*>(this));
}

}  // namespace Arbelt::DeDudaziv
