#include "app/editing_screen/ScreenLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "app/editing_screen/ToolbarGrid.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"

namespace Tavrin {

namespace {

namespace UI = VornEngine::UI;

UI::RectTransform* Child(const VornEngine::Component& component, const char* name) {
  return static_cast<UI::RectTransform*>(component.Transform()->Find(name));
}

// The scroll bar's height under a strip's row; the row's controls stand above it.
constexpr float kStripBar = 12;

float Luminance(const VornEngine::Color& c) {
  const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// A picture that hides most of what lies behind it.
bool Covers(const UI::Graphic* graphic) {
  return graphic != nullptr && graphic->Enabled() && graphic->Color().a >= 0.5f &&
         dynamic_cast<const UI::Text*>(graphic) == nullptr;
}

bool Contains(const UI::Graphic& backing, const UI::Text& text) {
  std::array<VornEngine::Vector3, 4> b, t;
  static_cast<const UI::RectTransform*>(backing.Transform())->GetWorldCorners(b);
  static_cast<const UI::RectTransform*>(text.Transform())->GetWorldCorners(t);
  const float x = (t[0].x + t[2].x) / 2, y = (t[0].y + t[2].y) / 2;
  return x >= b[0].x && x <= b[2].x && y >= b[0].y && y <= b[2].y;
}

bool IsPlaceholder(const UI::Text& text) {
  const VornEngine::Transform* parent = text.Transform()->Parent();
  const auto* field = parent ? parent->SceneObject()->GetComponent<UI::InputField>() : nullptr;
  return field != nullptr && field->Placeholder() == &text;
}

}  // namespace

namespace {

// The canvas's pixels a unit for a device's reference on this screen: fitted to it, or as large as a readable label
// needs (never more than the phone's reference gives), or as a finger's touch target needs; and the last alone.
struct Scales {
  float fitted, readable, finger;
};

Scales ScalesFor(VornEngine::Vector2 device, VornEngine::Vector2 screen, float dpi) {
  const auto scaleFor = [screen](VornEngine::Vector2 reference) {
    return std::sqrt((screen.x / reference.x) * (screen.y / reference.y));
  };
  const float fitted = scaleFor(device);
  const float label = std::max(ScreenLayout::kMinLabelPixels, ScreenLayout::kMinLabelMillimetres * dpi / 25.4f) /
                      ScreenLayout::kMinLabelSize;
  return {fitted, std::min(label, scaleFor(ScreenLayout::kPhoneReference)),
          ScreenLayout::kMinTouchMillimetres * dpi / 25.4f / ScreenLayout::kMinTouchTarget};
}

}  // namespace

VornEngine::Vector2 ScreenLayout::ReadableReference(VornEngine::Vector2 device, VornEngine::Vector2 screen, float dpi) {
  const Scales scales = ScalesFor(device, screen, dpi);
  const float scale = std::max({scales.fitted, scales.readable, scales.finger});
  if (!(scales.fitted > 0) || !(scale > scales.fitted)) return device;
  return device * (scales.fitted / scale);
}

bool ScreenLayout::FingerSized(VornEngine::Vector2 device, VornEngine::Vector2 screen, float dpi) {
  const Scales scales = ScalesFor(device, screen, dpi);
  return scales.fitted > 0 && scales.finger > std::max(scales.fitted, scales.readable);
}

bool ScreenLayout::ModeBarUnderTopBar(VornEngine::Vector2 screen, float safeWidth, VornEngine::Vector2 reference,
                                      VornEngine::Vector2 groups, float modeBar) {
  if (screen.x < screen.y) return true;
  if (!(reference.x > 0) || !(reference.y > 0)) return false;
  const float scale = std::sqrt((screen.x / reference.x) * (screen.y / reference.y));
  const float beside = 2 * kMargin + groups.x + groups.y + modeBar;
  return scale > 0 && safeWidth / scale < beside;
}

float ScreenLayout::TopBarLabelSize(VornEngine::Vector2 screen, VornEngine::Vector2 reference, float dpi) {
  if (!(reference.x > 0) || !(reference.y > 0)) return kLabelSize;
  const float scale = std::sqrt((screen.x / reference.x) * (screen.y / reference.y));
  if (!(scale > 0)) return kLabelSize;
  const float pixels = std::max(kMinLabelPixels, kMinLabelMillimetres * dpi / 25.4f);
  // A hundredth of a unit spared, so the scale's rounding does not add a whole unit.
  return std::max(kLabelSize, std::ceil(pixels / scale - 0.01f));
}

std::vector<ScreenLayout::TopBarSpot> ScreenLayout::PlanTopBar(const std::vector<float>& left,
                                                               const std::vector<float>& right, float width,
                                                               float gap) {
  std::vector<TopBarSpot> spots;
  int row = 0;
  float x = 0;  // where the row's next button would start
  const auto flow = [&](float w) {
    if (x > 0 && x + w > width) {
      ++row;
      x = 0;
    }
    spots.push_back({x, row});
    x += w + gap;
  };
  for (const float w : left) flow(w);
  float rightWidth = 0;
  for (const float w : right) rightWidth += w + gap;
  rightWidth -= right.empty() ? 0 : gap;
  if (x > 0 && x + rightWidth > width) {
    ++row;
    x = 0;
  }
  // Wider than the bar: they wrap as the left group's do.
  if (rightWidth > width) {
    for (const float w : right) flow(w);
    return spots;
  }
  x = width - rightWidth;
  for (const float w : right) {
    spots.push_back({x, row});
    x += w + gap;
  }
  return spots;
}

namespace {

// The space kept on each side of a grown top bar label, and the least room its icon keeps above it (as large as the
// label's line where that is more).
constexpr float kBarLabelPad = 12;
constexpr float kBarIconRoom = 60;
// A grown label's band: its line, a little more than the font size.
constexpr float kBarLineHeight = 1.2f;

// What a top bar control was built as wide as (its layout element's preferred width), the touch target else.
float BuiltWidth(const UI::RectTransform& control) {
  const auto* element = control.SceneObject()->GetComponent<UI::LayoutElement>();
  return element && element->PreferredWidth() > 0 ? element->PreferredWidth() : ScreenLayout::kTopButtonWidth;
}

void SizeBarLabel(UI::Text& text, float size, bool shrinks) {
  const int units = static_cast<int>(size);
  text.SetFontSize(units);
  text.SetResizeTextMaxSize(units);
  text.SetResizeTextMinSize(shrinks ? static_cast<int>(ScreenLayout::kMinLabelSize) : units);
}

// Gives a control of the bar its labels' size and the label band under its icon; returns the width its labels need
// (0 for a control without one).
float StyleBarControl(UI::RectTransform& control, float labelSize, float band) {
  // At the built size a label still shrinks to fit its control; a grown one is the size it must be read at.
  const bool shrinks = labelSize <= ScreenLayout::kLabelSize;
  if (auto* dropdown = control.SceneObject()->GetComponent<UI::Dropdown>()) {
    // Its caption and rows shrink to fit as built, so a grown size is their largest too.
    for (UI::Text* text : control.SceneObject()->GetComponentsInChildren<UI::Text>(true)) {
      SizeBarLabel(*text, labelSize, shrinks);
    }
    if (UI::RectTransform* list = dropdown->Template()) {
      for (UI::Text* text : list->SceneObject()->GetComponentsInChildren<UI::Text>(true)) {
        SizeBarLabel(*text, labelSize, shrinks);
      }
      // As wide as the control and under it, unless narrowed below (and moved by the device layout).
      list->SetOffsetMin({0, list->OffsetMin().y});
      list->SetOffsetMax({0, list->OffsetMax().y});
    }
    UI::RectTransform* caption = Child(*dropdown, "Label");
    const UI::Text* text = caption ? caption->SceneObject()->GetComponent<UI::Text>() : nullptr;
    if (text == nullptr) return 0;
    float widest = 0;
    for (const auto& option : dropdown->Options()) widest = std::max(widest, text->PreferredWidthOf(option.Text()));
    return widest + caption->OffsetMin().x - caption->OffsetMax().x + kBarLabelPad;
  }
  auto* label = static_cast<UI::RectTransform*>(control.Find("Text"));
  UI::Text* text = label ? label->SceneObject()->GetComponent<UI::Text>() : nullptr;
  if (text == nullptr) return 0;
  label->SceneObject()->SetActive(true);
  SizeBarLabel(*text, labelSize, shrinks);
  text->SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Overflow);
  if (auto* icon = static_cast<UI::RectTransform*>(control.Find("Icon"))) {
    icon->SceneObject()->SetActive(true);
    label->SetSizeDelta({label->SizeDelta().x, band});
    icon->SetOffsetMin({icon->OffsetMin().x, band});
  }
  return text->GetText().empty() ? 0 : text->PreferredWidthOf(text->GetText()) + 2 * kBarLabelPad;
}

// One way the top bar gives up room where its labels would otherwise take it onto another row: a control whose icon
// says what it does alone (menu, undo, redo, settings, create, edit) shows it alone, a touch target wide; the
// workspace drop-down shows its current workspace only, its list as wide as its longest name.
// Last, a workspace button of several words breaks its label between them onto two lines in the whole control, and
// gives up its icon for the room.
struct Narrowing {
  enum class Kind { IconOnly, Caption, TwoLines };
  UI::RectTransform* control;
  float width;
  Kind kind;
};

std::vector<Narrowing> Narrowings(UI::RectTransform& left, UI::RectTransform& right) {
  std::vector<Narrowing> steps;
  const auto iconOnly = [&](VornEngine::Transform* control) {
    auto* rect = static_cast<UI::RectTransform*>(control);
    if (rect != nullptr && rect->SceneObject()->ActiveSelf() && rect->Find("Icon") != nullptr &&
        rect->Find("Text") != nullptr) {
      steps.push_back({rect, BuiltWidth(*rect), Narrowing::Kind::IconOnly});
    }
  };
  for (int i = 0; i < right.ChildCount(); ++i) iconOnly(right.GetChild(i));
  iconOnly(left.Find("MiniMenuButton"));
  if (auto* mode = static_cast<UI::RectTransform*>(left.Find("Mode"))) {
    auto* dropdown = mode->SceneObject()->GetComponent<UI::Dropdown>();
    UI::RectTransform* caption = dropdown ? Child(*dropdown, "Label") : nullptr;
    const UI::Text* text = caption ? caption->SceneObject()->GetComponent<UI::Text>() : nullptr;
    if (text != nullptr && mode->SceneObject()->ActiveSelf()) {
      const auto& options = dropdown->Options();
      const int at = dropdown->Value();
      const bool known = at >= 0 && at < static_cast<int>(options.size());
      const float need = known ? text->PreferredWidthOf(options[static_cast<std::size_t>(at)].Text()) +
                                     caption->OffsetMin().x - caption->OffsetMax().x + kBarLabelPad
                               : mode->SizeDelta().x;
      if (need < mode->SizeDelta().x) steps.push_back({mode, std::ceil(need), Narrowing::Kind::Caption});
    }
  }
  iconOnly(left.Find("CreateButton"));
  iconOnly(left.Find("ModifyButton"));
  for (int i = 0; i < left.ChildCount(); ++i) {
    auto* rect = static_cast<UI::RectTransform*>(left.GetChild(i));
    auto* label = rect->Find("Text");
    const UI::Text* text = label ? label->SceneObject()->GetComponent<UI::Text>() : nullptr;
    if (!rect->SceneObject()->ActiveSelf() || text == nullptr || rect->Find("Icon") == nullptr ||
        text->GetText().find(' ') == std::string::npos) {
      continue;
    }
    const float width = std::ceil(ToolbarGrid::WidestWord(*text, static_cast<float>(text->FontSize())) + 2 * kBarLabelPad);
    const bool taken = std::any_of(steps.begin(), steps.end(), [&](const Narrowing& n) { return n.control == rect; });
    if (!taken && width < rect->SizeDelta().x) steps.push_back({rect, std::max(BuiltWidth(*rect) / 2, width), Narrowing::Kind::TwoLines});
  }
  return steps;
}

void Narrow(const Narrowing& step) {
  UI::RectTransform& control = *step.control;
  switch (step.kind) {
    case Narrowing::Kind::Caption:
      if (UI::RectTransform* list = control.SceneObject()->GetComponent<UI::Dropdown>()->Template()) {
        list->SetOffsetMax({control.SizeDelta().x - step.width, list->OffsetMax().y});
      }
      break;
    case Narrowing::Kind::IconOnly: {
      control.Find("Text")->SceneObject()->SetActive(false);
      auto* icon = static_cast<UI::RectTransform*>(control.Find("Icon"));
      icon->SetOffsetMin({icon->OffsetMin().x, -icon->OffsetMax().y});
      break;
    }
    case Narrowing::Kind::TwoLines: {
      auto* label = static_cast<UI::RectTransform*>(control.Find("Text"));
      label->SetSizeDelta({label->SizeDelta().x, control.SizeDelta().y});
      label->SceneObject()->GetComponent<UI::Text>()->SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Wrap);
      control.Find("Icon")->SceneObject()->SetActive(false);
      break;
    }
  }
  control.SetSizeDelta({step.width, control.SizeDelta().y});
}

}  // namespace

