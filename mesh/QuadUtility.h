#pragma once
// Pairs of adjacent triangles turned into quads as a routine over several frames, reporting its progress in the
// long-running-task panel, so that large meshes neither freeze the screen nor leave the user waiting blind. The
// scores, partners and merge are the package's.

#include <functional>
#include <string_view>

#include "platform/engine/Routine.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class QuadUtility {
 public:
  // (title, detail, progress 0..1) -> go on.
  using Progress = std::function<bool(std::string_view title, std::string_view detail, float progress)>;
  using ValueCallback = std::function<void(const Plykit::FaceList& merged)>;

  // Nothing is merged without a callback, nor after the progress answers false or the mesh dies; the caller
  // rebuilds the engine mesh.
  static VornEngine::Routine ToQuadsInSteps(Plykit::PolyMeshComponent* mesh, Plykit::FaceList faces, bool smoothing,
                                            Progress ToastShowLongRunningTask, ValueCallback valueCallback);
  // The same over a mesh of the caller's own that nothing else reads or changes until the routine ends (one built
  // beside an object's): the unused vertices go a batch at a time too, the mesh not whole meanwhile. The mesh must
  // outlive the routine.
  static VornEngine::Routine ToQuadsInSteps(Plykit::PolyMesh& mesh, Plykit::FaceList faces, bool smoothing,
                                            Progress ToastShowLongRunningTask, ValueCallback valueCallback);
};

}  // namespace Arbelt::PlykitIntegration
