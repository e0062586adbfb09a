/*
 * Records the texture coordinates of the selected faces when a drag starts, lets a tool rewrite
 * them while it runs and gives the faces their own flags back at the end. BeginDrag fills arrays
 * that run in step, one slot per mesh, and WriteUVs and EndDrag walk them with the same index. The
 * base Drag changes nothing; a derived tool overrides it and can hand WriteUVs a function that
 * returns each new coordinate. Every BeginDrag needs its EndDrag before the next one, because the
 * faces stay flagged manual in between and would be recorded as manual.
 */
#include "mesh/PKTextureTool.h"

#include "mesh/model/PlykitExt.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Quaternion;
using VornEngine::Vector2;
using VornEngine::Vector3;

void PKTextureTool::BeginDrag(const MeshSelection& selection, Vector3 initialPosition, Quaternion initialRotation) {
  Selection = selection.ToFaces(false, false);
  InitialPosition = initialPosition;
  InitialRotation = initialRotation;
  Matrix = VornEngine::Matrix4x4::TRS(initialPosition, initialRotation, Vector3::one);
  MatrixInv = Matrix.Inverse();
  ClearArrays();
  Meshes.emplace();
  for (const auto& [object, faceIndexes] : Selection->SelectedFaces) {
    auto* mesh = object ? object->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
    if (!mesh || !faceIndexes) continue;
    Plykit::FaceList faces;
    PlykitExt::GetFaces(*mesh, *faceIndexes, faces);
    const Plykit::PolyMesh& polyMesh = mesh->Mesh();
    const std::vector<Vector2>& uvs = polyMesh.Textures();
    std::vector<char> seen(polyMesh.VertexCount(), 0);
    auto& indexes = Indexes.emplace_back();
    auto& origins = Origins.emplace_back();
    auto& centers = FaceCenters.emplace_back();
    auto& transforms = UVTransforms.emplace_back();
    auto& manual = IsManualUv.emplace_back();
    for (const auto& face : faces) {
      manual.push_back(face->ManualUV());
      PKAutoUVConversion::UVTransform transform = PKAutoUVConversion::GetUVTransform(polyMesh, *face);
      if (!face->ManualUV()) transform.scale.x = -transform.scale.x;
      Vector2 center;
      // The mean runs over triangle corners, so a vertex used by two triangles of the face weighs
      // twice.
      for (int vertex : face->Indexes()) center += uvs[vertex];
      if (!face->Indexes().empty()) center /= static_cast<float>(face->Indexes().size());
      for (int vertex : face->Indexes()) {
        // Faces with indexes 0 1 2 and 2 1 3 record 0, 1, 2, 3 once each; 1 and 2 keep the first
        // face's centre and transform.
        if (seen[vertex]) continue;
        seen[vertex] = 1;
        indexes.push_back(vertex);
        origins.push_back(uvs[vertex]);
        centers.push_back(center);
        transforms.push_back(transform);
      }
    }
    // This must follow the loop above, which reads the flags: set earlier, IsManualUv would hold
    // true for all faces and EndDrag would treat none as automatic.
    for (const auto& face : faces) face->SetManualUV(true);
    Meshes->emplace_back(mesh);
    m_faces.push_back(std::move(faces));
  }
}

void PKTextureTool::Drag(VornEngine::Transform& pivot) {
  Drag(pivot.Position(), pivot.Rotation(), pivot.LocalScale());
}

void PKTextureTool::Drag(Vector3, Quaternion, Vector3) {}

void PKTextureTool::WriteUVs(const NewUV& newUV) {
  if (!Meshes) return;
  for (size_t i = 0; i < Meshes->size(); ++i) {
    Plykit::PolyMeshComponent* mesh = (*Meshes)[i].Get();
    // The slot is skipped, not removed, so i still matches Indexes and m_faces.
    if (!mesh) continue;
    std::vector<Vector2> uvs = mesh->Mesh().Textures();
    // The callback gets the slot j, not the vertex number; coordinates of unrecorded vertices are
    // written back unchanged.
    for (size_t j = 0; j < Indexes[i].size(); ++j) uvs[Indexes[i][j]] = newUV(i, j);
    mesh->Mesh().SetTextures(std::move(uvs));
    mesh->RefreshUV(m_faces[i]);
  }
}

float PKTextureTool::Handedness(size_t mesh, int vertex) const {
  const auto& tangents = (*Meshes)[mesh]->Mesh().Tangents();
  // A mesh without tangents has not been refreshed yet; its texture runs the plain way.
  return vertex < static_cast<int>(tangents.size()) && tangents[vertex].w < 0 ? -1.0f : 1.0f;
}

void PKTextureTool::EndDrag(bool refreshMeshes) {
  if (Meshes) {
    for (size_t i = 0; i < Meshes->size(); ++i) {
      Plykit::PolyMeshComponent* mesh = (*Meshes)[i].Get();
      if (!mesh) continue;
      Plykit::FaceList automatic;
      for (size_t f = 0; f < m_faces[i].size(); ++f) {
        m_faces[i][f]->SetManualUV(IsManualUv[i][f]);
        if (!IsManualUv[i][f]) automatic.push_back(m_faces[i][f]);
      }
      PKAutoUVConversion::SetAutoAndAlignUnwrapParamsToUVs(mesh->Mesh(), automatic);
      if (refreshMeshes) {
        mesh->ToMesh(Plykit::Topology::Triangles);
        mesh->Refresh(Plykit::RefreshMask::All);
      }
    }
  }
  Selection.reset();
  ClearArrays();
}

// Selection is left out because BeginDrag has already filled it when it calls this.
void PKTextureTool::ClearArrays() {
  Meshes.reset();
  Indexes.clear();
  Origins.clear();
  FaceCenters.clear();
  UVTransforms.clear();
  IsManualUv.clear();
  m_faces.clear();
}

}  // namespace Arbelt::PlykitIntegration
