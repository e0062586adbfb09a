#include "app/editing_screen/UIDeviceResize.h"

#include <cmath>
#include <utility>

#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/DeviceTypeChecker.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Text.h"

namespace Tavrin {

namespace {

using VornEngine::Vector2;
using Rect = VornEngine::Ref<VornEngine::UI::RectTransform>;

void Place(const Rect& rect, Vector2 position) {
  if (rect) rect->SetAnchoredPosition(position);
}

// The panel moves up or down as a whole: a strip keeps its height at either lower edge.
void SetLowerEdge(const Rect& rect, float offset) {
  if (!rect) return;
  const float height = rect->OffsetMax().y - rect->OffsetMin().y;
  rect->SetOffsetMin({rect->OffsetMin().x, offset});
  rect->SetOffsetMax({rect->OffsetMax().x, offset + height});
}

bool IsPortrait() { return VornEngine::Screen::Width() < VornEngine::Screen::Height(); }

// Sculpting and painting keep their own toolbars along the lower edge, so the hold button moves beside them.
bool SculptingOrPainting() {
  const int mode = UIModalManager::GetMode();
  return mode == UIModalManager::Sculpting || mode == UIModalManager::TexturePainting;
}

}  // namespace

// ---- Steps ----

void UIDeviceResize::OnFirstFrame() {
  const bool phone = Arbelt::QvCommon::DeviceTypeChecker::GetDeviceType() == Arbelt::QvCommon::ENUM_Device_Type::Phone;
  deviceReference = phone ? ScreenLayout::kPhoneReference : Vector2(3360, 1890);
  Instance = this;
  ResolutionChangedThisFrame = false;
  resolution = Vector2(0, 0);
}

void UIDeviceResize::OnUpdate() {
  const Vector2 screen(static_cast<float>(VornEngine::Screen::Width()),
                       static_cast<float>(VornEngine::Screen::Height()));
  const bool resized = resolution.x != screen.x || resolution.y != screen.y;
  std::string shown = TopBarShown();
  ResolutionChangedThisFrame = resized;
  if (!resized && shown == m_topBarShown) return;
  m_topBarShown = std::move(shown);
  if (resized) {
    resolution = screen;
    if (scaler) {
      scaler->SetReferenceResolution(
          ScreenLayout::ReadableReference(deviceReference, screen, VornEngine::Screen::Dpi()));
    }
  }
  const float drop = topBarDrop;
  LayOutTopBar();
  if (resized) {
    if (screen.x < screen.y) {
      LaunchPortrait();
    } else {
      LaunchHorizontal();
    }
  } else if (topBarDrop != drop) {
    PlaceUnderTopBar();
  }
}

std::string UIDeviceResize::TopBarShown() const {
  std::string shown;
  const VornEngine::UI::RectTransform* bar = TopBar.Get();
  if (bar == nullptr) return shown;
  for (const VornEngine::UI::Text* text : bar->SceneObject()->GetComponentsInChildren<VornEngine::UI::Text>()) {
    shown += text->GetText();
    shown += '\n';
  }
  return shown;
}

void UIDeviceResize::LayOutTopBar() {
  topBarDrop = 0;
  topBarGroups = {ScreenLayout::kTopLeftWidth, ScreenLayout::kTopRightWidth};
  VornEngine::UI::RectTransform* bar = TopBar.Get();
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  if (bar == nullptr || canvasScaler == nullptr) return;
  const Vector2 reference = canvasScaler->ReferenceResolution();
  const float scale = std::sqrt(resolution.x / reference.x * (resolution.y / reference.y));
  if (!(scale > 0)) return;
  const float labels = ScreenLayout::TopBarLabelSize(resolution, reference, VornEngine::Screen::Dpi());
  const float width = VornEngine::Screen::SafeArea().width / scale - 2 * ScreenLayout::kMargin;
  const ScreenLayout::TopBarFit fit = ScreenLayout::LayOutTopBar(*bar, labels, width);
  topBarDrop = fit.drop;
  topBarGroups = fit.groups;
  const float under = ScreenLayout::kTopBarHeight + topBarDrop;
  if (SettingsMenu) SettingsMenu->SetAnchoredPosition({SettingsMenu->AnchoredPosition().x, -under});
  if (SceneViewMenu) SceneViewMenu->SetOffsetMax({SceneViewMenu->OffsetMax().x, -under});
}

// ---- Layouts ----

void UIDeviceResize::LaunchPortrait() {
  PlaceUnderTopBar();
  if (UIModalManager::GetMode() == UIModalManager::Sculpting) Place(Stats, {0, 95});
  SetPaintSculptParamsHeight(false);
  SetTapwellButtonPosition(false);
}

void UIDeviceResize::LaunchHorizontal() {
  PlaceUnderTopBar();
  Place(Stats, {0, 0});
  Place(TapwellButton, {125, 15});
  SetPaintSculptParamsHeight(true);
  SetTapwellButtonPosition(true);
}

void UIDeviceResize::PlaceUnderTopBar() {
  SetToastPosition();
  if (ModeBarUnderTopBar()) {
    Place(PlykitTools, {0, -(ScreenLayout::kModeBarTopPortrait + topBarDrop)});
  } else {
    // Centred between the groups (its slot lies between them as built), as much lower as the taller row's middle.
    const float built = ScreenLayout::kTopLeftWidth - ScreenLayout::kTopRightWidth;
    Place(PlykitTools,
          {(topBarGroups.x - topBarGroups.y - built) / 2, -(ScreenLayout::kModeBarTopBeside + topBarDrop / 2)});
  }
  Place(MiniMenu, {132, -((IsPortrait() ? 250.0f : 140.0f) + topBarDrop)});
}

void UIDeviceResize::SetToastPosition() {
  if (!SculptingOrPainting() && IsPortrait()) Place(TapwellButton, {15, 125});
  // Below the mode bar where it runs under the top bar (sculpting and painting show none).
  Place(Toast, {0, (!SculptingOrPainting() && ModeBarUnderTopBar() ? -302.0f : -182.0f) - topBarDrop});
}

bool UIDeviceResize::ModeBarUnderTopBar() const {
  const Vector2 screen(static_cast<float>(VornEngine::Screen::Width()),
                       static_cast<float>(VornEngine::Screen::Height()));
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  if (canvasScaler == nullptr) return IsPortrait();
  return ScreenLayout::ModeBarUnderTopBar(screen, VornEngine::Screen::SafeArea().width,
                                          canvasScaler->ReferenceResolution(), topBarGroups);
}

void UIDeviceResize::SetPaintSculptParamsHeight(bool isHorizontal) {
  const float offset = isHorizontal ? 15.0f : 235.0f;
  SetLowerEdge(PaintParams, offset);
  SetLowerEdge(SculptParams, offset);
}

void UIDeviceResize::SetTapwellButtonPosition(bool isHorizontal) {
  if (SculptingOrPainting()) {
    Place(TapwellButton, isHorizontal ? Vector2(255, 15) : Vector2(30, 15));
  } else {
    Place(TapwellButton, isHorizontal ? Vector2(125, 15) : Vector2(15, 125));
  }
}

void UIDeviceResize::SetTapwellButtonPosition() { SetTapwellButtonPosition(!IsPortrait()); }

}  // namespace Tavrin
