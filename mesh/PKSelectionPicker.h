#pragma once
// Rectangle picks of vertices and edges: through the colour-id renderer where visibility or partial overlap matters,
// else by projecting each element to the screen. Rectangles are in top-left-origin interface pixels; `uiRootRect`
// is the interface root's rectangle, whose height turns screen y into interface y.

#include <cstdint>
#include <memory>
#include <vector>

#include "mesh/IPKSelectionPickerRenderer.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/RectPickOptions.h"

namespace Arbelt::PlykitIntegration {

class PKSelectionPicker {
 public:
  PKSelectionPicker() = delete;

  // The renderer in use: a PKSelectionPickerRenderer unless replaced.
  static IPKSelectionPickerRenderer& Renderer();
  static void SetRenderer(std::shared_ptr<IPKSelectionPickerRenderer> renderer);

  // Through the renderer with a depth test, else by projection (selectable meshes only, each with an entry).
  static PickedVertices PickVerticesInRect(const VornEngine::Camera& camera, VornEngine::Rect rect,
                                           VornEngine::Rect uiRootRect,
                                           const std::vector<Plykit::PolyMeshComponent*>& meshes,
                                           Plykit::RectPickOptions options, float pixelsPerPoint);
  // Through the renderer in partial mode, else by projection of both ends (complete mode).
  static PickedEdges PickEdgesInRect(const VornEngine::Camera& camera, VornEngine::Rect rect,
                                     VornEngine::Rect uiRootRect,
                                     const std::vector<Plykit::PolyMeshComponent*>& meshes,
                                     Plykit::RectPickOptions options, float pixelsPerPoint);
  static VornEngine::Vector3 ScreenToGuiPoint(VornEngine::Rect uiRootRect, VornEngine::Vector3 screen,
                                              float pixelsPerPoint);

  static VornEngine::Color32 EncodeRGBA(std::uint32_t id);
  static std::uint32_t DecodeRGBA(const VornEngine::Color32& color);

 private:
  static std::shared_ptr<IPKSelectionPickerRenderer>& Current();
};

}  // namespace Arbelt::PlykitIntegration