ScreenLayout::TopBarFit ScreenLayout::LayOutTopBar(VornEngine::UI::RectTransform& bar, float labelSize, float width,
                                                     bool narrow) {
  UI::RectTransform* groups[] = {static_cast<UI::RectTransform*>(bar.Find("TopButtons")),
                                 static_cast<UI::RectTransform*>(bar.Find("TopRight"))};
  if (groups[0] == nullptr || groups[1] == nullptr) return {};
  auto* packing = groups[0]->SceneObject()->GetComponent<UI::HorizontalLayoutGroup>();
  auto* rightPacking = groups[1]->SceneObject()->GetComponent<UI::HorizontalLayoutGroup>();
  const bool grown = labelSize > kLabelSize;
  // As built, the bar stays as it is; one grown before is given back its built sizes and packing.
  if (!grown && (packing == nullptr || packing->Enabled())) return {};
  const float band = grown ? std::ceil(labelSize * kBarLineHeight) : kLabelBand;
  const float height = grown ? std::max(kButton, band + std::max(kBarIconRoom, band)) : kButton;
  std::vector<float> widths[2];
  std::vector<UI::RectTransform*> shown;
  for (int g = 0; g < 2; ++g) {
    for (int i = 0; i < groups[g]->ChildCount(); ++i) {
      auto* control = static_cast<UI::RectTransform*>(groups[g]->GetChild(i));
      const float need = StyleBarControl(*control, labelSize, band);
      const float w = grown ? std::max(BuiltWidth(*control), std::ceil(need)) : BuiltWidth(*control);
      control->SetSizeDelta({w, height});
      if (!control->SceneObject()->ActiveSelf()) continue;
      widths[g].push_back(w);
      shown.push_back(control);
    }
  }
  if (packing) packing->SetEnabled(!grown);
  if (rightPacking) rightPacking->SetEnabled(!grown);
  if (!grown) {
    Pin(*groups[0], {0, 1}, {kMargin, -5}, {kTopLeftWidth, kButton});
    Pin(*groups[1], {1, 1}, {-kMargin, -5}, {kTopRightWidth, kButton});
    return {};
  }
  std::vector<TopBarSpot> spots = PlanTopBar(widths[0], widths[1], width, kTopBarGap);
  const auto rowsOf = [](const std::vector<TopBarSpot>& plan) { return plan.empty() ? 1 : plan.back().row + 1; };
  const std::vector<Narrowing> steps = narrow ? Narrowings(*groups[0], *groups[1]) : std::vector<Narrowing>{};
  const auto planned = [&](std::size_t taken) {
    std::vector<float> w[2] = {widths[0], widths[1]};
    for (std::size_t k = 0; k < taken; ++k) {
      const auto at = static_cast<std::size_t>(std::find(shown.begin(), shown.end(), steps[k].control) - shown.begin());
      const std::size_t left = widths[0].size();
      (at < left ? w[0][at] : w[1][at - left]) = steps[k].width;
    }
    return PlanTopBar(w[0], w[1], width, kTopBarGap);
  };
  const int fewest = rowsOf(planned(steps.size()));
  std::size_t taken = 0;
  while (rowsOf(spots) > fewest && taken < steps.size()) spots = planned(++taken);
  for (std::size_t k = 0; k < taken; ++k) Narrow(steps[k]);
  const int rows = rowsOf(spots);
  const float rowsHeight = static_cast<float>(rows) * height + static_cast<float>(rows - 1) * kTopBarRowGap;
  for (UI::RectTransform* group : groups) Pin(*group, {0, 1}, {kMargin, -5}, {width, rowsHeight});
  TopBarFit fit{rowsHeight - kButton, {width, width}};
  if (rows == 1) fit.groups = {0, 0};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const float y = static_cast<float>(spots[i].row) * (height + kTopBarRowGap);
    // Each keeps its pivot, as its group's packing leaves it: a drop-down's list opens from the control's pivot.
    UI::RectTransform& control = *shown[i];
    const VornEngine::Vector2 size = control.SizeDelta(), pivot = control.Pivot();
    Place(control, {0, 1}, {0, 1}, pivot, {spots[i].x + size.x * pivot.x, -y - size.y * (1 - pivot.y)}, size);
    if (rows > 1) continue;
    const bool left = i < widths[0].size();
    if (left) fit.groups.x = spots[i].x + shown[i]->SizeDelta().x + kTopBarGap;
    if (!left && fit.groups.y == 0) fit.groups.y = width - spots[i].x + kTopBarGap;
  }
  return fit;
}

