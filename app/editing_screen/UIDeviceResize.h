#pragma once
// Fits the editing screen's canvas to the device and its orientation: the reference resolution once for a phone
// or a tablet, and the places of the tool panel, statistics line, mini menu, paint and sculpt parameter panels,
// on-screen hold button and toast strip whenever the screen size changes. The workspace manager places the hold
// button and the toast again after each workspace switch, since they also depend on the workspace.
//
// Positions are anchored positions in canvas units. A missing rectangle is passed over.

#include <string>
#include <vector>

#include "app/editing_screen/GrownDialog.h"
#include "app/editing_screen/GrownMenu.h"
#include "app/editing_screen/GrownStrip.h"
#include "app/editing_screen/ScreenLayout.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tavrin {

class UIDeviceResize : public VornEngine::ScriptBehaviour {
 public:
  // ---- Class-wide ----
  static inline VornEngine::Ref<UIDeviceResize> Instance;
  // True only in a frame whose step found a new screen size.
  static inline bool ResolutionChangedThisFrame = false;

  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::UI::RectTransform> PlykitTools;
  VornEngine::Ref<VornEngine::UI::RectTransform> Stats;
  VornEngine::Ref<VornEngine::UI::RectTransform> MiniMenu;
  // The touch library's on-screen hold button.
  VornEngine::Ref<VornEngine::UI::RectTransform> TapwellButton;
  VornEngine::Ref<VornEngine::UI::RectTransform> Toast;
  VornEngine::Ref<VornEngine::UI::CanvasScaler> scaler;
  VornEngine::Ref<VornEngine::UI::RectTransform> PaintParams;
  VornEngine::Ref<VornEngine::UI::RectTransform> SculptParams;
  // The top bar (its groups "TopButtons" and "TopRight"), laid out again wherever its labels must grow to be read,
  // and what hangs under it: the settings menu and the scene list.
  VornEngine::Ref<VornEngine::UI::RectTransform> TopBar;
  VornEngine::Ref<VornEngine::UI::RectTransform> SettingsMenu;
  VornEngine::Ref<VornEngine::UI::RectTransform> SceneViewMenu;

  // ---- State ----
  // The screen's width and height in pixels when last laid out; (0, 0) until the first step.
  VornEngine::Vector2 resolution;
  // The reference resolution of the device's layout, a phone's or a tablet's; the scaler's is made from it per screen.
  VornEngine::Vector2 deviceReference;
  // How much lower than `ScreenLayout::kTopBarHeight` the top bar's lower edge lies: 0 but where its grown labels
  // take it taller or onto more rows; whatever lies under the bar lies this much lower.
  float topBarDrop = 0;
  // How much taller than built the scene window's bar stands where its grown labels take two lines (and the hold
  // button's room where it stands on the bar): whatever stands on the bar (the statistics line, the toolbar panels, the render menus, the scene list's lower edge) lies this
  // much higher.
  float sceneBarRise = 0;
  // Upright outside sculpting and painting, where even the taller bar is too wide to leave the hold button its place
  // beside it: the button stands on the bar's left end instead (its lower edge this high), and what stands on the bar
  // stands on the button too (`sceneBarRise` takes it in).
  bool holdOnSceneBar = false;
  float holdOnBarAt = 0;
  // How much wider than built the left column stands where its grown labels need: the UV editor's panel beside it in
  // landscape lies this much further right.
  float leftColumnGrowth = 0;
  // How far the top bar's two groups reach in from its ends (`ScreenLayout::TopBarFit`): the mode bar lies between
  // them where it fits.
  VornEngine::Vector2 topBarGroups{ScreenLayout::kTopLeftWidth, ScreenLayout::kTopRightWidth};

