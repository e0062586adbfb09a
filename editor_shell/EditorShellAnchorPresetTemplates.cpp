// The anchor-preset selector's scene data: its preview and captions on a text-package drop-down whose list is a
// grid of the sixteen presets (left, center, right, stretch by top, middle, bottom, stretch), each handing its
// click to the selector.

#include "editor_shell/AnchorPreset.h"
#include "editor_shell/AnchorPresetButton.h"
#include "editor_shell/AnchorPresetSelector.h"
#include "editor_shell/EditorShellTemplates.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"

namespace Arbelt::DaRevadi {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

namespace {

constexpr float kPresetSize = 36;
constexpr float kCell = 40;
constexpr float kListPadding = 4;

RectTransform* Rect(RectTransform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                    bool image = true) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(parent, false);
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({0, 0});
  if (image) rect->SceneObject()->AddComponent<VornEngine::UI::Image>();
  return rect;
}

void PlaceTopLeft(RectTransform* rect, Vector2 position, Vector2 size) {
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
}

// An anchor range and pivot along one axis for each alignment: a point at the edge or middle, or the whole span.
struct Axis {
  float min, max, pivot;
};
constexpr Axis kHorizontal[] = {{0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 1, 1}, {0, 1, 0.5f}};  // left center right stretch
constexpr Axis kVertical[] = {{1, 1, 1}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}, {0, 1, 0.5f}};    // top middle bottom stretch
constexpr const char* kHorizontalNames[] = {"Left", "Center", "Right", "Stretch"};
constexpr const char* kVerticalNames[] = {"Top", "Middle", "Bottom", "Stretch"};

// A preset button: its diagram drawn inside an inset area from its (inactive) template rectangle.
AnchorPreset* CreatePreset(RectTransform* parent, const std::string& name, Axis h, Axis v) {
  auto* root = SceneObject::Create(name)->AddComponent<RectTransform>();
  root->SetParent(parent, false);
  root->SetSizeDelta({kPresetSize, kPresetSize});
  root->SceneObject()->AddComponent<VornEngine::UI::Image>();
  auto* preset = root->SceneObject()->AddComponent<AnchorPreset>();
  RectTransform* area = Rect(root, "Area", {0, 0}, {1, 1}, {-16, -16}, false);

  RectTransform* templateRect = Rect(area, "Template", {h.min, v.min}, {h.max, v.max},
                                     {h.min == h.max ? 10.0f : 0.0f, v.min == v.max ? 10.0f : 0.0f}, false);
  templateRect->SetPivot({h.pivot, v.pivot});
  templateRect->SceneObject()->SetActive(false);
  preset->m_template = templateRect;
  preset->m_element = Rect(area, "Element", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0});
  preset->m_horizontalAlignmentLine = Rect(area, "HorizontalLine", {0, 0}, {0, 1}, {1, 0});
  preset->m_verticalAlignmentLine = Rect(area, "VerticalLine", {0, 1}, {1, 1}, {0, 1});
  preset->m_horizontalStretchArrow = Rect(area, "HorizontalArrow", {0, 0.5f}, {1, 0.5f}, {0, 2});
  preset->m_verticalStreatchArrow = Rect(area, "VerticalArrow", {0.5f, 0}, {0.5f, 1}, {2, 0});
  preset->m_topLeftAnchor = Rect(area, "TopLeftAnchor", {0, 1}, {0, 1}, {3, 3});
  preset->m_topRightAnchor = Rect(area, "TopRightAnchor", {1, 1}, {1, 1}, {3, 3});
  preset->m_bottomRightAnchor = Rect(area, "BottomRightAnchor", {1, 0}, {1, 0}, {3, 3});
  preset->m_bottomLeftAnchor = Rect(area, "BottomLeftAnchor", {0, 0}, {0, 0}, {3, 3});
  preset->m_pivot = Rect(area, "Pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {3, 3});
  preset->SetIsPivotVisible(false);
  // The element starts at its fixed middle size, as positions are hidden.
  preset->SetIsPositionVisible(true);
  preset->SetIsPositionVisible(false);
  return preset;
}

// The drop-down's list: the grid of presets in its content, beside the one row pattern the drop-down needs (of no
// height, and no options make rows of it).
void FillList(VornEngine::UI::Vesk_Dropdown& dropDown) {
  dropDown.ClearOptions();
  RectTransform* list = dropDown.Template();
  const float side = 4 * kCell + 2 * kListPadding;
  list->SetAnchorMin({0, 0});
  list->SetAnchorMax({0, 0});
  list->SetPivot({0, 1});
  list->SetSizeDelta({side, side});
  list->SetAnchoredPosition({0, 0});
  auto* content = dynamic_cast<RectTransform*>(list->Find("Viewport")->Find("Content"));
  content->SetSizeDelta({0, side});
  if (auto* item = dynamic_cast<RectTransform*>(content->Find("Item"))) {
    item->SetSizeDelta({0, 0});
    item->SetAnchoredPosition({0, 0});
  }
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      AnchorPreset* preset = CreatePreset(content, std::string("Preset ") + kHorizontalNames[column] + " " +
                                                       kVerticalNames[row],
                                          kHorizontal[column], kVertical[row]);
      preset->SceneObject()->AddComponent<AnchorPresetButton>();
      PlaceTopLeft(dynamic_cast<RectTransform*>(preset->Transform()),
                   {kListPadding + column * kCell, -kListPadding - row * kCell}, {kPresetSize, kPresetSize});
    }
  }
}

VornEngine::UI::TyxoVui* Caption(RectTransform* parent, const char* name, float top) {
  VornEngine::UI::TyxoVui* label = VornEngine::UI::UIFactory::CreatePackageText(parent, "");
  label->SceneObject()->SetName(name);
  auto* rect = label->RectTransform();
  rect->SetAnchorMin({0, 1 - top - 0.5f});
  rect->SetAnchorMax({1, 1 - top});
  rect->SetOffsetMin({kCell + 4, 0});
  rect->SetOffsetMax({-20, 0});
  return label;
}

}  // namespace

SceneObject* EditorShellTemplates::CreateAnchorPresetSelector() {
  SceneObject* root = SceneObject::CreateTemplate("AnchorPresetSelector");
  auto* rect = root->AddComponent<RectTransform>();
  rect->SetSizeDelta({160, kCell});
  auto* selector = root->AddComponent<AnchorPresetSelector>();
  VornEngine::UI::Vesk_Dropdown* dropDown = VornEngine::UI::UIFactory::CreatePackageDropdown(rect);
  auto* dropDownRect = dynamic_cast<RectTransform*>(dropDown->Transform());
  dropDownRect->SetAnchorMin({0, 0});
  dropDownRect->SetAnchorMax({1, 1});
  dropDownRect->SetSizeDelta({0, 0});
  dropDownRect->SetAnchoredPosition({0, 0});
  FillList(*dropDown);
  selector->m_dropDown = dropDown;
  // Inside the drop-down, so a press on them opens it.
  selector->m_preview = CreatePreset(dropDownRect, "Preview", kHorizontal[3], kVertical[3]);
  PlaceTopLeft(dynamic_cast<RectTransform*>(selector->m_preview->Transform()), {2, -2}, {kPresetSize, kPresetSize});
  selector->m_horizontalAlignmentLabel = Caption(dropDownRect, "HorizontalAlignment", 0);
  selector->m_verticalAlignmentLabel = Caption(dropDownRect, "VerticalAlignment", 0.5f);
  selector->UpdateCaptions();
  return root;
}

}  // namespace Arbelt::DaRevadi
