/*
 * Keeps a map of picked triangles and turns it into one highlight mesh shown by the object's own
 * mesh filter. The map and the mesh are separate: adding, removing and clearing touch the map
 * alone, and a Rebuild must follow before the change is drawn. SetSelectedFaces does both steps in
 * one call.
 */
#include "core/face_editor/FaceSelection.h"

#include <vector>

#include "platform/engine/Resources.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace MeshTools {

using VornEngine::Vector3;

void FaceSelection::OnCreate() {
  m_meshFilter = GetComponent<VornEngine::MeshFilter>();
  m_meshRenderer = GetComponent<VornEngine::MeshRenderer>();
  m_mesh = VornEngine::Mesh::Create();
  m_mesh->SetName("FaceSelection");
  if (m_meshFilter) m_meshFilter->SetMesh(m_mesh.Get());
  // A material already set on the renderer is kept; the default is loaded just when there is none.
  if (m_meshRenderer && !m_meshRenderer->SharedMaterial())
    m_meshRenderer->SetSharedMaterial(VornEngine::Resources::Load<VornEngine::Material>("MeshEditor.FaceHighlight"));
}

void FaceSelection::OnDestroy() {
  if (m_mesh) VornEngine::Object::Destroy(m_mesh.Get());
}

bool FaceSelection::Add(int index, std::shared_ptr<Face> face) {
  return m_indexToFace.try_emplace(index, std::move(face)).second;
}

void FaceSelection::Remove(int index) { m_indexToFace.erase(index); }

void FaceSelection::Clear() { m_indexToFace.clear(); }

FaceArray FaceSelection::SelectedFaces() const {
  FaceArray faces;
  faces.reserve(m_indexToFace.size());
  for (const auto& [index, face] : m_indexToFace) faces.push_back(face);
  return faces;
}

void FaceSelection::SetSelectedFaces(const FaceArray& faces) {
  m_indexToFace.clear();
  for (const std::shared_ptr<Face>& face : faces) {
    // Null entries are dropped here because Rebuild dereferences every stored face.
    if (face) m_indexToFace.try_emplace(face->Index, face);
  }
  Rebuild();
}

void FaceSelection::Rebuild() {
  if (!m_mesh) return;
  // Cleared before the early data is replaced, so an empty map leaves an empty highlight.
  m_mesh->Clear();
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  vertices.reserve(m_indexToFace.size() * 3);
  indices.reserve(m_indexToFace.size() * 3);
  for (const auto& [index, face] : m_indexToFace) {
    for (const Vector3& corner : {face->V0, face->V1, face->V2}) {
      // The index is the vertex count before the push, so the second face gets 3, 4 and 5.
      indices.push_back(static_cast<int>(vertices.size()));
      vertices.push_back(corner);
    }
  }
  // More than 21845 highlighted faces outgrow 16-bit indices.
  if (vertices.size() > 65535) m_mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  m_mesh->SetVertices(vertices);
  m_mesh->SetTriangles(indices, 0);
}

}  // namespace MeshTools