namespace {

void Readable(UI::Text& text) {
  text.SetFontSize(static_cast<int>(ScreenLayout::kLabelSize));
  text.SetResizeTextForBestFit(true);
  text.SetResizeTextMinSize(static_cast<int>(ScreenLayout::kMinLabelSize));
  text.SetResizeTextMaxSize(static_cast<int>(ScreenLayout::kLabelSize));
}

void OneLine(UI::Text& text) {
  Readable(text);
  text.SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Overflow);
}

}  // namespace

void ScreenLayout::Place(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 anchorMin,
                         VornEngine::Vector2 anchorMax, VornEngine::Vector2 pivot, VornEngine::Vector2 position,
                         VornEngine::Vector2 size) {
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

void ScreenLayout::SizeControl(VornEngine::Component& control, float width, float height) {
  static_cast<VornEngine::UI::RectTransform*>(control.Transform())->SetSizeDelta({width, height});
  for (VornEngine::UI::Text* text : control.SceneObject()->GetComponentsInChildren<VornEngine::UI::Text>(true)) {
    text->SetFontSize(static_cast<int>(kLabelSize));
  }
  if (auto* dropdown = control.SceneObject()->GetComponent<UI::Dropdown>()) {
    // The caption shows an option a user may have named (a material), of any length: one line, shrunk to fit
    // beside the arrow where it is wider, rather than broken into lines the control's height cuts.
    if (UI::Text* caption = dropdown->CaptionText()) OneLine(*caption);
    SizeListRows(*dropdown);
    DrawArrow(*dropdown);
  }
}

void ScreenLayout::DrawArrow(VornEngine::UI::Dropdown& dropdown) {
  constexpr float kArrow = 36;
  constexpr float kRightInset = 12;
  auto* arrow = Child(dropdown, "Arrow");
  UI::Image* picture = arrow ? arrow->SceneObject()->GetComponent<UI::Image>() : nullptr;
  if (picture == nullptr) return;
  picture->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>("s_dropdown"));
  picture->SetPreserveAspect(true);
  picture->SetColor(UI::UIPalette::kLabel);
  Place(*arrow, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-kRightInset, 0}, {kArrow, kArrow});
  if (UI::RectTransform* caption = Child(dropdown, "Label")) {
    caption->SetOffsetMax({-(kArrow + 2 * kRightInset), caption->OffsetMax().y});
  }
}

