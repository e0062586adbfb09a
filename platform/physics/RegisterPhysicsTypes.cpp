#include "platform/physics/RegisterPhysicsTypes.h"

namespace VornEngine {

void RegisterPhysicsTypes() {
}

}  // namespace VornEngine
