#pragma once
// A scene in a save's list of engine objects. A scene is a value handle, not an engine object, so the saves, whose
// objects are engine objects, carry it in this box; the store writes the scene the box holds. Whoever makes a box
// destroys it once the save has ended.

#include "platform/engine/DataAsset.h"
#include "platform/engine/Scene.h"

namespace Arbelt::QvSL {

class BoxedScene : public VornEngine::DataAsset {
 public:
  VornEngine::Scene Value;

  static BoxedScene* Create(VornEngine::Scene scene) {
    auto* box = VornEngine::DataAsset::Create<BoxedScene>();
    box->Value = scene;
    return box;
  }
};

}  // namespace Arbelt::QvSL
