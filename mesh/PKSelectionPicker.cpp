/*
 * Finds the shared vertices or edges of meshes that lie in a rectangle given in GUI points.
 * Depth-tested vertex picks and partial edge picks go to a replaceable renderer shared by all
 * callers; the rest is worked out here by projecting points to the screen. Both projecting paths
 * turn screen pixels into GUI points before testing the rectangle, and they drop points nearer
 * than the camera's near plane.
 */
#include "mesh/PKSelectionPicker.h"

#include "mesh/PKSelectionPickerRenderer.h"
#include "mesh/PKUtility.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/ScreenProjection.h"
#include "scene_view/SelectionPicker.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

// Drops the fraction: 1001 pixels at 2 pixels per point give 500.
int SizeOf(float length, float pixelsPerPoint) { return static_cast<int>(length / pixelsPerPoint); }

}  // namespace

// Made on first use and handed out by reference so that SetRenderer can replace it. SetRenderer
// does not store null, so Renderer can dereference it unchecked.
std::shared_ptr<IPKSelectionPickerRenderer>& PKSelectionPicker::Current() {
  static std::shared_ptr<IPKSelectionPickerRenderer> renderer = std::make_shared<PKSelectionPickerRenderer>();
  return renderer;
}

// Do not keep the reference across a SetRenderer call, which may release the renderer behind it.
IPKSelectionPickerRenderer& PKSelectionPicker::Renderer() { return *Current(); }

// Null brings back the default renderer.
void PKSelectionPicker::SetRenderer(std::shared_ptr<IPKSelectionPickerRenderer> renderer) {
  Current() = renderer ? std::move(renderer) : std::make_shared<PKSelectionPickerRenderer>();
}

VornEngine::Color32 PKSelectionPicker::EncodeRGBA(std::uint32_t id) {
  return QvCommon::SelectionPicker::EncodeRGBA(id);
}

std::uint32_t PKSelectionPicker::DecodeRGBA(const VornEngine::Color32& color) {
  return QvCommon::SelectionPicker::DecodeRGBA(color);
}

// Flips y, as GUI points count down from the top. With a root height of 600 and 2 pixels per
// point, (100, 500, 7) becomes (50, 50, 7); z is passed through for the near plane test.
Vector3 PKSelectionPicker::ScreenToGuiPoint(VornEngine::Rect uiRootRect, Vector3 screen, float pixelsPerPoint) {
  return {screen.x / pixelsPerPoint, (uiRootRect.height - screen.y) / pixelsPerPoint, screen.z};
}

PickedVertices PKSelectionPicker::PickVerticesInRect(const VornEngine::Camera& camera, VornEngine::Rect rect,
                                                     VornEngine::Rect uiRootRect,
                                                     const std::vector<Plykit::PolyMeshComponent*>& meshes,
                                                     Plykit::RectPickOptions options, float pixelsPerPoint) {
  // Only the renderer path takes hidden vertices into account; the loop below tests no occlusion.
  if (options.depthTest)
    return Renderer().PickVerticesInRect(camera, rect, meshes, true, SizeOf(uiRootRect.width, pixelsPerPoint),
                                         SizeOf(uiRootRect.height, pixelsPerPoint));
  // The camera's matrices once, not once per point.
  const VornEngine::ScreenProjection projection(camera);
  PickedVertices picked;
  for (Plykit::PolyMeshComponent* mesh : meshes) {
    if (!mesh->Mesh().selectable) continue;
    // Makes the entry at once, so a selectable mesh with nothing in the rectangle still appears in
    // the result with an empty set. A mesh that is not selectable gets no entry.
    std::set<int>& groups = picked[mesh];
    const auto& all = mesh->Mesh().SharedVertices();
    for (int g = 0; g < static_cast<int>(all.size()); ++g) {
      // The first vertex stands for its group, whose members share one position; an empty group
      // has none to read.
      if (all[g].empty()) continue;
      const Vector3 screen =
          projection.WorldToScreenPoint(mesh->Transform()->TransformPoint(mesh->Mesh().Positions()[all[g][0]]));
      const Vector3 gui = ScreenToGuiPoint(uiRootRect, screen, pixelsPerPoint);
      // The depth check is needed because a point behind the camera can also project into the
      // rectangle.
      if (screen.z >= camera.NearClipPlane() && rect.Contains(Vector2{gui.x, gui.y})) groups.insert(g);
    }
  }
  return picked;
}

PickedEdges PKSelectionPicker::PickEdgesInRect(const VornEngine::Camera& camera, VornEngine::Rect rect,
                                               VornEngine::Rect uiRootRect,
                                               const std::vector<Plykit::PolyMeshComponent*>& meshes,
                                               Plykit::RectPickOptions options, float pixelsPerPoint) {
  // Partly covered edges are left to the renderer; the code below accepts an edge only when both
  // its ends are in the rectangle.
  if (options.partial)
    return Renderer().PickEdgesInRect(camera, rect, meshes, options.depthTest,
                                      SizeOf(uiRootRect.width, pixelsPerPoint),
                                      SizeOf(uiRootRect.height, pixelsPerPoint));
  const VornEngine::ScreenProjection projection(camera);
  PickedEdges picked;
  for (Plykit::PolyMeshComponent* mesh : meshes) {
    if (!mesh->Mesh().selectable) continue;
    auto& edges = picked[mesh];
    const std::vector<Vector3>& positions = mesh->Mesh().Positions();
    const VornEngine::Transform* transform = mesh->Transform();
    auto inside = [&](const Vector3& world) {
      const Vector3 gui = ScreenToGuiPoint(uiRootRect, projection.WorldToScreenPoint(world), pixelsPerPoint);
      // gui.z is still the screen depth, which ScreenToGuiPoint leaves unscaled.
      return gui.z >= camera.NearClipPlane() && rect.Contains(Vector2{gui.x, gui.y});
    };
    for (const auto& face : mesh->Mesh().Faces())
      for (const Plykit::Edge& edge : face->Edges()) {
        const Vector3 a = transform->TransformPoint(positions[edge.a]);
        const Vector3 b = transform->TransformPoint(positions[edge.b]);
        // An edge that crosses the rectangle with an end outside is not picked.
        if (!inside(a) || !inside(b)) continue;
        // Occlusion is judged at the edge's midpoint alone, so an edge with a hidden middle is
        // dropped even if its ends are visible. It comes after the rectangle test, so only edges
        // that passed that are checked.
        if (options.depthTest && PKUtility::PointIsOccluded(camera, *mesh, (a + b) * 0.5f)) continue;
        edges.insert(edge);
      }
  }
  return picked;
}

}  // namespace Arbelt::PlykitIntegration
