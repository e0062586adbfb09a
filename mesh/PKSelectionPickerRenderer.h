#pragma once
// The colour-id renderer: faces numbered from 0 (the first is black), vertex groups and edges from 2 (0 is the black
// depth mask), on opaque white. Every step is virtual so that a derived renderer can replace it.

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "mesh/FaceIdMeshCache.h"
#include "mesh/IPKSelectionPickerRenderer.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RenderTextureFormat.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"

namespace Arbelt::PlykitIntegration {

class PKSelectionPickerRenderer : public IPKSelectionPickerRenderer {
 public:
  // Indexed by id: face ids run from 0 without gaps over the meshes of a pick.
  using FaceMap = std::vector<std::pair<Plykit::PolyMeshComponent*, Plykit::Face*>>;
  using VertexMap = std::map<std::uint32_t, std::pair<Plykit::PolyMeshComponent*, int>>;
  using EdgeMap = std::map<std::uint32_t, std::pair<Plykit::PolyMeshComponent*, Plykit::Edge>>;
  using PickingObjects = std::vector<VornEngine::Ref<VornEngine::SceneObject>>;

  PickedFaces PickFacesInRect(const VornEngine::Camera& camera, VornEngine::Rect pickerRect,
                              const std::vector<Plykit::PolyMeshComponent*>& meshes, int renderTextureWidth,
                              int renderTextureHeight) override;
  virtual VornEngine::Texture2D* RenderSelectionPickerTexture(const VornEngine::Camera& camera,
                                                              const std::vector<Plykit::PolyMeshComponent*>& meshes,
                                                              FaceMap& map, int width, int height);
  // The id meshes of the faces that can show in a render of that size through the camera.
  virtual PickingObjects GenerateFacePickingObjects(const VornEngine::Camera& camera,
                                                    const std::vector<Plykit::PolyMeshComponent*>& meshes,
                                                    FaceMap& map, int width, int height);
  virtual VornEngine::Texture2D* RenderFacesWithRepacementShader(const VornEngine::Camera& camera,
                                                                 VornEngine::Shader* shader, std::string_view tag,
                                                                 int width, int height);
  virtual VornEngine::Texture2D* RenderVerticesWithRepacementShader(const VornEngine::Camera& camera,
                                                                    VornEngine::Shader* shader, std::string_view tag,
                                                                    int width, int height);
  virtual VornEngine::Texture2D* RenderEdgesWithRepacementShader(const VornEngine::Camera& camera,
                                                                 VornEngine::Shader* shader, std::string_view tag,
                                                                 int width, int height);
  // A new readable texture of the off-screen render (inside a pick, of the render's pixels under the pick's
  // rectangle alone); the caller destroys it.
  virtual VornEngine::Texture2D* RenderWithReplacementShader(const VornEngine::Camera& camera,
                                                             VornEngine::Shader* shader, std::string_view tag,
                                                             int width, int height);
  virtual void PrepareCamera(VornEngine::Camera& camera);
  virtual void Render(VornEngine::Camera& camera, VornEngine::Shader* shader, std::string_view tag);
  PickedVertices PickVerticesInRect(const VornEngine::Camera& camera, VornEngine::Rect pickerRect,
                                    const std::vector<Plykit::PolyMeshComponent*>& meshes, bool doDepthTest,
                                    int renderTextureWidth, int renderTextureHeight) override;
  virtual VornEngine::Texture2D* RenderSelectionPickerTexture(const VornEngine::Camera& camera,
                                                              const std::vector<Plykit::PolyMeshComponent*>& meshes,
                                                              bool doDepthTest, VertexMap& map, int width, int height);
  virtual PickingObjects GenerateVertexPickingObjects(const std::vector<Plykit::PolyMeshComponent*>& meshes,
                                                      bool doDepthTest, VertexMap& map);
  PickedEdges PickEdgesInRect(const VornEngine::Camera& camera, VornEngine::Rect pickerRect,
                              const std::vector<Plykit::PolyMeshComponent*>& meshes, bool doDepthTest,
                              int renderTextureWidth, int renderTextureHeight) override;
  virtual VornEngine::Texture2D* RenderSelectionPickerTexture(const VornEngine::Camera& camera,
                                                              const std::vector<Plykit::PolyMeshComponent*>& meshes,
                                                              bool doDepthTest, EdgeMap& map, int width, int height);
  virtual PickingObjects GenerateEdgePickingObjects(const std::vector<Plykit::PolyMeshComponent*>& meshes,
                                                    bool doDepthTest, EdgeMap& map);

  // Per mesh at most this many vertex quads and edge lines, so that each stays below 65,536 vertices.
  static constexpr int MaxVertexGroups = 16382;
  static constexpr int MaxEdgeLines = 32766;
  // A sliver of one pixel does not select an edge.
  static constexpr int k_MinEdgePixelsForValidSelection = 2;

 private:
  // Render pixels [x0, x1) x [y0, y1), rows from the bottom.
  struct PixelWindow {
    int x0, y0, x1, y1;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
  };
  static void Init();
  // The pixels of a render of that size (negative: the camera's) that lie under the rectangle.
  static PixelWindow WindowOf(const VornEngine::Camera& camera, VornEngine::Rect rect, int width, int height);
  // Runs the render with its read-back limited to the window.
  template <class RenderStep>
  VornEngine::Texture2D* ReadingOnly(const PixelWindow& window, RenderStep render);

  // The camera the picks draw with, made on the first pick and kept.
  VornEngine::Camera& PickingCamera();

  std::optional<PixelWindow> m_readWindow;
  VornEngine::Ref<VornEngine::Camera> m_camera;
  FaceIdMeshCache m_faceMeshes;

  static const VornEngine::Color k_Blackf;
  static const VornEngine::Color k_Whitef;
  static bool s_Initialized;
  static VornEngine::RenderTextureFormat s_RenderTextureFormat;
};

}  // namespace Arbelt::PlykitIntegration
