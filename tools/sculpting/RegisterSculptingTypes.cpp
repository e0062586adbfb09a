#include "tools/sculpting/RegisterSculptingTypes.h"

#include "tools/sculpting/SculptStatus.h"

namespace Carvix {

void RegisterSculptingTypes() {
  SculptStatus::threadDone = true;
  SculptStatus::threadProgress = 0.0f;
}

}  // namespace Carvix
