#pragma once
// Picking for the element editors and the material tools: the editable objects under the pointer and the face
// under it. Every object takes part only when it carries the package's mesh component.

#include <limits>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

struct MeshAndFace {
  Plykit::PolyMeshComponent* mesh = nullptr;
  Plykit::Face* face = nullptr;
};

struct MeshAndFaceAndDistance {
  Plykit::PolyMeshComponent* mesh = nullptr;
  Plykit::Face* face = nullptr;
  float distance = std::numeric_limits<float>::infinity();
};

class PKUtility {
 public:
  // ---- Objects ----
  // The objects hit by the pointer's ray on the default layers, nearest first (equal distances in cast order), once
  // per hit; with depthTest only the nearest.
  static std::vector<VornEngine::SceneObject*> PickObjects(const VornEngine::Camera& camera,
                                                           VornEngine::Vector2 pointer, bool depthTest);
  static VornEngine::SceneObject* PickObject(const VornEngine::Camera& camera, VornEngine::Vector2 pointer);

  // ---- Faces ----
  // The face under the pointer on the nearest object.
  static MeshAndFace PickFace(const VornEngine::Camera& camera, VornEngine::Vector3 pointer);
  // Among the objects, the crossed face whose centre lies nearest its own crossing point (object space); with
  // depthTest only each mesh's nearest crossing counts.
  static MeshAndFaceAndDistance PickFace(const VornEngine::Camera& camera, VornEngine::Vector3 pointer,
                                         const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& objects,
                                         bool depthTest);
};

}  // namespace Arbelt::PlykitIntegration
