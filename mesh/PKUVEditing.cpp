#include "mesh/PKUVEditing.h"

#include "platform/engine/Debug.h"
#include "platform/plykit/UvStitching.h"

namespace Arbelt::PlykitIntegration {

namespace {

// Looked up once, when first needed; a missing routine is reported then and stitching is skipped from there on.
bool StitchingAvailable() {
  static const bool available = [] {
    switch (Plykit::GetAutoStitchAvailability()) {
      case Plykit::AutoStitchAvailability::RoutinesMissing:
        VornEngine::Debug::LogWarning("AutoStitch is not supported");
        return false;
      case Plykit::AutoStitchAvailability::MethodMissing:
        VornEngine::Debug::LogWarning("AutoStitch method was not found");
        return false;
      case Plykit::AutoStitchAvailability::Available:
        break;
    }
    return true;
  }();
  return available;
}

}  // namespace

void PKUVEditing::AutoStitch(PKMesh& mesh, int f1, int f2, int channel) {
  if (!StitchingAvailable()) return;
  Plykit::PolyMeshComponent* packageMesh = mesh.PlykitMesh();
  if (!packageMesh) return;
  const Plykit::FaceList& faces = packageMesh->Mesh().Faces();
  Plykit::AutoStitch(packageMesh->Mesh(), *faces.at(f1), *faces.at(f2), channel);
}

}  // namespace Arbelt::PlykitIntegration
