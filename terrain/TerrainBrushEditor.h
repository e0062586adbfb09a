#pragma once
// The brush panel of the terrain window: the list of brush shapes with a preview of the chosen one, the size and
// opacity sliders, and the buttons that make a shape from scene objects (the create mode), add one from a texture
// or delete a user shape. The paint panels follow it through its events. The selected row is kept in the settings,
// shared by every brush panel; the shapes belong to the scene's TerrainBrushSource. Main thread only.

#include <string>

#include "core/InterfaceRef.h"
#include "inspector/ICustomSelectionComponent.h"
#include "inspector/RangeEditor.h"
#include "inspector/RangeIntEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "terrain/TerrainEvent.h"
#include "terrain/TerrainToolServices.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::QvTerrain {

class TerrainBrushSource;
class TerrainEditor;

class TerrainBrushEditor : public VornEngine::ScriptBehaviour {
 public:
  static constexpr const char* kSelectedBrushKey = "Arbelt.QvTerrain.TerrainBrushEditor";

  TerrainEvent<> SelectedBrushChanged;
  // After BrushSize or BrushOpacity changed, and once as each slider is bound.
  TerrainEvent<> BrushParamsChanged;
  TerrainEvent<> BrushCreated;
  TerrainEvent<> BrushDestroying;
  TerrainEvent<> BrushDestroyed;

  // ---- Template fields (any entry but the panels may be unset) ----
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_brushesList;
  VornEngine::Ref<VornEngine::UI::Image> m_brushPreview;
  VornEngine::Ref<DaRevadi::RangeEditor> m_brushSizeEditor;
  VornEngine::Ref<DaRevadi::RangeIntEditor> m_opacityEditor;
  VornEngine::Ref<VornEngine::SceneObject> m_buttonsPanel;
  VornEngine::Ref<VornEngine::UI::Button> m_beginCreateButton;
  VornEngine::Ref<VornEngine::SceneObject> m_createBrushEditor;
  VornEngine::Ref<VornEngine::UI::Button> m_createButton;
  VornEngine::Ref<VornEngine::UI::Button> m_cancelCreateButton;
  VornEngine::Ref<VornEngine::UI::Button> m_addButton;
  VornEngine::Ref<VornEngine::UI::Button> m_deleteButton;
  std::string m_selectTextureWindow = "SelectObject";

  // ---- State ----
  // World units (the cursor's size; the brush's radius is half of it). Setting the current value does nothing.
  float BrushSize() const { return m_brushSize; }
  void SetBrushSize(float size);
  // Percent. Setting the current value does nothing.
  int BrushOpacity() const { return m_brushOpacity; }
  void SetBrushOpacity(int opacity);
  VornEngine::Sprite* SelectedBrush() const;
  // The stored row, 0 when none is stored.
  static int SelectedBrushIndex();
  static void SetSelectedBrushIndex(int index);
  bool IsBuiltInBrush() const;
  TerrainBrushSource* Source() const { return m_source.Get(); }

  // ---- Operations (what the buttons call) ----
  // Enters the create mode: only with terrain data in the window and the create-mode panel.
  void BeginCreateBrush();
  // A shape of the custom selection's objects seen from above, then the create mode ends.
  void CreateBrushFromSelection();
  // Leaves the create mode and switches the brush cursor back on.
  void EndCreateBrush();
  // Opens the texture picker; OK with a texture makes a shape of it.
  void AddBrush();
  // Deletes the selected shape when it is a user one, then selects the first row.
  void DeleteSelectedBrush();
  // A new user shape of the texture's alpha, white, with a clear one-pixel border; selected. The texture stays the
  // caller's. A texture without a CPU copy is refused with a warning (null).
  VornEngine::Sprite* CreateBrush(const VornEngine::Texture2D* texture);

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  bool InCreateMode() const;
  // Hides the create-mode panel and gives the controls back; the cursor is not touched.
  void LeaveCreateMode();
  void SetProjectorActive(bool active) const;
  void UpdateButtons();
  void OnSelectionChanged();

  float m_brushSize = 2.5f;
  int m_brushOpacity = 10;
  bool m_buttonsOutdated = false;
  VornEngine::Ref<TerrainBrushSource> m_source;
  VornEngine::Ref<TerrainEditor> m_terrainEditor;
  QvCommon::InterfaceRef<DaRevadi::ICustomSelectionComponent> m_customSelection;
  QvCommon::InterfaceRef<ITerrainCutoutMaskRenderer> m_terrainCutoutRenderer;
  VornEngine::Connection m_editorSelectionChanged;
  VornEngine::Connection m_listSelectionChanged;
  VornEngine::Connection m_itemDataBinding;
};

}  // namespace Arbelt::QvTerrain