  // ---- Layouts ----
  void LaunchPortrait();
  void LaunchHorizontal();
  // The toast strip, and in portrait outside sculpting and painting the hold button too.
  void SetToastPosition();
  // The lower edge of the paint and sculpt parameter panels; their heights and horizontal offsets stay.
  void SetPaintSculptParamsHeight(bool isHorizontal);
  void SetTapwellButtonPosition(bool isHorizontal);
  // Landscape when the screen is at least as wide as it is high.
  void SetTapwellButtonPosition();
  // In portrait, and where the safe area at the scaler's reference is too narrow for the mode bar between the top
  // bar's groups.
  bool ModeBarUnderTopBar() const;
  // The top bar for the screen's labels and the workspace's shown buttons, and the menus that hang under it.
  void LayOutTopBar();
  // The mode bar, toast strip and mini menu under the top bar, as low as it reaches.
  void PlaceUnderTopBar();
  // The toolbars' grids of command buttons (Create, Select, Edit, UV, Materials), their cells and labels grown where
  // the top bar's labels grow (`ToolbarGrid`).
  void LayOutToolbars();
  // The side columns (tool toggles, selection tools) and the bottom toolbar, their controls grown with their labels
  // where the top bar's grow (`GrownBar`), and their panels as large as the controls.
  void LayOutBars();
  // The settings, camera and mini menus, their labels grown where the top bar's grow and the menus as much wider
  // (`GrownMenu`).
  void LayOutMenus();
  // The scene window's bar, its buttons grown with their labels where the top bar's grow: one line each where the
  // row fits between the hold button's places, else broken between words on a taller bar; and what stands on it.
  void LayOutSceneBar();
  // The sculpt and paint strips, their labels grown where the top bar's grow and their controls as much wider
  // (`GrownStrip`).
  void LayOutStrips();
  // The dialogs (message and number boxes, the long-task panel, rename, modifiers, the shape details), their labels
  // grown where the top bar's grow (`GrownDialog`), whenever the screen or what an open one shows changes.
  void LayOutDialogs();
  // The toast strip's message at the top bar's label size where that is larger than the message's as built, on up to
  // two lines across a strip as much wider (up to the safe area's width) and as high as two lines need.
  void LayOutToast();
  // The tool column down the right edge a margin below the middle, or lower where its top would reach the orientation
  // gizmo, which is as many pixels large on every screen.
  void KeepToolsClearOfGizmo();
  // Held sideways, the UV editor's panel beside the left column, vertically centred but no lower than clears the scene
  // bar's top and no higher than the top bar and the mode bar under it allow; drawn smaller than built (a tablet draws
  // it larger) where the room between them is less.
  void KeepUvPanelClearOfSceneBar();
  // The statistics line, the render menus and effect list at the scene bar's top, the scene list's lower edge on it.
  void StandOnSceneBar();

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  // The shown labels of the top bar, the side columns and the bottom toolbar when they were last laid out: a workspace
  // switch or a control that renames itself changes them.
  std::string TopBarShown() const;
  // How far under the safe area's top the mini menu hangs, under the top bar.
  float MiniMenuTop() const;
  // The hold button's place upright outside sculpting and painting: beside the scene bar, or on it.
  VornEngine::Vector2 PortraitHoldPlace() const;
  // Whether the canvas's units were made a finger's size (`ScreenLayout::FingerSized`): the smallest phones.
  bool FingerSized() const;
  // Held sideways, how high the sculpt and paint strips stand over the safe area's lower edge, the scene bar on them:
  // closer to it on a finger-sized screen, which leaves the middle of the screen free.
  float StripLowerEdge() const;
  // The orientation gizmo's size in canvas units (none before there is one), and how far under the safe area's top
  // its foot lies, a margin included: where the tool column may start.
  VornEngine::Vector2 GizmoSize() const;
  float GizmoClear() const;
  // How high the scene window's bar reaches over the safe area's lower edge (with the hold button standing on it).
  float SceneBarTop() const;
  // On a finger-sized screen, the tool column two toggles a row where one a row is too tall for the room between the
  // gizmo and the scene window's bar (labelled where two labelled cells keep clear of the scene bar, else their icons
  // alone); one a row, packed as built, elsewhere.
  void SplitToolColumn();
  bool m_toolsSplit = false;
  // The safe area's size in canvas units; 0 before the first layout.
  VornEngine::Vector2 SafeSize() const;
  float SafeWidth() const;
  // The scene window's bar, when the screen has one, and how wide its shown buttons run, centred on it.
  VornEngine::SceneObject* SceneBar() const;
  float SceneBarButtonsWidth() const;
  // The scrolling view the settings menu hangs in under the top bar, when it has one.
  VornEngine::UI::RectTransform* SettingsView() const;
  // The settings menu's width in one column, where it stands in two.
  float m_settingsColumn = ScreenLayout::kMenuWidth;
  // The settings menu's snapping switches, each in a row of its own where two columns leave them too narrow side by
  // side.
  GrownMenu::RowsSplit m_settingsSplit;
  std::string m_topBarShown;
  // The dialogs, kept as built when first seen, and the labels the open ones showed when last laid out.
  std::vector<VornEngine::SceneObject*> Dialogs() const;
  std::string DialogsShown() const;
  std::vector<GrownDialog> m_dialogs;
  // The sculpt and paint strips, kept as built when first seen.
  std::vector<GrownStrip> m_strips;
  std::string m_dialogsShown;
  // The workspace manager's toolbar grids, and how many buttons they showed when last laid out: the controller fills
  // them after the first layout, and shows other buttons in each mode.
  std::vector<VornEngine::UI::RectTransform*> ToolbarGrids() const;
  int ToolbarCells() const;
  int m_toolbarCells = 0;
  // Whether the side columns and the bottom toolbar, the menus, and the scene window's bar, were last laid out grown.
  bool m_barsGrown = false;
  bool m_menusGrown = false;
  bool m_sceneBarGrown = false;
  bool m_toastGrown = false;
  // The UV editor's panel's scale as built (a tablet draws it larger); 0 until first seen.
  float m_uvPanelScale = 0;
  struct BuiltText {
    int font = 0, least = 0, most = 0;
    VornEngine::UI::Text::HorizontalWrapMode overflow{};
  };
  BuiltText m_toastBuilt;
};

}  // namespace Tavrin
