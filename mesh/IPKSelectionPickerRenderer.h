#pragma once
// Rectangle picks of faces, shared-vertex groups and edges that respect what is visible: the candidates are drawn off
// screen in id colours and the pixels under the rectangle (top-left-origin interface pixels) are read back.

#include <map>
#include <set>
#include <unordered_set>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/graphics/Camera.h"
#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

using PickedFaces = std::map<Plykit::PolyMeshComponent*, std::set<Plykit::Face*>>;
using PickedVertices = std::map<Plykit::PolyMeshComponent*, std::set<int>>;
using PickedEdges = std::map<Plykit::PolyMeshComponent*, std::unordered_set<Plykit::Edge, Plykit::EdgeHash>>;

class IPKSelectionPickerRenderer {
 public:
  virtual ~IPKSelectionPickerRenderer() = default;

  virtual PickedFaces PickFacesInRect(const VornEngine::Camera& camera, VornEngine::Rect pickerRect,
                                      const std::vector<Plykit::PolyMeshComponent*>& meshes, int renderTextureWidth,
                                      int renderTextureHeight) = 0;
  virtual PickedVertices PickVerticesInRect(const VornEngine::Camera& camera, VornEngine::Rect pickerRect,
                                            const std::vector<Plykit::PolyMeshComponent*>& meshes, bool doDepthTest,
                                            int renderTextureWidth, int renderTextureHeight) = 0;
  virtual PickedEdges PickEdgesInRect(const VornEngine::Camera& camera, VornEngine::Rect pickerRect,
                                      const std::vector<Plykit::PolyMeshComponent*>& meshes, bool doDepthTest,
                                      int renderTextureWidth, int renderTextureHeight) = 0;
};

}  // namespace Arbelt::PlykitIntegration
