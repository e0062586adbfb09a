#include "app/documents/StartScreenFit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "app/editing_screen/ScreenLayout.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Selectable.h"

namespace Tavrin {

namespace {

namespace UI = VornEngine::UI;
using VornEngine::Vector2;

// The tile's five buttons in two columns over the whole tile, where one column over its picture leaves them too low.
constexpr int kTileColumns = 2;
constexpr int kTileRows = 3;
// Between two tile buttons, and between a bar's grown controls and its edges.
constexpr float kGap = 8;
// Places closer than this are the same place.
constexpr float kSame = 0.5f;

UI::RectTransform* RectNamed(VornEngine::Transform& parent, const char* name) {
  VornEngine::Transform* found = parent.Find(name);
  return found ? found->SceneObject()->GetComponent<UI::RectTransform>() : nullptr;
}

UI::RectTransform& FitRectOf(VornEngine::Component& component) {
  return *component.SceneObject()->GetComponent<UI::RectTransform>();
}

// The interactable controls standing straight on the bar, right to left.
std::vector<UI::RectTransform*> BarControls(UI::RectTransform& bar) {
  std::vector<UI::RectTransform*> controls;
  for (int i = 0; i < bar.ChildCount(); ++i) {
    VornEngine::SceneObject* child = bar.GetChild(i)->SceneObject();
    if (child->GetComponent<UI::Selectable>() != nullptr) controls.push_back(child->GetComponent<UI::RectTransform>());
  }
  const auto right = [](const UI::RectTransform* r) { return r->LocalPosition().x + r->Rect().XMax(); };
  std::sort(controls.begin(), controls.end(), [&](auto* a, auto* b) { return right(a) > right(b); });
  return controls;
}

// A bar hung from the canvas's top, `below` units under it: where its controls are under a finger high, the bar grows
// to hold them so, as far in from its edges as built; each keeps its place but one under a finger wide, which grows
// leftwards from its right end, and one that its grown neighbour on the right pushes left. Returns the bar's height.
float GrowBar(UI::RectTransform& bar, float below, float finger) {
  const float height = bar.OffsetMax().y - bar.OffsetMin().y;
  const std::vector<UI::RectTransform*> controls = BarControls(bar);
  float inset = height;
  bool small = false;
  for (const UI::RectTransform* control : controls) {
    const VornEngine::Rect r = control->Rect();
    inset = std::min(inset, (height - r.height) / 2);
    small = small || r.height < finger || r.width < finger;
  }
  if (!small) return height;
  const float grown = std::max(height, finger + 2 * inset);
  bar.SetOffsetMin({bar.OffsetMin().x, -below - grown});
  bar.SetOffsetMax({bar.OffsetMax().x, -below});
  const float barWidth = bar.Rect().width;
  float limit = barWidth;  // where the next control's right end may lie at most
  for (UI::RectTransform* control : controls) {
    const VornEngine::Rect r = control->Rect();
    const float builtLeft = control->LocalPosition().x + r.XMin() - bar.Rect().XMin();
    const float builtRight = builtLeft + r.width;
    const float right = std::min(builtRight, limit);
    const float left = right - std::max(r.width, finger);
    control->SetAnchorMin({control->AnchorMin().x, 0});
    control->SetAnchorMax({control->AnchorMax().x, 1});
    control->SetOffsetMin({control->OffsetMin().x, inset});
    control->SetOffsetMax({control->OffsetMax().x, -inset});
    // A control that grows or moves keeps its place from the bar's right end, as wide as it grew; one that keeps its
    // built place keeps its built anchors too, so it still shares the bar with its neighbours as built when the
    // screen turns (a rounding difference pinned the sort list's width while the search field beside it stretched).
    if (std::abs(right - builtRight) > kSame || std::abs(left - builtLeft) > kSame) {
      control->SetAnchorMin({1, 0});
      control->SetAnchorMax({1, 1});
      control->SetOffsetMin({left - barWidth, inset});
      control->SetOffsetMax({right - barWidth, -inset});
    }
    limit = left - kGap;
  }
  return grown;
}

bool UnderDropdownList(const VornEngine::Transform& t) {
  for (const VornEngine::Transform* up = t.Parent(); up != nullptr; up = up->Parent()) {
    if (up->SceneObject()->GetComponent<UI::Dropdown>() != nullptr) return true;
  }
  return false;
}

// The tile's buttons (on its long press) two to a row over the whole tile, the tile as large as they need.
void GrowTile(VornEngine::SceneObject& tile, UI::GridLayoutGroup* grid, float finger) {
  auto& rect = *tile.GetComponent<UI::RectTransform>();
  UI::RectTransform* panel = RectNamed(rect, "ShareButtons");
  if (panel == nullptr || panel->ChildCount() == 0) return;
  float least = finger;
  for (int i = 0; i < panel->ChildCount(); ++i) {
    const VornEngine::Rect r = static_cast<UI::RectTransform*>(panel->GetChild(i))->Rect();
    least = std::min({least, r.width, r.height});
  }
  if (least >= finger) return;
  const Vector2 size{std::max(rect.SizeDelta().x, kTileColumns * (finger + kGap)),
                     std::max(rect.SizeDelta().y, kTileRows * (finger + kGap))};
  rect.SetSizeDelta(size);
  if (grid != nullptr) grid->SetCellSize(size);
  panel->SetAnchorMin({0, 0});
  panel->SetAnchorMax({1, 1});
  panel->SetOffsetMin({0, 0});
  panel->SetOffsetMax({0, 0});
  for (int i = 0; i < panel->ChildCount(); ++i) {
    auto* button = static_cast<UI::RectTransform*>(panel->GetChild(i));
    const float column = static_cast<float>(i % kTileColumns);
    const float row = static_cast<float>(i / kTileColumns);
    button->SetAnchorMin({column / kTileColumns, 1 - (row + 1) / kTileRows});
    button->SetAnchorMax({(column + 1) / kTileColumns, 1 - row / kTileRows});
    button->SetOffsetMin({kGap / 2, kGap / 2});
    button->SetOffsetMax({-kGap / 2, -kGap / 2});
  }
}

}  // namespace

float StartScreenFit::Finger(float pixelsPerUnit, float dpi) {
  return pixelsPerUnit > 0 ? ScreenLayout::kMinTouchMillimetres * dpi / 25.4f / pixelsPerUnit : 0;
}

void StartScreenFit::Grow(UI::RectTransform& control, float finger) {
  const VornEngine::Rect r = control.Rect();
  const Vector2 add{std::max(0.0f, finger - r.width) / 2, std::max(0.0f, finger - r.height) / 2};
  if (add.x <= 0 && add.y <= 0) return;
  Vector2 low = control.OffsetMin() - add;
  Vector2 high = control.OffsetMax() + add;
  // Back inside the parent: the grown rectangle's overhang on either side, taken off both offsets.
  if (const auto* parent = dynamic_cast<const UI::RectTransform*>(control.Parent())) {
    const VornEngine::Rect room = parent->Rect();
    const Vector2 anchorLow{room.width * control.AnchorMin().x, room.height * control.AnchorMin().y};
    const Vector2 anchorHigh{room.width * control.AnchorMax().x, room.height * control.AnchorMax().y};
    const Vector2 from = anchorLow + low;  // the grown corners, from the parent's lower left corner
    const Vector2 to = anchorHigh + high;
    const Vector2 shift{std::max(0.0f, -from.x) - std::max(0.0f, to.x - room.width),
                        std::max(0.0f, -from.y) - std::max(0.0f, to.y - room.height)};
    low += shift;
    high += shift;
  }
  control.SetOffsetMin(low);
  control.SetOffsetMax(high);
}

void StartScreenFit::Apply(UI::RectTransform& canvas, VornEngine::SceneObject& tileTemplate, float finger) {
  UI::RectTransform* title = RectNamed(canvas, "TitleBar");
  UI::RectTransform* toolbar = RectNamed(canvas, "Toolbar");
  UI::RectTransform* scroll = RectNamed(canvas, "DocumentScroll");
  if (title == nullptr || toolbar == nullptr || scroll == nullptr) return;
  const float titleHeight = GrowBar(*title, 0, finger);
  const float barsHeight = titleHeight + GrowBar(*toolbar, titleHeight, finger);
  scroll->SetOffsetMax({scroll->OffsetMax().x, -barsHeight});
  // A panel standing inside the screen (a message, the log) keeps its top under the grown bars, moved down and, where
  // it would then run past the screen's foot, shortened: laid over the bars it cut their labels in half.
  const float height = canvas.Rect().height;
  const float foot = height - barsHeight - kGap;
  for (int i = 0; i < canvas.ChildCount(); ++i) {
    auto* panel = canvas.GetChild(i)->SceneObject()->GetComponent<UI::RectTransform>();
    if (panel == nullptr || panel == title || panel == toolbar || panel == scroll || panel->AnchorMax().y >= 1) continue;
    const float top = panel->AnchorMax().y * height + panel->OffsetMax().y;
    const float bottom = panel->AnchorMin().y * height + panel->OffsetMin().y;
    if (top <= foot) continue;
    const float shift = top - foot;
    const float lowered = std::max(bottom - shift, std::min(bottom, kGap));
    panel->SetOffsetMax({panel->OffsetMax().x, panel->OffsetMax().y - shift});
    panel->SetOffsetMin({panel->OffsetMin().x, lowered - panel->AnchorMin().y * height});
  }
  auto grids = scroll->SceneObject()->GetComponentsInChildren<UI::GridLayoutGroup>(true);
  GrowTile(tileTemplate, grids.empty() ? nullptr : grids.front(), finger);
  for (UI::Dropdown* dropdown : canvas.SceneObject()->GetComponentsInChildren<UI::Dropdown>(true)) {
    ScreenLayout::SizeListRows(*dropdown, std::max(ScreenLayout::kMinTouchTarget, finger));
  }
  // The panels' buttons, each grown about its centre; those of the bars and the drop-downs' lists are laid out above.
  for (UI::Selectable* control : canvas.SceneObject()->GetComponentsInChildren<UI::Selectable>(true)) {
    const VornEngine::Transform* t = control->Transform();
    if (t->IsChildOf(title) || t->IsChildOf(toolbar) || t->IsChildOf(scroll) || UnderDropdownList(*t)) continue;
    Grow(FitRectOf(*control), finger);
  }
}

}  // namespace Tavrin
