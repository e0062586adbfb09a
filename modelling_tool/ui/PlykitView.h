#pragma once
// The modelling tool's editor window. Its faces, chosen by the mode selector: the tree of modelling commands for the
// tool's mode (commands that may not run stay listed, dimmed), the UV editor, the palette window and the smoothing
// groups editor. It also converts selected plain meshes into editable meshes and back, with undo, and places a
// modelling toolbar into every scene window.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ILocalization.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/ToolCmd.h"
#include "inspector/EnumEditor.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "modelling_tool/ui/PlykitToolbar.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/graphics/Mesh.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DeDudaziv {

class PlykitView : public QvCommon::RuntimeWindow {
 public:
  enum class UIModes { Mesh_Editing = 0, UV_Editing = 1, Materials_Editing = 2, Smooth_Groups = 3 };

  // The undo target of a conversion: the objects to convert, and the shared mesh that every object with a mesh
  // filter in their hierarchies (inactive ones included) had when it was made.
  class Plykitizer {
   public:
    explicit Plykitizer(const std::vector<VornEngine::SceneObject*>& objects);
    // Editable meshes on every editable object's mesh filter that has none.
    void Plykitize();
    // The remembered meshes back on the objects that still exist, their editable meshes destroyed at once.
    void Unplykitize();

   private:
    std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_objects;
    std::vector<std::pair<VornEngine::Ref<VornEngine::SceneObject>, VornEngine::Ref<VornEngine::Mesh>>> m_meshes;
  };

  // The window's scene data.
  struct Parts {
    UIControls::VirtualizingTreeView* commandsList = nullptr;
    VornEngine::Transform* customToolsPanel = nullptr;
    VornEngine::SceneObject* uvEditor = nullptr;
    VornEngine::SceneObject* materialPaletteEditor = nullptr;
    VornEngine::SceneObject* smoothGroupEditor = nullptr;
    DaRevadi::EnumEditor* modeSelector = nullptr;
    bool useSceneViewToolbar = true;
    // A template placed into every scene window.
    PlykitToolbar* sceneViewToolbarPrefab = nullptr;
    bool useToolbar = false;
    PlykitToolbar* toolbar = nullptr;
  };

  PlykitView() = default;
  // A copy takes the scene data only.
  PlykitView& operator=(const PlykitView& other);
  // Set before the window is created.
  void SetParts(const Parts& parts);

  // ---- Interface ----
  UIModes UIMode() const { return m_uiMode; }
  // A different value shows its face only.
  void SetUIMode(UIModes value);
  // Converts the editor selection (bound to a control).
  void Plykitize();
  void Unplykitize();

  // ---- Reading (for the panels and tests) ----
  const QvCommon::ToolCmdList& Commands() const { return m_commands; }
  bool CanPlykitize() const { return m_canPlykitize; }
  bool CanUnplykitize() const { return m_canUnplykitize; }
  bool IsPlykitMeshSelected() const { return m_isPlykitMeshSelected; }

 protected:
  void AwakeOverride() override;
  // A disabled window skips the tool's notices and catches up when enabled again: a window torn down together with
  // the tool must not build rows into its own dying subtree.
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

 private:
  // ---- Commands ----
  void BuildCommands();
  QvCommon::ToolCmdList CommonCommands();
  QvCommon::ToolCmdList ModeCommands(PlykitToolMode mode);
  void RebuildCommandsList();
  void UpdateFlags();
  void UpdateFlagsAndRows();
  VornEngine::Routine UpdateFlagsAtEndOfFrame();
  static void UpdateAllViews();

  // ---- Tree events ----
  void OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
  void OnItemExpanding(UIControls::VirtualizingItemExpandingArgs& args);
  void OnItemCollapsed(UIControls::VirtualizingItemCollapsedArgs& args);
  void OnItemClick(UIControls::ItemArgs& args);
  void OnItemBeginDrag(UIControls::ItemArgs& args);
  void OnItemDrag(UIControls::ItemArgs& args);
  void OnItemEndDrag(UIControls::ItemArgs& args);
  void OnItemDrop(UIControls::ItemDropArgs& args);
  void OnItemDragEnter(UIControls::ItemDropCancelArgs& args);
  void OnItemDragExit();

  // ---- Tool and windows ----
  void OnModeChanged();
  void OnCustomToolChanged();
  void OnUndoStateChanged();
  void CreateSceneViewToolbars();
  void CreateSceneViewToolbar(VornEngine::Transform* window);
  static void DestroySceneViewToolbar(VornEngine::Transform* window);
  void ShowFace();

  VornEngine::Ref<UIControls::VirtualizingTreeView> m_commandsList;
  VornEngine::Ref<VornEngine::Transform> m_customToolsPanel;
  VornEngine::Ref<VornEngine::SceneObject> m_uvEditor;
  VornEngine::Ref<VornEngine::SceneObject> m_materialPaletteEditor;
  VornEngine::Ref<VornEngine::SceneObject> m_smoothGroupEditor;
  VornEngine::Ref<DaRevadi::EnumEditor> m_modeSelector;
  bool m_useSceneViewToolbar = true;
  VornEngine::Ref<PlykitToolbar> m_sceneViewToolbarPrefab;
  bool m_useToolbar = false;
  VornEngine::Ref<PlykitToolbar> m_toolbar;
  QvCommon::ToolCmdList m_commands;
  QvCommon::InterfaceRef<IPlykitTool> m_plykitTool;
  bool m_canPlykitize = false;
  bool m_canUnplykitize = false;
  bool m_isPlykitMeshSelected = false;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  std::set<std::string> m_isExpanded;
  UIModes m_uiMode = UIModes::Mesh_Editing;

  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  bool m_isEnabled = false;
  std::vector<VornEngine::ScopedConnection> m_connections;
  VornEngine::ScopedConnection m_itemCollapsed;
};

}  // namespace Arbelt::DeDudaziv
