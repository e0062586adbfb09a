#pragma once
// Fits the editing screen's canvas to the device and its orientation: the reference resolution once for a phone
// or a tablet, and the places of the tool panel, statistics line, mini menu, paint and sculpt parameter panels,
// on-screen hold button and toast strip whenever the screen size changes. The workspace manager places the hold
// button and the toast again after each workspace switch, since they also depend on the workspace.
//
// Positions are anchored positions in canvas units. A missing rectangle is passed over.

#include <string>

#include "app/editing_screen/ScreenLayout.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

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

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  // The top bar's shown controls and their labels when it was last laid out: a workspace switch changes them.
  std::string TopBarShown() const;
  std::string m_topBarShown;
};

}  // namespace Tavrin