// A drop-down's list lies outside the control (a template it copies when it opens), so its rows are sized apart: a
// touch target each with a readable label, up to six shown at once.
void ScreenLayout::SizeListRows(VornEngine::UI::Dropdown& dropdown, float row) {
  constexpr float kShownRows = kListRowsShown;
  constexpr float kPad = kListRowPad;
  UI::RectTransform* list = dropdown.Template();
  VornEngine::Transform* viewport = list ? list->Find("Viewport") : nullptr;
  VornEngine::Transform* content = viewport ? viewport->Find("Content") : nullptr;
  auto* item = content ? static_cast<UI::RectTransform*>(content->Find("Item")) : nullptr;
  if (item == nullptr) return;
  list->SetSizeDelta({list->SizeDelta().x, kShownRows * (row + 2 * kPad)});
  if (auto* scroll = list->SceneObject()->GetComponent<UI::ScrollRect>()) scroll->SetScrollSensitivity(kWheelNotch);
  static_cast<UI::RectTransform*>(item->Parent())->SetSizeDelta({0, row + 2 * kPad});
  item->SetAnchoredPosition({0, -kPad});
  item->SetSizeDelta({0, row});
  if (auto* mark = static_cast<UI::RectTransform*>(item->Find("Item Checkmark"))) {
    mark->SetAnchoredPosition({30, 0});
    mark->SetSizeDelta({36, 36});
    if (auto* picture = mark->SceneObject()->GetComponent<UI::Image>()) {
      picture->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>("s_check"));
      picture->SetPreserveAspect(true);
    }
  }
  for (UI::Text* text : list->SceneObject()->GetComponentsInChildren<UI::Text>(true)) {
    text->SetFontSize(static_cast<int>(kLabelSize));
  }
  if (auto* label = static_cast<UI::RectTransform*>(item->Find("Item Label"))) {
    label->SetOffsetMin({60, 0});
    // A row shows its option as the caption does: one line, shrunk where it is wider.
    if (UI::Text* text = label->SceneObject()->GetComponent<UI::Text>()) OneLine(*text);
  }
}

