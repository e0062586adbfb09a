#pragma once
// The rotation a scene camera's Zoom takes to head for what is under the window pointer: it turns (0, 0, 1) into
// the pointer ray's direction in camera space. Identity without a camera or pointer.

#include "platform/engine/Quaternion.h"

namespace Arbelt::QvHandles {

class RuntimeSceneComponent;

VornEngine::Quaternion ZoomTowardsPointer(const RuntimeSceneComponent& component);

}  // namespace Arbelt::QvHandles
