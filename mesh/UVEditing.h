#pragma once
// The smart unwrap's routines beside the package's UV editing: islands of faces facing roughly the same way, each
// projected flat, measured and placed into a packed layout; and a grid layout for lightmaps.

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class UVEditing {
 public:
  using Progress = std::function<bool(std::string_view title, std::string_view detail, float progress)>;
  using Groups = std::vector<Plykit::FaceList>;

  // How a smart unwrap ended. Stopped: the progress answered false, or the grouping handed over no groups.
  struct UnwrapOutcome {
    bool projected = false;
    bool stopped = false;
  };

  // The smart unwrap of the faces in channel 0: islands grouped by `angle` degrees and projected while each frame's
  // budget lasts, packed by height and fitted into the unit square with `padding`; `toast` reports progress and
  // answers false to stop (the islands projected so far keep their unpacked UVs). Ends quietly once the mesh is destroyed. How it ended
  // goes into `outcome` when given, which must then outlive the routine. Every whole-object and element unwrap runs
  // this one.
  static VornEngine::Routine SmartUnwrap(VornEngine::Ref<Plykit::PolyMeshComponent> mesh, Plykit::FaceList faces,
                                         float angle, float padding, Progress toast, UnwrapOutcome* outcome);

  // Islands grown from the largest remaining face while neighbours' normals stay strictly within `angle` degrees of
  // the seed's; handed to updateFaceGroups at the end, or nothing handed when the progress answers false.
  static VornEngine::Routine GroupFaces(Plykit::PolyMeshComponent* mesh, Plykit::FaceList faces, float angle,
                                        Progress toast, std::function<void(Groups)> updateFaceGroups);
  // The island projected flat and fitted into the unit square in the channel; its size and the vertex indexes written
  // (face after face, a shared vertex listed once per face).
  static std::pair<VornEngine::Vector2, std::vector<int>> ProjectFaceCustom(Plykit::PolyMeshComponent& mesh,
                                                                            const Plykit::FaceList& faces,
                                                                            int channel);
  // The island's UVs moved into its rectangle of the layout, padded, the layout's larger side scaled to 1.
  static void AdjustUVsToPosition(Plykit::PolyMeshComponent& mesh, const std::vector<int>& ind, VornEngine::Vector2 pos,
                                  VornEngine::Vector2 size, VornEngine::Vector2 maxSize, float padding, int channel);
  // The group in its own cell of a square grid of totalFaceCount cells.
  static void ProjectFaceCustom_Lightmap(Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces,
                                         int totalFaceCount, int faceGroupIndex, int channel);
};

}  // namespace Arbelt::PlykitIntegration