void ScreenLayout::ReadableTexts(VornEngine::SceneObject& root) {
  for (UI::Text* text : root.GetComponentsInChildren<UI::Text>(true)) Readable(*text);
}

void ScreenLayout::FitLabel(VornEngine::UI::Text& label) {
  OneLine(label);
  label.SetAlignment(UI::TextAnchor::MiddleCenter);
  label.SetColor(UI::UIPalette::kLabel);
}

void ScreenLayout::StackIconOverLabel(VornEngine::UI::Image& icon, VornEngine::UI::RectTransform& label) {
  constexpr float kInset = 6;
  Place(label, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kLabelBand});
  auto& rect = static_cast<UI::RectTransform&>(*icon.Transform());
  Place(rect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  rect.SetOffsetMin({kInset, kLabelBand});
  rect.SetOffsetMax({-kInset, -kInset});
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
}

void ScreenLayout::BreakBetweenWords(VornEngine::UI::Text& label, float width) {
  const std::string& text = label.GetText();
  // Measured at the full label size: a label that fits the button only shrunk is broken instead, so that it reads
  // at full size and keeps clear of its neighbours. The layout measures at the set size; scaled to the full size.
  const auto widthOf = [&label](std::string_view line) {
    return label.PreferredWidthOf(line) * kLabelSize / static_cast<float>(label.FontSize());
  };
  if (text.find(' ') == std::string::npos || widthOf(text) <= width) return;
  float longest = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t space = std::min(text.find(' ', start), text.size());
    longest = std::max(longest, widthOf(std::string_view(text).substr(start, space - start)));
    start = space + 1;
  }
  // A word wider than the button even at the least size is not broken: the label stays one line.
  if (!(longest > 0) || longest * kMinLabelSize / kLabelSize > width) return;
  // Wrapped only at spaces: no size the label may take makes a word wider than the line.
  label.SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Wrap);
  label.SetResizeTextMaxSize(static_cast<int>(std::min(kLabelSize, std::floor(kLabelSize * width / longest))));
  // The lines wrap within the room, clear of the button's sides.
  auto& band = static_cast<UI::RectTransform&>(*label.Transform());
  band.SetOffsetMin({kLabelInset, band.OffsetMin().y});
  band.SetOffsetMax({-kLabelInset, band.OffsetMax().y});
  VornEngine::Transform* parent = band.Parent();
  auto* icon = parent ? static_cast<UI::RectTransform*>(parent->Find("Icon")) : nullptr;
  if (icon == nullptr || band.AnchorMax().y > 0) return;
  band.SetSizeDelta({band.SizeDelta().x, kTwoLineBand});
  icon->SetOffsetMin({icon->OffsetMin().x, kTwoLineBand});
}

