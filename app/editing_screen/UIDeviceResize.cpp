#include "app/editing_screen/UIDeviceResize.h"

#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/DeviceTypeChecker.h"
#include "platform/engine/Screen.h"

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
  if (resolution.x == screen.x && resolution.y == screen.y) {
    ResolutionChangedThisFrame = false;
    return;
  }
  resolution = screen;
  if (scaler) {
    scaler->SetReferenceResolution(ScreenLayout::ReadableReference(deviceReference, screen, VornEngine::Screen::Dpi()));
  }
  if (screen.x < screen.y) {
    LaunchPortrait();
  } else {
    LaunchHorizontal();
  }
  ResolutionChangedThisFrame = true;
}

// ---- Layouts ----

void UIDeviceResize::LaunchPortrait() {
  SetToastPosition();
  Place(PlykitTools, {0, -ScreenLayout::kModeBarTopPortrait});
  if (UIModalManager::GetMode() == UIModalManager::Sculpting) Place(Stats, {0, 95});
  Place(MiniMenu, {132, -250});
  SetPaintSculptParamsHeight(false);
  SetTapwellButtonPosition(false);
}

void UIDeviceResize::LaunchHorizontal() {
  SetToastPosition();
  Place(PlykitTools, {0, -(ModeBarUnderTopBar() ? ScreenLayout::kModeBarTopPortrait : ScreenLayout::kModeBarTopBeside)});
  Place(Stats, {0, 0});
  Place(MiniMenu, {132, -140});
  Place(TapwellButton, {125, 15});
  SetPaintSculptParamsHeight(true);
  SetTapwellButtonPosition(true);
}

void UIDeviceResize::SetToastPosition() {
  if (!SculptingOrPainting() && IsPortrait()) Place(TapwellButton, {15, 125});
  // Below the mode bar where it runs under the top bar (sculpting and painting show none).
  Place(Toast, {0, !SculptingOrPainting() && ModeBarUnderTopBar() ? -302.0f : -182.0f});
}

bool UIDeviceResize::ModeBarUnderTopBar() const {
  const Vector2 screen(static_cast<float>(VornEngine::Screen::Width()),
                       static_cast<float>(VornEngine::Screen::Height()));
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  if (canvasScaler == nullptr) return IsPortrait();
  return ScreenLayout::ModeBarUnderTopBar(screen, VornEngine::Screen::SafeArea().width,
                                          canvasScaler->ReferenceResolution());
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
