#include "app/documents/MaterialFrameLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/documents/MaterialFramePlacement.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "platform/engine/Screen.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"

namespace Tavrin {

namespace {

namespace UI = VornEngine::UI;
using VornEngine::Rect;
using VornEngine::Vector2;

// Settling frames after a change: the bars around are laid out in the frame of the change or the next.
constexpr int kSettleFrames = 3;

Rect WorldRect(const UI::RectTransform& rect) {
  std::array<VornEngine::Vector3, 4> corners;
  rect.GetWorldCorners(corners);
  return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// The safe area the screen's views stand in, or the topmost rectangle above it.
const UI::RectTransform* Room(const VornEngine::Transform& from) {
  const UI::RectTransform* room = nullptr;
  for (const VornEngine::Transform* t = from.Parent(); t != nullptr; t = t->Parent()) {
    if (const auto* rect = t->SceneObject()->GetComponent<UI::RectTransform>()) room = rect;
    if (t->SceneObject()->Name() == "SafeArea") break;
  }
  return room;
}

}  // namespace

void MaterialFrameLayout::OnEnable() { m_settle = kSettleFrames; }

void MaterialFrameLayout::OnLateUpdate() {
  const Key key = CurrentKey();
  if (key != m_key) m_settle = kSettleFrames;
  if (m_settle == 0) return;
  --m_settle;
  LayOut();
  m_key = CurrentKey();
}

MaterialFrameLayout::Key MaterialFrameLayout::CurrentKey() const {
  const Rect safe = VornEngine::Screen::SafeArea();
  const UI::RectTransform* panel = Panel.Get();
  const UIDeviceResize* resize = UIDeviceResize::Instance.Get();
  return {static_cast<float>(VornEngine::Screen::Width()), static_cast<float>(VornEngine::Screen::Height()),
          safe.x, safe.y, safe.width, safe.height, Editing && Editing->ActiveSelf() ? 1.0f : 0.0f,
          panel ? panel->SizeDelta().x : 0, panel ? panel->SizeDelta().y : 0,
          panel ? panel->AnchoredPosition().x : 0, panel ? panel->AnchoredPosition().y : 0,
          panel ? panel->AnchorMax().x : 0, resize ? resize->topBarDrop : 0, resize ? resize->sceneBarRise : 0,
          resize ? resize->leftColumnGrowth : 0, panel ? panel->LossyScale().x : 0};
}

std::vector<Rect> MaterialFrameLayout::Controls(const UI::RectTransform& room, const VornEngine::Transform* skip) const {
  std::vector<Rect> controls;
  for (const UI::Selectable* control : room.SceneObject()->GetComponentsInChildren<UI::Selectable>()) {
    if (control->Transform()->IsChildOf(Transform()) || (skip && control->Transform()->IsChildOf(skip)) ||
        dynamic_cast<const UI::Scrollbar*>(control) != nullptr) {
      continue;
    }
    const Rect area = WorldRect(*static_cast<const UI::RectTransform*>(control->Transform()));
    if (area.width > 0.5f && area.height > 0.5f) controls.push_back(area);
  }
  return controls;
}

void MaterialFrameLayout::FitPanelToButtons(const UI::RectTransform& room) {
  UI::RectTransform* panel = Panel.Get();
  const auto* grid = panel ? panel->SceneObject()->GetComponentInChildren<UI::GridLayoutGroup>() : nullptr;
  if (grid == nullptr) return;
  int cells = 0;
  for (int i = 0; i < grid->Transform()->ChildCount(); ++i) {
    cells += grid->Transform()->GetChild(i)->SceneObject()->ActiveSelf() ? 1 : 0;
  }
  const Vector2 cell = grid->CellSize(), spacing = grid->Spacing();
  const float width = cells * cell.x + std::max(0, cells - 1) * spacing.x + ScreenLayout::kToolbarInset;
  const float height = cell.y + ScreenLayout::kToolbarInset;
  // Its lower edge stays where the screen's layout puts the panels, on the bottom toolbar; its left beside the left
  // column, however wide that grew, whose lowest buttons it would cover.
  const float bottom = panel->AnchoredPosition().y;
  const UIDeviceResize* resize = UIDeviceResize::Instance.Get();
  const float left = 2 * ScreenLayout::kMargin + ScreenLayout::kButton + (resize ? resize->leftColumnGrowth : 0);
  panel->SetAnchorMin({0, 0});
  panel->SetAnchorMax({0, 0});
  panel->SetPivot({0, 0});
  panel->SetSizeDelta({width, height});
  panel->SetAnchoredPosition({left, bottom});

  // Where that covers another control (a small phone's tool column of two toggles a row reaches that far left), it
  // goes down until it covers none, no lower than the room's margin.
  const float unit = panel->LossyScale().x;
  if (!(unit > 0)) return;
  const std::vector<Rect> others = Controls(room, panel);
  const Rect start = WorldRect(*panel);
  const float floor = WorldRect(room).y + ScreenLayout::kMargin * unit;
  const auto clear = [&](float y) {
    const Rect at(start.x, y, start.width, start.height);
    return std::none_of(others.begin(), others.end(), [&](const Rect& other) { return at.Overlaps(other); });
  };
  if (clear(start.y)) return;
  for (float y = start.y; y >= floor; y -= ScreenLayout::kMargin * unit) {
    if (!clear(y)) continue;
    panel->SetAnchoredPosition({left, bottom - (start.y - y) / unit});
    return;
  }
}

void MaterialFrameLayout::LayOut() {
  auto* frame = static_cast<UI::RectTransform*>(Transform());
  UI::RectTransform* panel = Panel.Get();
  UI::RectTransform* content = Content.Get();
  if (panel == nullptr || content == nullptr) return;
  const UI::RectTransform* room = Room(*Transform());
  if (room == nullptr) return;
  FitPanelToButtons(*room);
  const float unit = panel->LossyScale().x;
  if (!(unit > 0)) return;

  const std::vector<Rect> obstacles = Controls(*room);
  const float leastPixels = std::max(ScreenLayout::kMinLabelPixels,
                                     ScreenLayout::kMinLabelMillimetres * VornEngine::Screen::Dpi() / 25.4f);
  const float leastScale = leastPixels / (ScreenLayout::kLabelSize * unit);
  const Vector2 built{kWidth, Editing && Editing->ActiveSelf() ? kTallHeight : kShortHeight};
  const Rect roomArea = WorldRect(*room);
  const Rect inside(roomArea.x + ScreenLayout::kMargin * unit, roomArea.y + ScreenLayout::kMargin * unit,
                    roomArea.width - 2 * ScreenLayout::kMargin * unit, roomArea.height - 2 * ScreenLayout::kMargin * unit);
  const MaterialFramePlacement placement =
      PlaceMaterialFrame(inside, obstacles, built * unit, leastScale, ScreenLayout::kMargin * unit);
  if (!placement.found) return;

  // Against the panel's lower left corner, in the panel's units, at the chosen scale.
  const Rect panelArea = WorldRect(*panel);
  const float scale = placement.scale;
  frame->SetAnchorMin({0, 0});
  frame->SetAnchorMax({0, 0});
  frame->SetPivot({0, 0});
  frame->SetLocalScale({scale, scale, 1});
  frame->SetSizeDelta({placement.area.width / (unit * scale), placement.area.height / (unit * scale)});
  frame->SetAnchoredPosition({(placement.area.x - panelArea.x) / unit, (placement.area.y - panelArea.y) / unit});
  // The content keeps its built size; it scrolls only where the frame shows less of it.
  content->SetSizeDelta({built.x - 2 * kPadding, built.y - 2 * kPadding});
  if (UI::ScrollRect* scroll = Scroll.Get()) {
    scroll->SetHorizontal(!placement.whole);
    scroll->SetVertical(!placement.whole);
  }
  // Scrolled to the header's right end, where the add and delete buttons are, rather than the preview; at the top.
  // Where the frame is too narrow for both, the add button shows whole and the delete button scrolls into view.
  const float hidden = std::max(0.0f, content->SizeDelta().x - (frame->SizeDelta().x - 2 * kPadding));
  const float addLeft = content->SizeDelta().x - 2 * kHeaderButtonWidth - kSpacing;
  content->SetAnchoredPosition({placement.whole ? 0 : -std::min(hidden, addLeft), 0});
}

}  // namespace Tavrin
