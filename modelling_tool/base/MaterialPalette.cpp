#include "modelling_tool/base/MaterialPalette.h"

namespace Arbelt::DeDudaziv {

bool MaterialPalette::Xray = false;

}  // namespace Arbelt::DeDudaziv
