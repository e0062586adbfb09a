#pragma once
// The list of a terrain's tree prototypes under the trees paint tool: add a prototype of the default tree, remove
// the selected one, and edit its object template and bend factor. Each change is one undo step. Rows show a rendered
// preview of their template, made when the row binds (so only for shown rows) and destroyed when it binds again.
// Main thread only.

#include <memory>

#include "inspector/FloatEditor.h"
#include "inspector/ObjectEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TreePrototype.h"
#include "platform/ui/Button.h"
#include "terrain/TerrainEvent.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::QvTerrain {

class TerrainTreeEditor : public VornEngine::ScriptBehaviour {
 public:
  static constexpr const char* kDefaultTree = "Tree/QvT_DefaultTree";

  TerrainEvent<> SelectedTreeChanged;

  // ---- Template fields (any entry may be unset) ----
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeList;
  VornEngine::Ref<VornEngine::UI::Button> m_createTree;
  VornEngine::Ref<VornEngine::UI::Button> m_removeTree;
  VornEngine::Ref<VornEngine::SceneObject> m_treePropertiesGroup;
  VornEngine::Ref<DaRevadi::ObjectEditor> m_treeEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_bendFactorEditor;

  // ---- State ----
  VornEngine::Terrain* Terrain() const { return m_terrain.Get(); }
  void SetTerrain(VornEngine::Terrain* terrain);
  VornEngine::TerrainData* TerrainData() const { return m_terrainData.Get(); }
  // The same data does nothing; other data refills the list.
  void SetTerrainData(VornEngine::TerrainData* data);
  int SelectedIndex() const;
  std::shared_ptr<VornEngine::TreePrototype> SelectedTree() const;
  // None and 0 with nothing selected, and setting then does nothing; a set stores the prototype in the terrain.
  VornEngine::SceneObject* Prefab() const;
  void SetPrefab(VornEngine::SceneObject* prefab);
  float BendFactor() const;
  void SetBendFactor(float bendFactor);

  // Puts the prototype at the index of the terrain's array and stores the array back.
  static void Refresh(VornEngine::Terrain* terrain, int index, const VornEngine::TreePrototype& prototype);

  // ---- Operations (what the buttons and the property editors call) ----
  void CreateTree();
  void RemoveSelectedTree();
  void BeginRecordDetailProperties();
  void EndRecordDetailProperties();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnFirstFrame() override;
  using Prototypes = std::vector<std::shared_ptr<VornEngine::TreePrototype>>;
  void FillList();
  void RefreshList();
  void UpdateVisualState();
  void RecordState(Prototypes before);

  VornEngine::Ref<VornEngine::Terrain> m_terrain;
  VornEngine::Ref<VornEngine::TerrainData> m_terrainData;
  VornEngine::Ref<VornEngine::SceneObject> m_initialPrefab;
  float m_initialBendFactor = 0;
  VornEngine::Connection m_selectionChanged;
  VornEngine::Connection m_itemDataBinding;
};

}  // namespace Arbelt::QvTerrain
