#pragma once
// The transform record's rotation member. A file may hold the rotation (0, 0, 0, 0) (a transform message without
// its rotation, or a rotation without w): the record keeps it as read, but a live transform never gets it.

#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"

namespace Arbelt::QvSL::TransformRotation {

inline const VornEngine::Quaternion& Get(const VornEngine::Transform& transform) { return transform.LocalRotation(); }
// Sets the local rotation; four zeros set the identity instead, with a warning naming the object.
void Set(VornEngine::Transform& transform, const VornEngine::Quaternion& rotation);

}  // namespace Arbelt::QvSL::TransformRotation
