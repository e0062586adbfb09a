#pragma once
// The most bones that move one vertex of a skinned mesh renderer. Stored only: skinning blends every bone
// weight a vertex has.

namespace VornEngine {

enum class SkinQuality {
  Auto = 0,
  Bone1 = 1,
  Bone2 = 2,
  Bone4 = 4,
};

}  // namespace VornEngine
