#pragma once
// A dot at the centre of every face of one mesh, on a child object "Faces Center Free" of the mesh's object. Made by
// a wire asked for dots; drawn only while the x-ray display is on, which it reads whenever it is synchronised.

#include <cstdint>
#include <vector>

#include "mesh_editors/FiniteBox.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/RenderStateValue.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/VertexFaces.h"

namespace Arbelt::PlykitIntegration {

class PKCenterFaceShower : public VornEngine::ScriptBehaviour {
 public:
  // Replaces every dot overlay on the parent or its active children by a new one, built on its first frame.
  static PKCenterFaceShower* CreateInstance(VornEngine::SceneObject* parent);
  // Per face k, four vertices at the mean of its distinct corners (first UVs (0,0) (1,0) (0,1) (1,1), second UVs
  // (-1,-1) (1,-1) (-1,1) (1,1), along which the point shader spreads them on screen) and the triangles
  // (4k, 4k+1, 4k+2), (4k+1, 4k+3, 4k+2); 32-bit indexes above 16383 faces. positionsOnly replaces the positions
  // alone, which callers may ask for only while the face count is the one of the last full build.
  static void BuildCenterFaceVertexMeshLegacy(const std::vector<VornEngine::Vector3>& positions,
                                              const Plykit::FaceList& faces, VornEngine::Color color,
                                              VornEngine::Mesh& target, bool positionsOnly);

  // Follows the mesh (in full when its face count changed) and shows the dots exactly while x-ray is on. Build
  // errors are logged and the previous dots stay. Does nothing once the mesh is gone.
  void Synchronize();

  VornEngine::Color m_color{0, 0, 0, 1};
  float m_scale = 6;
  float m_zWrite = 5;
  float m_wiggleX = -3;
  float m_wiggleY = -3;
  VornEngine::CompareFunction m_zTest = VornEngine::CompareFunction::LessEqual;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void Build(bool positionsOnly);
  // A positions-only build as rewrites of the dots of faces whose corners moved since the last build read them;
  // false, nothing done, unless the mesh's structure and faces and the target are as that build left them.
  bool MoveDots(const Plykit::PolyMesh& mesh, VornEngine::Mesh& target);
  void Remember(const Plykit::PolyMesh& mesh, const VornEngine::Mesh& target);

  VornEngine::Ref<VornEngine::Material> m_material;
  VornEngine::Ref<Plykit::PolyMeshComponent> m_mesh;
  VornEngine::Ref<VornEngine::MeshFilter> m_meshFilter;
  VornEngine::Ref<VornEngine::Renderer> m_renderer;
  int m_builtFaceCount = -1;
  // What MoveDots compares with: the positions read, each vertex's faces, the dot corners written, and the mesh's
  // and the target's state then.
  std::vector<VornEngine::Vector3> m_read;
  std::uint64_t m_moves = 0;  // the mesh's move count when m_read was last brought up to date
  Plykit::VertexFaces m_vertexFaces;
  std::vector<VornEngine::Vector3> m_corners;
  // The box of the centres, followed through the moves once measured.
  FiniteBox m_box;
  bool m_boxMeasured = false;
  std::uint64_t m_structure = 0;
  std::uint64_t m_faceEdits = 0;
  const void* m_faceList = nullptr;
  std::uint64_t m_targetVersion = 0;
};

}  // namespace Arbelt::PlykitIntegration