void ScreenLayout::Pin(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 at, VornEngine::Vector2 position,
                       VornEngine::Vector2 size) {
  Place(rect, at, at, at, position, size);
}

void ScreenLayout::SizeToggle(VornEngine::UI::Toggle& toggle, float width) {
  if (UI::RectTransform* box = Child(toggle, "Background")) {
    Place(*box, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {48, 48});
    if (auto* mark = static_cast<UI::RectTransform*>(box->Find("Checkmark"))) mark->SetSizeDelta({40, 40});
  }
  if (UI::RectTransform* label = Child(toggle, "Label")) label->SetOffsetMin({70, 0});
  SizeControl(toggle, width, kMinTouchTarget);
}

void ScreenLayout::SizeColorPicker(VornEngine::UI::ColorPicker& picker, float width) {
  constexpr float kSquare = 160;
  constexpr float kStep = kMinTouchTarget + 4;
  if (UI::RectTransform* square = Child(picker, "Saturation Value")) {
    Place(*square, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kSquare});
  }
  const char* const strips[] = {"Hue", "Alpha"};
  for (int i = 0; i < 2; ++i) {
    if (UI::RectTransform* strip = Child(picker, strips[i])) {
      Place(*strip, {0, 1}, {1, 1}, {0.5f, 1}, {0, -(kSquare + 4 + i * kStep)}, {0, kMinTouchTarget});
    }
  }
  if (UI::RectTransform* swatch = Child(picker, "Swatch")) {
    Place(*swatch, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {kMinTouchTarget, kMinTouchTarget});
  }
  if (UI::RectTransform* hex = Child(picker, "Hex")) {
    Place(*hex, {0, 0}, {1, 0}, {0, 0}, {kStep, 0}, {-kStep, kMinTouchTarget});
  }
  SizeControl(picker, width, kSquare + 3 * kStep);
}

