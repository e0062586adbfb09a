/*
 * Captures and restores the two kinds of snapshot that the editor's undo steps are built from.
 * Each constructor reads the present state and each Apply writes it back, so a pair taken before
 * and after a change serves both undo and redo. SelectionState covers which faces, meshes and
 * objects are picked, MeshesState the contents of the meshes; both also carry the pivot's pose.
 * Lists inside a snapshot run parallel to its EditableMeshes and are matched by position.
 */
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/face_editor/MeshEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"

namespace MeshTools {

using VornEngine::Ref;

namespace {

// Position and rotation are world values while scale is local, matching what both constructors
// read. A null pivot is left alone.
void RestorePose(VornEngine::Transform* pivot, const VornEngine::Vector3& position,
                 const VornEngine::Quaternion& rotation, const VornEngine::Vector3& scale) {
  if (!pivot) return;
  pivot->SetPosition(position);
  pivot->SetRotation(rotation);
  pivot->SetLocalScale(scale);
}

}  // namespace

// ---- Selection ----

MeshEditor::SelectionState::SelectionState(MeshEditor& editor)
    : Editor(&editor), EditableMeshes(editor.m_editableMeshes), LastFace(editor.m_lastFace) {
  // A mesh that is gone still gets an empty list, so SelectedFaces[i] keeps belonging to
  // EditableMeshes[i].
  for (const Ref<EditableMesh>& mesh : EditableMeshes)
    SelectedFaces.push_back(mesh ? mesh->SelectedFaces() : FaceArray{});
  if (VornEngine::Transform* pivot = editor.m_pivotPoint.Get()) {
    PivotPointPosition = pivot->Position();
    PivotPointRotation = pivot->Rotation();
    PivotPointScale = pivot->LocalScale();
  }
  Arbelt::QvCommon::IQvE* qve = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  if (Arbelt::QvCommon::IRuntimeSelection* selection = qve ? qve->Selection() : nullptr) {
    Selection = selection->Objects();
    ActiveObject = selection->ActiveObject();
  }
}

void MeshEditor::SelectionState::Apply() const {
  MeshEditor* editor = Editor.Get();
  if (!editor) return;
  RestorePose(editor->m_pivotPoint.Get(), PivotPointPosition, PivotPointRotation, PivotPointScale);
  // Must run before m_editableMeshes is replaced: ExistingMeshes reads the current list, and a
  // mesh picked after the capture would otherwise keep its faces selected.
  for (EditableMesh* mesh : editor->ExistingMeshes()) mesh->UnselectFaces();
  for (std::size_t i = 0; i < EditableMeshes.size(); ++i) {
    if (EditableMeshes[i]) EditableMeshes[i]->SetSelectedFaces(SelectedFaces[i]);
  }
  editor->m_editableMeshes = EditableMeshes;
  editor->m_lastFace = LastFace;
  Arbelt::QvCommon::IQvE* qve = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  if (Arbelt::QvCommon::IRuntimeSelection* selection = qve ? qve->Selection() : nullptr)
    selection->Select(ActiveObject.Get(), Selection);
}

// ---- Mesh data ----

MeshEditor::MeshesState::MeshesState(const MeshEditor& editor)
    : EditableMeshes(editor.m_editableMeshes), PivotPoint(editor.m_pivotPoint) {
  for (const Ref<EditableMesh>& editable : EditableMeshes) {
    MeshData data;
    if (const VornEngine::Mesh* mesh = editable ? editable->Mesh() : nullptr) {
      data.Vertices = mesh->Vertices();
      data.Normals = mesh->Normals();
      data.UV = mesh->Uv();
      data.Triangles = mesh->Triangles();
      for (int submesh = 0; submesh < mesh->SubMeshCount(); ++submesh) {
        const VornEngine::SubMeshDescriptor range = mesh->GetSubMesh(submesh);
        data.Descriptors.emplace_back(static_cast<unsigned>(range.indexStart), static_cast<unsigned>(range.indexCount));
        if (range.topology != VornEngine::MeshTopology::Triangles)
          data.OtherSubMeshes.push_back({submesh, range.topology, mesh->GetIndices(submesh)});
      }
    }
    // Pushed even when no mesh was found, which keeps Meshes[i] in step with EditableMeshes[i].
    Meshes.push_back(std::move(data));
  }
  if (VornEngine::Transform* pivot = PivotPoint.Get()) {
    PivotPointPosition = pivot->Position();
    PivotPointRotation = pivot->Rotation();
    PivotPointScale = pivot->LocalScale();
  }
}

void MeshEditor::MeshesState::Apply() const {
  for (std::size_t i = 0; i < EditableMeshes.size(); ++i) {
    VornEngine::Mesh* mesh = EditableMeshes[i] ? EditableMeshes[i]->Mesh() : nullptr;
    if (!mesh) continue;
    const MeshData& data = Meshes[i];
    // Read before Clear so that the same number of submeshes can be set again before their indices
    // are assigned.
    const int subMeshCount = mesh->SubMeshCount();
    mesh->Clear();
    mesh->SetSubMeshCount(subMeshCount);
    // Vertices go in first because the UVs, normals and indices that follow refer to them.
    mesh->SetVertices(data.Vertices);
    mesh->SetUv(data.UV);
    mesh->SetNormals(data.Normals);
    for (std::size_t submesh = 0; submesh < data.Descriptors.size(); ++submesh) {
      const auto [start, count] = data.Descriptors[submesh];
      // With 9 stored indices, start 6 and count 3 end exactly at 9 and pass, while start 6 and
      // count 6 reach 12 and are skipped.
      if (count == 0 || submesh >= static_cast<std::size_t>(subMeshCount) || start + count > data.Triangles.size())
        continue;
      const auto first = data.Triangles.begin() + start;
      // A descriptor of (6, 3) copies elements 6, 7 and 8 of the joined list into its submesh.
      mesh->SetTriangles(std::vector<int>(first, first + count), static_cast<int>(submesh));
    }
    for (const MeshData::OtherSubMesh& other : data.OtherSubMeshes) {
      if (other.SubMesh < subMeshCount) mesh->SetIndices(other.Indices, other.Topology, other.SubMesh);
    }
  }
  RestorePose(PivotPoint.Get(), PivotPointPosition, PivotPointRotation, PivotPointScale);
}

}  // namespace MeshTools
