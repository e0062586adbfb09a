/*
 * Draws a dot at the centre of each face of the parent's polygon mesh, as a quad of four
 * coincident vertices told apart by their UVs. The first frame makes the material and mesh and
 * builds everything; after that Synchronize follows the mesh. Build picks the cheapest way that
 * still fits: MoveDots rewrites only the dots of moved faces, relying on the snapshot Remember
 * took after the last build, and otherwise all centres or the whole overlay are made anew.
 */
#include "mesh_editors/PKCenterFaceShower.h"

#include <exception>
#include <string>

#include "mesh/PKBuiltinMaterials.h"
#include "mesh/model/MovedFaces.h"
#include "mesh_editors/FiniteBox.h"
#include "mesh_editors/OverlayObject.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/Debug.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/MeshRenderer.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector2;
using VornEngine::Vector3;

PKCenterFaceShower* PKCenterFaceShower::CreateInstance(VornEngine::SceneObject* parent) {
  return OverlayObject::Replace<PKCenterFaceShower>(parent, "Faces Center Free");
}

// Face f owns vertices 4f to 4f + 3, a layout MoveDots relies on to find a face's dot.
void PKCenterFaceShower::BuildCenterFaceVertexMeshLegacy(const std::vector<Vector3>& positions,
                                                         const Plykit::FaceList& faces, VornEngine::Color color,
                                                         VornEngine::Mesh& target, bool positionsOnly) {
  const std::size_t count = faces.size() * 4;
  std::vector<Vector3> corners;
  corners.reserve(count);
  for (const auto& face : faces) {
    Vector3 centre = Vector3::zero;
    const std::vector<int>& distinct = face->DistinctIndexes();
    // The plain average of the distinct vertices: (0,0,0), (2,0,0), (2,2,0), (0,2,0) sum to
    // (4,4,0) and give (1,1,0). A face without vertices gets its dot at the origin.
    for (int v : distinct) centre += positions[static_cast<std::size_t>(v)];
    if (!distinct.empty()) centre = centre / static_cast<float>(distinct.size());
    corners.insert(corners.end(), {centre, centre, centre, centre});
  }
  // The triangles follow from the count alone: a move that keeps it keeps them, and only the bounds change.
  if (positionsOnly && target.VertexCount() == static_cast<int>(count)) {
    target.SetVertices(corners);
    target.RecalculateBounds();
    return;
  }
  std::vector<int> triangles;
  triangles.reserve(faces.size() * 6);
  // Two triangles of the same winding share the quad's diagonal: the second face gets 4, 5, 6 and
  // 5, 7, 6.
  for (int k4 = 0; k4 < static_cast<int>(count); k4 += 4)
    triangles.insert(triangles.end(), {k4, k4 + 1, k4 + 2, k4 + 1, k4 + 3, k4 + 2});
  if (positionsOnly) {
    target.SetVertices(corners);
  } else {
    target.Clear();
    // 16,383 faces take 65,532 vertices, the highest index being 65,531, which 16 bits hold; one
    // face more switches to 32 bits.
    target.SetIndexFormat(faces.size() > 16383 ? VornEngine::IndexFormat::UInt32 : VornEngine::IndexFormat::UInt16);
    target.SetName("CenterFaceMesh" + std::to_string(target.InstanceId()));
    target.SetVertices(corners);
    std::vector<Vector2> first, second;
    first.reserve(count);
    second.reserve(count);
    for (std::size_t k = 0; k < faces.size(); ++k) {
      // Both channels list the corners in the order the triangles expect, the first from 0 to 1,
      // the second from -1 to 1 around the centre.
      first.insert(first.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
      second.insert(second.end(), {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}});
    }
    target.SetUVs(0, first);
    target.SetUVs(1, second);
    target.SetColors(std::vector<VornEngine::Color>(count, color));
  }
  target.SetTriangles(triangles, 0);
}

// Depth, scale and wiggle settings are read here, so they must be set before the first frame.
// Without a parent carrying a polygon mesh, Build and Synchronize do nothing.
void PKCenterFaceShower::OnFirstFrame() {
  m_material = OverlayObject::CopyMaterial(*PKBuiltinMaterials::PointsMaterial(), m_zTest, m_scale);
  m_material->SetFloat("_WiggleX", m_wiggleX);
  m_material->SetFloat("_WiggleY", m_wiggleY);
  m_material->SetFloat("_HandleZWrite", static_cast<float>(static_cast<int>(m_zWrite)));
  VornEngine::Transform* parent = Transform()->Parent();
  m_mesh = parent ? parent->SceneObject()->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
  m_meshFilter = OverlayObject::AttachMesh(*SceneObject(), m_material.Get());
  m_renderer = SceneObject()->GetComponent<VornEngine::MeshRenderer>();
  Build(false);
  Synchronize();
}

void PKCenterFaceShower::OnDestroy() { OverlayObject::DestroyOwned(m_meshFilter.Get(), m_material.Get()); }

