#pragma once
// The list of a terrain's texture layers under the texture paint tool: add a layer from a picked texture, replace the
// selected layer's texture, remove it, and edit its tile size and offset. Each change is one undo step. While
// enabled the editor is registered in IOC as "TerrainLayerEditor", so that the steps of additions and removals
// refresh its list. Main thread only.

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "platform/ui/Button.h"
#include "inspector/Vector2Editor.h"
#include "terrain/TerrainEvent.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::QvTerrain {

class TerrainLayerEditor : public VornEngine::ScriptBehaviour {
 public:
  static constexpr const char* kRegisteredName = "TerrainLayerEditor";

  TerrainEvent<> SelectedLayerChanged;

  // ---- Template fields (any entry may be unset) ----
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_layersList;
  VornEngine::Ref<VornEngine::UI::Button> m_createLayer;
  VornEngine::Ref<VornEngine::UI::Button> m_replaceLayer;
  VornEngine::Ref<VornEngine::UI::Button> m_removeLayer;
  VornEngine::Ref<VornEngine::SceneObject> m_tileEditorGroup;
  VornEngine::Ref<DaRevadi::Vector2Editor> m_tileSizeEditor;
  VornEngine::Ref<DaRevadi::Vector2Editor> m_tileOffsetEditor;

  // ---- State ----
  VornEngine::Terrain* Terrain() const { return m_terrain.Get(); }
  void SetTerrain(VornEngine::Terrain* terrain);
  VornEngine::TerrainData* TerrainData() const { return m_terrainData.Get(); }
  // The same data does nothing; other data refills the list.
  void SetTerrainData(VornEngine::TerrainData* data);
  VornEngine::TerrainLayer* SelectedLayer() const;
  void SetSelectedLayer(VornEngine::TerrainLayer* layer);
  // (0, 0) with nothing selected, and setting then does nothing.
  VornEngine::Vector2 TileSize() const;
  void SetTileSize(const VornEngine::Vector2& size);
  VornEngine::Vector2 TileOffset() const;
  void SetTileOffset(const VornEngine::Vector2& offset);
  int DefaultSelectedIndex() const { return m_defaultSelectedIndex; }
  void SetDefaultSelectedIndex(int index) { m_defaultSelectedIndex = index; }
  const std::string& SelectTextureWindowName() const { return m_selectTextureWindow; }
  void SetSelectTextureWindowName(std::string name) { m_selectTextureWindow = std::move(name); }

  // Refills the list of the registered editor, keeping its selection when the selected layer is still there.
  static void UpdateLayersList(VornEngine::Terrain* terrain);

  // ---- Operations (what the buttons and the texture picker call) ----
  // Opens the texture picker; OK with a texture adds a layer (create) or replaces the selected layer's texture.
  void SelectTexture(bool create);
  void OnTextureSelected(VornEngine::Texture2D* texture, bool create);
  void RemoveSelectedLayer();
  // The tile editors' record hooks: one undo step per finished edit.
  void BeginRecordLayerProperties();
  void EndRecordLayerProperties();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnFirstFrame() override;
  struct State {
    std::vector<float> alphamaps;
    std::vector<VornEngine::Ref<VornEngine::TerrainLayer>> layers;
  };
  State ReadState() const;
  void RecordState(State before);
  void FillList(bool selectDefault);
  void UpdateVisualState();
  int SelectedIndex() const;

  VornEngine::Ref<VornEngine::Terrain> m_terrain;
  VornEngine::Ref<VornEngine::TerrainData> m_terrainData;
  int m_defaultSelectedIndex = 0;
  std::string m_selectTextureWindow = "SelectObject";
  VornEngine::Vector2 m_initialTileSize;
  VornEngine::Vector2 m_initialTileOffset;
  VornEngine::Connection m_selectionChanged;
  VornEngine::Connection m_itemDataBinding;
};

}  // namespace Arbelt::QvTerrain