VornEngine::UI::Text* ScreenLayout::Label(VornEngine::UI::RectTransform& parent, const std::string& name,
                                          const std::string& text, VornEngine::Vector2 size) {
  UI::Text* label = UI::UIFactory::CreateText(&parent, text);
  label->SceneObject()->SetName(name);
  label->SetFontSize(static_cast<int>(kLabelSize));
  static_cast<UI::RectTransform*>(label->Transform())->SetSizeDelta(size);
  return label;
}

float ScreenLayout::Contrast(const VornEngine::Color& a, const VornEngine::Color& b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

VornEngine::Color ScreenLayout::LabelColourOn(const VornEngine::Color& backing) {
  return Contrast(kDarkLabel, backing) >= Contrast(kLightLabel, backing) ? kDarkLabel : kLightLabel;
}

const VornEngine::UI::Graphic* ScreenLayout::BackingOf(const VornEngine::UI::Text& text) {
  for (const VornEngine::Transform* t = text.Transform()->Parent(); t != nullptr; t = t->Parent()) {
    const VornEngine::SceneObject* object = t->SceneObject();
    if (const auto* control = object->GetComponent<UI::Selectable>()) {
      const UI::Graphic* target = control->TargetGraphic();
      if (Covers(target) && Contains(*target, text)) return target;
    }
    if (const auto* picture = object->GetComponent<UI::Graphic>(); Covers(picture)) return picture;
  }
  return nullptr;
}

void ScreenLayout::MakeLabelsReadable(VornEngine::Transform& root) {
  for (UI::Text* text : root.SceneObject()->GetComponentsInChildren<UI::Text>(true)) {
    const UI::Graphic* backing = BackingOf(*text);
    if (backing == nullptr || IsPlaceholder(*text)) continue;
    const VornEngine::Color colour = text->Color();
    const VornEngine::Color under = backing->Color();
    const VornEngine::Color shown = VornEngine::Color::Lerp(under, colour, colour.a);
    if (Contrast(shown, under) < kMinLabelContrast) text->SetColor(LabelColourOn(under));
  }
}

void ScreenLayout::ColourWithLabels(VornEngine::Transform& item, const VornEngine::Color& colour) {
  if (auto* picture = item.SceneObject()->GetComponent<UI::Image>()) picture->SetColor(colour);
  for (UI::Text* text : item.SceneObject()->GetComponentsInChildren<UI::Text>(true)) {
    text->SetColor(LabelColourOn(colour));
  }
}

VornEngine::UI::RectTransform& ScreenLayout::ScrollingRow(VornEngine::UI::RectTransform& strip) {
  UI::ScrollRect* scroll = UI::UIFactory::CreateScrollView(&strip);
  scroll->SceneObject()->SetName("Scroll");
  Place(*static_cast<UI::RectTransform*>(scroll->Transform()), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The strip shows its own background; the view stays a clear surface, so a drag between controls still scrolls.
  scroll->SceneObject()->GetComponent<UI::Image>()->SetColor(VornEngine::Color::clear);
  scroll->SetVertical(false);
  scroll->SetScrollSensitivity(kWheelNotch);
  if (UI::Scrollbar* vertical = scroll->VerticalScrollbar()) {
    scroll->SetVerticalScrollbar(nullptr);
    VornEngine::Object::DestroyImmediate(vertical->SceneObject());
  }
  if (UI::Scrollbar* horizontal = scroll->HorizontalScrollbar()) {
    Place(*static_cast<UI::RectTransform*>(horizontal->Transform()), {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, kStripBar});
    // The row's bottom padding is the bar's room: a viewport that gave it room too would squeeze the controls.
    scroll->SetHorizontalScrollbarVisibility(UI::ScrollRect::ScrollbarVisibility::AutoHide);
  }
  UI::RectTransform& row = *scroll->Content();
  row.SceneObject()->SetName("Row");
  Place(row, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  auto* layout = row.SceneObject()->AddComponent<UI::HorizontalLayoutGroup>();
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildAlignment(UI::TextAnchor::MiddleLeft);
  layout->SetSpacing(kStripSpacing);
  const int gap = static_cast<int>(kParamsHeight - kStripBar - kMinTouchTarget);
  layout->SetPadding({10, 10, gap, static_cast<int>(kStripBar)});
  row.SceneObject()->AddComponent<UI::ContentSizeFitter>()->SetHorizontalFit(
      UI::ContentSizeFitter::FitMode::PreferredSize);
  return row;
}

void ScreenLayout::FitToParts(VornEngine::UI::RectTransform& group) {
  const auto* layout = group.SceneObject()->GetComponent<UI::HorizontalLayoutGroup>();
  float width = layout ? static_cast<float>(layout->Padding().Left() + layout->Padding().Right()) : 0;
  int parts = 0;
  for (int i = 0; i < group.ChildCount(); ++i) {
    VornEngine::Transform* part = group.GetChild(i);
    if (!part->SceneObject()->ActiveSelf()) continue;
    width += static_cast<UI::RectTransform*>(part)->SizeDelta().x;
    ++parts;
  }
  if (layout && parts > 1) width += layout->Spacing() * static_cast<float>(parts - 1);
  group.SetSizeDelta({width, kMinTouchTarget});
}

}  // namespace Tavrin
