#pragma once
// One face's material slot, as a material assignment records it.

#include "platform/engine/Ref.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

struct FaceToSubmeshIndex {
  VornEngine::Ref<Plykit::PolyMeshComponent> Mesh;
  int FaceIndex = 0;
  int SubmeshIndex = 0;
};

}  // namespace Arbelt::PlykitIntegration
