#pragma once
// One kind of tree a terrain places: the template object each tree instance copies, how far wind bends it, and the
// detail level the navigation bake reads its shape from. Plain data compared by value (the editors find a prototype
// by its fields).

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace VornEngine {

class TreePrototype {
 public:
  Ref<SceneObject> objectTemplate;
  float bendFactor = 0;
  int navMeshLod = 0;  // no navigation bake runs here; nothing saves it

  bool operator==(const TreePrototype&) const = default;
};

}  // namespace VornEngine