void PKCenterFaceShower::Synchronize() {
  if (!m_mesh) return;
  Build(true);
  Transform()->SetPosition(m_mesh->Transform()->Position());
  // The X-ray flag takes effect here, at the next call after it changes; the dots are kept current
  // even while hidden.
  if (m_renderer) m_renderer->SetEnabled(DeDudaziv::MaterialPalette::Xray);
}

// A positions-only build after the face count changed would leave UVs and colours of another length: such a build
// is made in full.
void PKCenterFaceShower::Build(bool positionsOnly) {
  VornEngine::Mesh* target = m_meshFilter ? m_meshFilter->SharedMesh() : nullptr;
  if (!m_mesh || !target) return;
  const Plykit::PolyMesh& mesh = m_mesh->Mesh();
  const bool full = !positionsOnly || mesh.FaceCount() != m_builtFaceCount;
  if (!full && MoveDots(mesh, *target)) return;
  try {
    BuildCenterFaceVertexMeshLegacy(mesh.Positions(), mesh.Faces(), m_color, *target, !full);
    // Count and snapshot are recorded only once the build has succeeded; an exception is logged
    // and leaves both as they were.
    if (full) m_builtFaceCount = mesh.FaceCount();
    Remember(mesh, *target);
  } catch (const std::exception& error) {
    VornEngine::Debug::LogException(error);
  }
}

// Must run after the build, since it copies the finished corners and the target's version along
// with the positions they came from.
void PKCenterFaceShower::Remember(const Plykit::PolyMesh& mesh, const VornEngine::Mesh& target) {
  m_read = mesh.Positions();
  m_moves = mesh.MoveCount();
  // Leads from a moved vertex straight to the faces whose centres it shifts.
  m_vertexFaces = Plykit::VertexFaces(mesh.Faces(), mesh.VertexCount());
  m_corners = target.VertexData();
  m_boxMeasured = false;
  m_structure = mesh.StructureVersion();
  m_faceEdits = Plykit::Face::EditCount();
  m_faceList = mesh.Faces().data();
  m_targetVersion = target.Version();
}

// Returns false, with nothing written, when more than positions may have changed, and Build then
// rebuilds.
bool PKCenterFaceShower::MoveDots(const Plykit::PolyMesh& mesh, VornEngine::Mesh& target) {
  const std::vector<Vector3>& positions = mesh.Positions();
  const Plykit::FaceList& faces = mesh.Faces();
  // The edit count is shared by all faces, so an edit on another mesh also fails this test, at the
  // cost of one rebuild. The list's address catches a replaced face list, and the target's version
  // catches a write to the overlay made elsewhere.
  if (mesh.StructureVersion() != m_structure || Plykit::Face::EditCount() != m_faceEdits ||
      faces.data() != m_faceList || positions.size() != m_read.size() || target.Version() != m_targetVersion ||
      m_corners.size() != faces.size() * 4 || target.VertexCount() != static_cast<int>(m_corners.size()))
    return false;
  const std::vector<int> moved = FacesAtMovedVertices(mesh, m_moves, m_read, m_vertexFaces);
  if (moved.empty()) return true;
  std::vector<int> written;
  written.reserve(moved.size() * 4);
  for (int f : moved) {
    // The centre as the full build sums it: corner after corner, then divided.
    Vector3 centre = Vector3::zero;
    const std::vector<int>& distinct = faces[static_cast<std::size_t>(f)]->DistinctIndexes();
    for (int v : distinct) centre += positions[static_cast<std::size_t>(v)];
    if (!distinct.empty()) centre = centre / static_cast<float>(distinct.size());
    // The old centre is read before the loop below overwrites it. With centres at x = 0, 1 and 5,
    // moving 5 to 7 just widens the box, while moving 5 to 3 pulls its side inward and forces a
    // new measure; the later faces of this pass then skip the step.
    if (m_boxMeasured) m_boxMeasured = m_box.Move(m_corners[static_cast<std::size_t>(f) * 4], centre);
    for (std::size_t c = 0; c < 4; ++c) {
      m_corners[static_cast<std::size_t>(f) * 4 + c] = centre;
      written.push_back(f * 4 + static_cast<int>(c));
    }
  }
  VornEngine::VertexUpdate update;
  update.positions = &m_corners;
  target.UpdateVertices(written, update);
  // The box RecalculateBounds works out, of the finite centres (each corner repeats its face's); measured whole
  // only when a moved centre left a side of it.
  if (!m_boxMeasured) {
    m_box = FiniteBox();
    for (std::size_t k = 0; k < m_corners.size(); k += 4) m_box.Add(m_corners[k]);
    m_boxMeasured = true;
  }
  target.SetBounds(m_box.Bounds());
  // Read after both writes, so that this method's own changes are not taken for foreign ones next
  // time.
  m_targetVersion = target.Version();
  return true;
}

}  // namespace Arbelt::PlykitIntegration
