#include "scene_view/RegisterSceneViewTypes.h"

#include "platform/engine/ComponentRegistration.h"

namespace Arbelt::QvCommon {

void RegisterSceneViewTypes() {}

}  // namespace Arbelt::QvCommon
