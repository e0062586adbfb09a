#pragma once
// The axes a rigid body may not move along or turn about, as flag bits. Stored numbers; stored only here.

namespace VornEngine {

enum class RigidbodyConstraints {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezePosition = 14,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezeRotation = 112,
  FreezeAll = 126,
};

}  // namespace VornEngine
