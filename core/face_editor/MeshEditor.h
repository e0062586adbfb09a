#pragma once
// A small UV editor for objects carrying an EditableMesh. A tap picks a triangle (Shift adds to the picked ones);
// a hidden pivot placed on the face and turned into its texture frame is selected instead of the object, so the
// scene's move, rotate and scale handles act on it. While a handle drags the pivot, the UVs of every picked face
// are moved, turned or scaled in the face's texture plane. Every finished drag and every change of the picked faces
// is one undo step. It binds to the editor's Scene window while enabled.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "core/IInput.h"
#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "core/face_editor/EditableMesh.h"
#include "core/face_editor/Face.h"
#include "core/face_editor/IMeshEditor.h"
#include "core/face_editor/TBNBasis.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/ISelectionComponentState.h"
#include "editor_shell/SceneComponentExtension.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/MeshTopology.h"
#include "scene_view/IRuntimeSceneComponent.h"

namespace Arbelt::QvHandles {
class BaseHandle;
}  // namespace Arbelt::QvHandles

namespace MeshTools {

class MeshEditor : public Arbelt::QvCommon::SceneComponentExtension, public IMeshEditor {
 public:
  class SelectionState;
  class MeshesState;

  // ---- IMeshEditor ----
  bool Enabled() const override { return Behaviour::Enabled(); }
  void SetEnabled(bool value) override { Behaviour::SetEnabled(value); }

  // ---- Editing ----
  // The most recently picked mesh that still exists.
  EditableMesh* LastMesh() const;
  // Follows the drags of the bound scene's handles (on) or stops, ending a drag in progress as if dropped (off).
  // Nothing happens while no scene is bound.
  void Enable(bool on);

  // ---- Handlers ----
  void OnBeginDrag(Arbelt::QvHandles::BaseHandle* handle);
  void OnEndDrag(Arbelt::QvHandles::BaseHandle* handle);
  void OnEditorSelectionChanged();
  // Rebinds to a Scene window's scene component that became active, while enabled.
  void OnSceneActivated(Arbelt::QvHandles::IRuntimeSceneComponent* sceneComponent) override;

 protected:
  // ---- Engine steps ----
  void OnCreate() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  // Each picked face during a drag, with the copy taken when the drag began.
  struct MeshFaces {
    VornEngine::Ref<EditableMesh> mesh;
    std::vector<std::pair<std::shared_ptr<Face>, Face>> faces;
  };

  // ---- Binding ----
  void Bind(Arbelt::QvHandles::IRuntimeSceneComponent* scene);
  void RefreshInput();
  void SetPivotLocks(bool locked);
  void Subscribe();
  void Unsubscribe();
  bool IsSubscribed() const { return !m_handleConnections.empty(); }
  // The bound scene's move, rotate and scale handles, in that order; absent ones are null.
  std::array<Arbelt::QvHandles::BaseHandle*, 3> Handles() const;

  // ---- Per-frame branches ----
  void MoveUVs(EditableMesh& lastMesh);
  void RotateUVs();
  void ScaleUVs(EditableMesh& lastMesh);
  void PickFace();

  // ---- Helpers ----
  // The texture frame of the current face.
  void GetTNBBasis();
  // The pivot's local scale as a vector in the texture frame of lastMesh's current face.
  VornEngine::Vector3 PivotScaleInFrame(const EditableMesh& lastMesh) const;
  // Puts the pivot on the current face of the mesh, turned to face along its normal with V up.
  void PlacePivot(const EditableMesh& mesh);
  void RecordSelection(const std::shared_ptr<SelectionState>& prev);
  std::vector<EditableMesh*> ExistingMeshes() const;
  VornEngine::SceneObject* PivotObject() const;

  // ---- Fields ----
  Arbelt::QvCommon::InterfaceRef<Arbelt::QvCommon::IQvStudio> m_editor;
  Arbelt::QvCommon::InterfaceRef<Arbelt::QvHandles::IRuntimeSceneComponent> m_scene;
  Arbelt::QvCommon::InterfaceRef<Arbelt::QvCommon::ISelectionComponentState> m_selectionComponentState;
  Arbelt::QvCommon::InterfaceRef<Arbelt::QvCommon::IInput> m_input;
  std::vector<VornEngine::Ref<EditableMesh>> m_editableMeshes;
  std::vector<MeshFaces> m_faces;
  VornEngine::Ref<VornEngine::Transform> m_pivotPoint;
  VornEngine::Quaternion m_initialRotation = VornEngine::Quaternion::identity;
  TBNBasis m_tbn;
  VornEngine::Matrix4x4 m_objToTBN;
  VornEngine::Vector3 m_uvPosition;
  VornEngine::Vector3 m_uvScale;
  std::shared_ptr<Face> m_lastFace;
  std::shared_ptr<MeshesState> m_prevState;
  bool m_wasUndoEnabled = false;
  VornEngine::ScopedConnection m_selectionChanged;
  std::vector<VornEngine::ScopedConnection> m_handleConnections;
};

// The picked faces, the pivot and the editor selection at one moment; applying it brings them all back.
class MeshEditor::SelectionState {
 public:
  explicit SelectionState(MeshEditor& editor);
  void Apply() const;

  VornEngine::Ref<MeshEditor> Editor;
  std::vector<VornEngine::Ref<EditableMesh>> EditableMeshes;
  std::shared_ptr<Face> LastFace;
  // One list per mesh; the faces are the live instances, not copies.
  std::vector<FaceArray> SelectedFaces;
  VornEngine::Vector3 PivotPointPosition;
  VornEngine::Quaternion PivotPointRotation;
  VornEngine::Vector3 PivotPointScale;
  Arbelt::QvCommon::ObjectArray Selection;
  VornEngine::Ref<VornEngine::Object> ActiveObject;
};

// The mesh data of the picked meshes and the pivot's pose at one moment.
class MeshEditor::MeshesState {
 public:
  explicit MeshesState(const MeshEditor& editor);
  void Apply() const;

  struct MeshData {
    std::vector<VornEngine::Vector3> Vertices;
    std::vector<VornEngine::Vector3> Normals;
    std::vector<VornEngine::Vector2> UV;
    // The joined triangle list (Mesh::Triangles()).
    std::vector<int> Triangles;
    // Per submesh: index start and index count in Triangles (count 0 for a submesh of another topology).
    std::vector<std::pair<unsigned, unsigned>> Descriptors;
    // The submeshes of other topologies, which Triangles leaves out, with their own indices.
    struct OtherSubMesh {
      int SubMesh;
      VornEngine::MeshTopology Topology;
      std::vector<int> Indices;
    };
    std::vector<OtherSubMesh> OtherSubMeshes;
  };

  std::vector<VornEngine::Ref<EditableMesh>> EditableMeshes;
  std::vector<MeshData> Meshes;
  VornEngine::Vector3 PivotPointPosition;
  VornEngine::Quaternion PivotPointRotation;
  VornEngine::Vector3 PivotPointScale;
  VornEngine::Ref<VornEngine::Transform> PivotPoint;
};

}  // namespace MeshTools
