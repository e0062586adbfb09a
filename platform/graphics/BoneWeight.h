#pragma once
// The skinning influences of one vertex: up to four bones and their weights. Stored only; nothing skins here.

namespace VornEngine {

struct BoneWeight {
  float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
  int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;

  constexpr bool operator==(const BoneWeight&) const = default;
};

}  // namespace VornEngine
