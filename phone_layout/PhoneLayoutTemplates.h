#pragma once
// Builds the phone layout's scene data in code. Child names:
//
//   phone   "Phone" (MobileLayoutInit with the shell's Scene window content and the header and footer bars below,
//           MobileSceneWindowInit with its layer, MobileHierarchyWindowInit and MobileProjectWindowInit with
//           copies of the windows' own row templates, MobileAnimationWindowInit, LowMemoryTrigger,
//           MobileMainMenuDefinition, MobileContextMenu); inactive, so the caller may change the scene data before the extensions
//           start
//   header  "Header" (Image, LayoutElement of the bar's height, a row of cells; MobileHeaderViewModel,
//           MobileHeaderView bound two-way to IsCreating) > "Menu", "Create" (toggles of IsMainMenuOpened and
//           IsCreating), "Delete", "Undo", "Redo", "Save" (buttons enabled by CanDelete ... CanSave), "Play" (toggle
//           of IsPlaying)
//   footer  "Footer" (the same row; MobileFooterViewModel) > "Move", "Rotate", "Scale", "Rect", "PivotMode",
//           "PivotRotation", "SelectionMode", "Inspector" (toggles of the footer's properties; the last enabled by
//           CanOpenInspector)
//   cell    a button or toggle over its background ("On", the chosen colour, for a toggle) > "Icon" or "Label"
//   layer   "MobileLayer" (stretched over the Scene window's view; takes no rays; MobileCreatorTrigger,
//           MobileContextPanelPositionUpdater) > "Tooltip" (the create-mode hint along the top edge, hidden until
//           create mode is on), "ContextPanel" (a fixed size from its lower-left corner; CanvasGroup,
//           MobileContextPanelViewModel, MobileContextPanel with "Commands" as its object section) >
//           "Components" (a horizontal VirtualizingListBox bound to Components; each row's "ItemPresenter" a toggle opening "MobileComponent" bound to the entry, with a
//           "Name" Text bound to the entry's Name), "Commands" (a row of cells) > "Name" (a Text bound to
//           GameObjectName), "GameObject", "AddComponent" (toggles opening "MobileGameObject" and
//           "MobileAddComponent" as drop-downs under themselves, MobileContextPanelToggle)
//   creator "MobileCreator" (RuntimeWindow, MobileCreatorViewModel, MobileCreatorView, its binding) >
//           "Background", "Filter" (InputField bound to FilterText), "Tree" (VirtualizingTreeView bound to the
//           view model's tree)
//   add     "MobileAddComponent" (RuntimeWindow, MobileAddComponentViewModel, MobileAddComponentView, its binding)
//           > "Background", "Filter", "Tree" as in the creator
//   pane    "MobileComponent" (RuntimeWindow, Binding::Template of MobileComponentViewModel) > "Background",
//           "Pane" (MobileComponentView, bound to the entry's Components) > "Header" (inactive until an editor is
//           built: "IconBox" > "Icon", "Name", "Reset", "Remove", "Pin"), "Editors" (the component editor's panel)
//   object  "MobileGameObject" (RuntimeWindow, MobileGameObjectViewModel, MobileGameObjectView bound two-way to
//           SelectedGameObjects) > "Background", "Rows" (a column along the top edge, as high as its rows) > "Header" > "IsActive" (BoolEditor), "Name" (InputField bound
//           two-way to Name on end of edit); "Layers" (OptionsEditor); "Groups" > "Group", "GroupLocal", "Ungroup";
//           "Template" > "CreatePrefab" (buttons of the commands, enabled by their Can… properties)
//   menu    "MobileMainMenu" / "MobileContextMenu" (RuntimeWindow, MobileMenuViewModel, MobileMenuView, its
//           binding) > "Background", "Close" (Button bound to OnClose, top right), "Tree" (VirtualizingTreeView bound to the view model's tree; its rows carry an
//           "Icon" between the expander and the text)

#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

class PhoneLayoutTemplates {
 public:
  PhoneLayoutTemplates() = delete;
  // The header's and the footer's height, a fingertip.
  static constexpr float kBarHeight = 44.0f;
  // A context panel entry: its word and a fingertip's margin.
  static constexpr float kPanelCellWidth = 120.0f;

  // The phone extensions at the scene's root, inactive: activate them beside the editor object.
  static VornEngine::SceneObject* CreatePhoneExtensions();
  static VornEngine::SceneObject* CreateHeaderBar();
  static VornEngine::SceneObject* CreateFooterBar();
  static VornEngine::SceneObject* CreateContextPanel();
  static VornEngine::SceneObject* CreateCreatorContent();
  static VornEngine::SceneObject* CreateAddComponentContent();
  static VornEngine::SceneObject* CreateComponentContent();
  static VornEngine::SceneObject* CreateGameObjectContent();
  // The main menu's and the context menu's popup content.
  static VornEngine::SceneObject* CreateMenuContent(const char* name);
};

}  // namespace Arbelt::DaRevadi
