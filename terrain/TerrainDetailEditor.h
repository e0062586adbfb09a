#pragma once
// The list of a terrain's detail prototypes under the details paint tool: add a grass detail, remove the selected
// one (its detail layer goes with it), and edit eleven properties of it. Each change is one undo step. A row shows a
// rendered preview of a mesh detail's template (made when the row binds, destroyed when it binds again) or the
// detail's texture. Main thread only.

#include <memory>
#include <vector>

#include "inspector/ColorEditor.h"
#include "inspector/EnumEditor.h"
#include "inspector/FloatEditor.h"
#include "inspector/ObjectEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/terrain/DetailPrototype.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "platform/ui/Button.h"
#include "terrain/TerrainEvent.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::QvTerrain {

class TerrainDetailEditor : public VornEngine::ScriptBehaviour {
 public:
  // A list entry: its own identity even when two prototypes have equal settings.
  struct DetailPrototypeWrapper {
    std::shared_ptr<VornEngine::DetailPrototype> Prototype;
  };

  TerrainEvent<> SelectedDetailChanged;

  // ---- Template fields (any entry may be unset) ----
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_detailsList;
  VornEngine::Ref<VornEngine::UI::Button> m_createDetail;
  VornEngine::Ref<VornEngine::UI::Button> m_removeDetail;
  VornEngine::Ref<VornEngine::SceneObject> m_detailPropertiesGroup;
  VornEngine::Ref<DaRevadi::ObjectEditor> m_detailTextureEditor;
  VornEngine::Ref<DaRevadi::ObjectEditor> m_detailEditor;
  VornEngine::Ref<DaRevadi::EnumEditor> m_renderModeEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_bendFactorEditor;
  VornEngine::Ref<DaRevadi::ColorEditor> m_dryColorEditor;
  VornEngine::Ref<DaRevadi::ColorEditor> m_healthyColorEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_maxHeightEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_maxWidthEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_minHeightEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_minWidthEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_noiseSpreadEditor;

  // ---- State ----
  VornEngine::Terrain* Terrain() const { return m_terrain.Get(); }
  void SetTerrain(VornEngine::Terrain* terrain);
  VornEngine::TerrainData* TerrainData() const { return m_terrainData.Get(); }
  // The same data does nothing; other data refills the list.
  void SetTerrainData(VornEngine::TerrainData* data);
  int SelectedIndex() const;
  std::shared_ptr<VornEngine::DetailPrototype> SelectedDetail() const;

  // The selected prototype's properties: with nothing selected none, mode 0, white colours and zeros, and setting
  // does nothing; a set stores the prototype in the terrain.
  VornEngine::Texture2D* DetailTexture() const;
  void SetDetailTexture(VornEngine::Texture2D* texture);
  // A template with a mesh makes the detail a mesh detail.
  VornEngine::SceneObject* Detail() const;
  void SetDetail(VornEngine::SceneObject* detail);
  VornEngine::DetailRenderMode RenderMode() const;
  void SetRenderMode(VornEngine::DetailRenderMode mode);
  float BendFactor() const;
  void SetBendFactor(float value);
  VornEngine::Color DryColor() const;
  void SetDryColor(VornEngine::Color color);
  VornEngine::Color HealthyColor() const;
  void SetHealthyColor(VornEngine::Color color);
  float MaxHeight() const;
  void SetMaxHeight(float value);
  float MaxWidth() const;
  void SetMaxWidth(float value);
  float MinHeight() const;
  void SetMinHeight(float value);
  float MinWidth() const;
  void SetMinWidth(float value);
  float NoiseSpread() const;
  void SetNoiseSpread(float value);

  // Puts the prototype at the index of the terrain's array and stores the array back.
  static void Refresh(VornEngine::Terrain* terrain, int index, const VornEngine::DetailPrototype& prototype);

  // ---- Operations (what the buttons and the property editors call) ----
  void CreateDetail();
  void RemoveSelectedDetail();
  void BeginRecordDetailProperties();
  void EndRecordDetailProperties();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnFirstFrame() override;
  struct State {
    std::vector<std::shared_ptr<VornEngine::DetailPrototype>> prototypes;
    std::vector<std::vector<int>> layers;
  };
  template <class T>
  T Get(T VornEngine::DetailPrototype::*field, T none) const;
  template <class T>
  void Set(T VornEngine::DetailPrototype::*field, T value);
  State ReadState() const;
  void RecordState(State before);
  void FillList();
  void UpdateVisualState();

  VornEngine::Ref<VornEngine::Terrain> m_terrain;
  VornEngine::Ref<VornEngine::TerrainData> m_terrainData;
  VornEngine::DetailPrototype m_initial;
  VornEngine::Connection m_selectionChanged;
  VornEngine::Connection m_itemDataBinding;
};

}  // namespace Arbelt::QvTerrain
