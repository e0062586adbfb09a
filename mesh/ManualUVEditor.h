#pragma once
// The manual UV editor component: it sits on the modelling tool's object, is the fallback IManualUVEditor, rebuilds
// its texture-space selections from the tool's element selection on every selection or mode change, and writes the
// moved, turned or scaled coordinates into the meshes with one undo step per finished drag. Texture space is drawn
// at 10 scene units per UV unit; the pivot point lies at depth -1, in front of the drawing.

#include <memory>
#include <vector>

#include "core/InterfaceRef.h"
#include "core/RuntimeSelection.h"
#include "mesh/IManualUVEditor.h"
#include "mesh_editors/base/MeshSelection.h"
#include "modelling_tool/base/PlykitToolMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvCommon {
class IQvE;
}
namespace Arbelt::DeDudaziv {
class IPlykitTool;
}

namespace Arbelt::PlykitIntegration {

class ManualUVEditor : public VornEngine::ScriptBehaviour, public IManualUVEditor {
 public:
  static constexpr float UVToScene = 10.0f;
  static constexpr const char* PivotPointName = "ManualUVEditorPivotPoint";

  // ---- IManualUVEditor ----
  VornEngine::Event<>& UVChanged() override { return m_uvChanged; }
  SelectionEvent& SelectionChanged() override { return m_selectionChanged; }
  SelectionEvent& MeshSelected() override { return m_meshSelected; }
  QvCommon::IRuntimeSelection* PivotPointSelection() override { return m_pivotPointSelection.get(); }
  const Selections& Selection() const override { return m_selection; }
  void BeginMove() override;
  void Move() override;
  void EndMove() override;
  void BeginRotate() override;
  void Rotate() override;
  void EndRotate() override;
  void BeginScale() override;
  void Scale() override;
  void EndScale() override;
  void SelectVertices(const PointScore& canSelect, bool selectClosest, bool clearSelection) override;
  void SelectEdges(const EdgeScore& canSelect, bool selectClosest, bool clearSelection) override;
  void SelectFaces(const PointScore& canSelect, bool selectClosest, bool clearSelection) override;
  void RefreshPivotPoint() override;

  // The pivot point object's transform (a child of this component's object).
  VornEngine::Transform* PivotPoint() const { return m_pivotPoint.Get(); }
  // The mean of the coordinates of the face's triangle index list, each entry counted.
  static VornEngine::Vector2 FaceCenter(const PKFace& face, const std::vector<VornEngine::Vector2>& uv);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  using Scores = std::vector<float>;
  DeDudaziv::PlykitToolMode Mode() const;
  void RefreshSelection();
  void SeedFrom(const MeshSelection& record);
  // Scores every element of each entry's mesh (scoreAll), adds the winners to the set it picks, records undo.
  void Select(const std::function<Scores(PKMesh&)>& scoreAll, std::set<int> ManualUVSelection::*set,
              bool selectClosest, bool clearSelection);
  void RecordSelection(const ManualUVSelection& before, const ManualUVSelection& after);
  void ApplySelection(const ManualUVSelection& selection);
  // Start copies and the moved vertex indexes of every entry, by mode.
  void TakeStartCopies();
  // Each listed coordinate becomes map(start value), written into its mesh; then UVChanged.
  void ApplyToIndexed(const std::function<VornEngine::Vector2(VornEngine::Vector2)>& map);
  void RecordUVs();
  VornEngine::Vector2 PivotUV() const;

  VornEngine::Event<> m_uvChanged;
  SelectionEvent m_selectionChanged;
  SelectionEvent m_meshSelected;
  Selections m_selection;
  std::unique_ptr<QvCommon::RuntimeSelection> m_pivotPointSelection;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<DeDudaziv::IPlykitTool> m_tool;
  VornEngine::Vector3 m_prevPivotPoint;
  VornEngine::Ref<VornEngine::Transform> m_pivotPoint;
  VornEngine::Vector2 m_initialUV;
  // Per entry at the last Begin: its object, the start copy of its coordinates and the indexes a transform moves.
  struct TransformEntry {
    VornEngine::Ref<VornEngine::SceneObject> object;
    std::vector<VornEngine::Vector2> initialUVs;
    std::vector<int> indexes;
  };
  std::vector<TransformEntry> m_transform;
  VornEngine::ScopedConnection m_toolSelectionChanged;
  VornEngine::ScopedConnection m_toolModeChanged;
};

}  // namespace Arbelt::PlykitIntegration
