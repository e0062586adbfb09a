/*
 * Sets up a mesh for face editing, then picks faces, cuts them loose and writes their UVs back.
 * Picked faces live in the highlight child, which also draws them, so the selection methods do
 * nothing or return empty without it. Faces refer to places in the mesh's index list, which
 * Separate keeps in order while it changes the vertices behind them. Separate belongs before
 * RefreshUVs, or a new UV also reaches neighbours that use the same vertex.
 */
#include "core/face_editor/EditableMesh.h"

#include "core/face_editor/NormalSolver.h"
#include "core/face_editor/Utils.h"
#include "core/face_editor/UvCalculator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshRenderer.h"

namespace MeshTools {

using VornEngine::Vector2;
using VornEngine::Vector3;

void EditableMesh::OnCreate() {
  m_meshFilter = GetComponent<VornEngine::MeshFilter>();
  if (!m_meshFilter) return;
  VornEngine::Mesh* mesh = m_meshFilter->Mesh();
  const std::vector<int> triangles = mesh->Triangles();
  // Counts how many index entries use each vertex. A quad listed as 0 2 1 0 3 2 gives 2 for
  // vertices 0 and 2, and 1 for vertices 1 and 3.
  m_sharedVertices.assign(static_cast<std::size_t>(mesh->VertexCount()), 0);
  for (int index : triangles) {
    if (index >= 0 && index < mesh->VertexCount()) ++m_sharedVertices[static_cast<std::size_t>(index)];
  }
  // RefreshUVs only writes to UVs that exist, so a mesh without them would ignore every edit.
  if (mesh->Uv().empty()) mesh->SetUv(UvCalculator::CalculateUVs(triangles, mesh->Vertices(), 1.0f));

  VornEngine::SceneObject* highlight = VornEngine::SceneObject::Create("FaceSelection");
  highlight->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
  highlight->Transform()->SetParent(Transform(), false);
  m_faceSelection = highlight->AddComponent<FaceSelection>();
}

void EditableMesh::OnDestroy() {
  // The highlight is a scene object of its own, so removing just this component would leave it
  // behind.
  if (m_faceSelection) VornEngine::Object::Destroy(m_faceSelection->SceneObject());
}

VornEngine::Mesh* EditableMesh::Mesh() const { return m_meshFilter ? m_meshFilter->Mesh() : nullptr; }

void EditableMesh::RecacluateNormals(float angle) {
  if (VornEngine::Mesh* mesh = Mesh()) NormalSolver::RecalculateNormals(*mesh, angle);
}

// ---- Faces ----

bool EditableMesh::SelectFace(const VornEngine::Ray& ray, std::shared_ptr<Face>& face) {
  // Cleared first, so every early return leaves the caller without a face.
  face.reset();
  VornEngine::Mesh* mesh = Mesh();
  if (!mesh || !m_faceSelection) return false;
  Utils::RaycastHit hit;
  if (!Utils::FaceRaycast(ray, *mesh, *Transform(), hit, Utils::CullingMode::Back)) return false;
  const std::vector<int> triangles = mesh->Triangles();
  const std::vector<Vector3>& vertices = mesh->VertexData();
  const std::vector<Vector2> uvs = mesh->Uv();
  // A vertex without a UV reads as a default Vector2 rather than past the end.
  const auto uv = [&](int corner) { return corner < static_cast<int>(uvs.size()) ? uvs[corner] : Vector2{}; };
  // hit.Index is a position in the index list, not a triangle number: the second triangle starts
  // at 3.
  const int a = triangles[hit.Index];
  const int b = triangles[hit.Index + 1];
  const int c = triangles[hit.Index + 2];
  face = std::make_shared<Face>(hit.Index, vertices[a], vertices[b], vertices[c], uv(a), uv(b), uv(c));
  m_faceSelection->Add(face->Index, face);
  m_faceSelection->Rebuild();
  return true;
}

void EditableMesh::UnselectFaces() {
  if (!m_faceSelection) return;
  m_faceSelection->Clear();
  m_faceSelection->Rebuild();
}

FaceArray EditableMesh::SelectedFaces() const {
  return m_faceSelection ? m_faceSelection->SelectedFaces() : FaceArray{};
}

void EditableMesh::SetSelectedFaces(const FaceArray& faces) {
  if (m_faceSelection) m_faceSelection->SetSelectedFaces(faces);
}

void EditableMesh::RefreshUVs(const FaceArray& faces) {
  VornEngine::Mesh* mesh = Mesh();
  if (!mesh) return;
  std::vector<Vector2> uvs = mesh->Uv();
  const std::vector<int> triangles = mesh->Triangles();
  // Goes from corner to vertex through the index list as it is now, so after Separate it reaches
  // the copies. Where faces still share a vertex, the last one written wins.
  const auto write = [&](int corner, const Vector2& value) {
    if (corner < 0 || corner >= static_cast<int>(triangles.size())) return;
    const int vertex = triangles[corner];
    if (vertex >= 0 && vertex < static_cast<int>(uvs.size())) uvs[vertex] = value;
  };
  for (const std::shared_ptr<Face>& face : faces) {
    write(face->Index, face->UV0);
    write(face->Index + 1, face->UV1);
    write(face->Index + 2, face->UV2);
  }
  mesh->SetUv(uvs);
}

// Selected faces are cut from each other too: with both triangles of the quad 0 2 1 0 3 2,
// vertices 0 and 2 are copied for each triangle, taking 4 vertices to 8. The share counts are left
// alone; the copies lie past their end and count as unshared, so separating the same faces again
// adds nothing.
void EditableMesh::Separate(const FaceArray& faces) {
  VornEngine::Mesh* mesh = Mesh();
  if (!mesh) return;
  std::vector<Vector3> vertices = mesh->Vertices();
  std::vector<Vector3> normals = mesh->Normals();
  std::vector<Vector2> uvs = mesh->Uv();
  std::vector<int> triangles = mesh->Triangles();
  const std::size_t before = vertices.size();
  for (const std::shared_ptr<Face>& face : faces) {
    for (int corner = face->Index; corner < face->Index + 3; ++corner) {
      if (corner < 0 || corner >= static_cast<int>(triangles.size())) continue;
      const int vertex = triangles[corner];
      if (!IsSharedVertex(vertex)) continue;
      vertices.push_back(vertices[vertex]);
      // Normals and UVs grow in step with the vertices, and a list the mesh lacks stays empty.
      if (!normals.empty()) normals.push_back(normals[vertex]);
      if (!uvs.empty()) uvs.push_back(uvs[vertex]);
      triangles[corner] = static_cast<int>(vertices.size()) - 1;
    }
  }
  if (vertices.size() == before) return;

  // The wider format and the vertices go in before the triangles, whose new indices point at the
  // appended vertices.
  if (vertices.size() > 65535) mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  mesh->SetVertices(vertices);
  if (!normals.empty()) mesh->SetNormals(normals);
  if (!uvs.empty()) mesh->SetUv(uvs);
  // Submeshes of other topologies keep their indices: the new vertices only append.
  for (int submesh = 0; submesh < mesh->SubMeshCount(); ++submesh) {
    const VornEngine::SubMeshDescriptor range = mesh->GetSubMesh(submesh);
    if (range.topology != VornEngine::MeshTopology::Triangles) continue;
    const auto first = triangles.begin() + range.indexStart;
    mesh->SetTriangles(std::vector<int>(first, first + range.indexCount), submesh);
  }
}

// Relies on the counts taken in OnCreate; a vertex outside them is unshared.
bool EditableMesh::IsSharedVertex(int vertex) const {
  return vertex >= 0 && vertex < static_cast<int>(m_sharedVertices.size()) &&
         m_sharedVertices[static_cast<std::size_t>(vertex)] > 1;
}

// ---- Highlight ----

bool EditableMesh::IsSelectionVisible() const {
  // Visibility is the highlight renderer's enabled flag, not whether any face is selected.
  const auto* renderer = m_faceSelection ? m_faceSelection->GetComponent<VornEngine::MeshRenderer>() : nullptr;
  return renderer && renderer->Enabled();
}

void EditableMesh::SetIsSelectionVisible(bool value) {
  if (auto* renderer = m_faceSelection ? m_faceSelection->GetComponent<VornEngine::MeshRenderer>() : nullptr)
    renderer->SetEnabled(value);
}

}  // namespace MeshTools
