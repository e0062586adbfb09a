#pragma once
// The terrain window's content: a row of tabs (Paint, Area, Grid, Settings; the Empty page when none is on), each
// showing its page, the Paint page's selector of eight paint tools with one panel per tool, the edited terrain and
// the brush cursor. The shown tab is also the editor's custom tool, both ways: a tab sets it, another tool switches
// every tab off. The brush cursor is on exactly while the Paint tab is on for a terrain, and then (and on the Area
// and Settings tabs) a tap on the edited terrain in a scene window keeps the selection. Main thread only.

#include <vector>

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/terrain/Terrain.h"
#include "platform/ui/Toggle.h"
#include "terrain/TerrainEvent.h"
#include "terrain/TerrainProjector.h"
#include "terrain/TerrainSelectionGuard.h"

namespace Arbelt::QvCommon {
class IQvE;
class IWindowManager;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DaRevadi {
class EnumEditor;
}  // namespace Arbelt::DaRevadi

namespace Arbelt::QvTerrain {

class TerrainEditor : public VornEngine::ScriptBehaviour {
 public:
  // Stored in the settings and in the custom tool: the values are fixed.
  enum class EditorType { Empty = 0, Paint = 1, Area = 2, Grid = 3, Settings = 4 };
  enum class PaintTool {
    Raise_Or_Lower_Terrain = 0,
    Paint_Texture = 1,
    Stamp_Terrain = 2,
    Set_Height = 3,
    Smooth_Height = 4,
    Paint_Holes = 5,
    Paint_Details = 6,
    Paint_Trees = 7,
  };
  static constexpr const char* kSelectedPaintToolKey = "TerrainEditor.SelectedPaintTool";

  TerrainEditor() = default;
  // A copy of a template takes the template fields only.
  TerrainEditor& operator=(const TerrainEditor& other);

  // Raised after Terrain changed.
  TerrainEvent<> TerrainChanged;

  // ---- Template fields (any entry may be unset) ----
  // Indexed by EditorType; index 0 may stay unset.
  std::vector<VornEngine::Ref<VornEngine::UI::Toggle>> m_toggles;
  // Indexed by EditorType; index 0 is the Empty page.
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_editors;
  VornEngine::Ref<DaRevadi::EnumEditor> m_paintToolSelector;
  // Indexed by PaintTool; exactly one is active.
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_paintTools;

  // ---- State ----
  // Setting the same terrain does nothing.
  VornEngine::Terrain* Terrain() const { return m_terrain.Get(); }
  void SetTerrain(VornEngine::Terrain* terrain);
  TerrainProjectorBase* Projector() const { return m_projector.Get(); }
  void SetProjector(TerrainProjectorBase* projector) { m_projector = projector; }
  // A new value shows its panel and is kept under kSelectedPaintToolKey.
  PaintTool SelectedPaintTool() const { return m_selectedPaintTool; }
  void SetSelectedPaintTool(PaintTool tool);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  VornEngine::UI::Toggle* Toggle(EditorType type) const;
  VornEngine::SceneObject* Page(EditorType type) const;
  void OnToggleValueChanged(EditorType type, bool value);
  void OnEditorToolChanging(const Reflection::Value& custom);
  // The brush cursor is on exactly for the Paint type with a terrain and the Paint tab on.
  void ApplyProjectorRule(EditorType type);
  // Hides every panel before it shows the selected one: a panel lets go of the brush before the next takes it.
  void UpdatePaintToolPanels();
  // The highest tab from Paint up that is on, else Empty.
  EditorType ShownType() const;
  // Nudges the content's width for two frames so the layout rebuilds the page just shown.
  VornEngine::Routine RefreshLayout();
  bool ShouldKeepSelection() const;

  VornEngine::Ref<VornEngine::Terrain> m_terrain;
  VornEngine::Ref<TerrainProjectorBase> m_projector;
  PaintTool m_selectedPaintTool = PaintTool::Raise_Or_Lower_Terrain;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  TerrainSelectionGuard m_guard;
  VornEngine::ScopedConnection m_toolChanging;
  VornEngine::ScopedConnection m_windowCreated;
  VornEngine::ScopedConnection m_afterLayout;
};

}  // namespace Arbelt::QvTerrain
