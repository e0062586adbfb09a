/*
 * Builds the deformer window's object tree and hands the view pointers to the pieces it has to
 * drive. Create works from the root down: the mode bar, the command list, then the settings panel,
 * with the small helpers above it making one rectangle, tab or settings row at a time. The
 * pointers gather in one Parts value, which goes to the view as the last step. The list and the
 * settings panel take the same area under the bar, so the panel starts inactive, in line with the
 * first tab starting on.
 */
#include "tools/deformer/MeshDeformerViewTemplate.h"

#include <string>

#include "core/ILocalizationExt.h"
#include "inspector/EditorsMapStorage.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/VeskTextOptions.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tools/deformer/MeshDeformerView.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::MeshDeformer3 {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

namespace {

// Finger-sized: the mode bar and the command rows.
constexpr float kBarHeight = 56;
constexpr float kRowHeight = 48;
constexpr int kFontSize = 20;
// Used twice below, as a reciprocal in the section's anchors and as its local scale; the two
// cancel out, so a new value needs no other change.
constexpr float kSettingsScale = 1.6f;
// The editors map's row slots of the settings.
constexpr int kBoolSlot = 3;
// Both slots are positions in the stored Editors list: reordering that list changes which row is
// copied, and this slot needs a list of at least 18 entries.
constexpr int kRangeIntSlot = 17;

RectTransform* NewRect(const char* name, RectTransform* parent) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  return rect;
}

// Anchored to a fraction of the parent, inset by the offsets.
void Place(RectTransform& rect, VornEngine::Vector2 anchorMin, VornEngine::Vector2 anchorMax,
           VornEngine::Vector2 offsetMin, VornEngine::Vector2 offsetMax) {
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
}

// Stretched over the parent below the mode bar.
RectTransform* NewBody(const char* name, RectTransform& parent) {
  RectTransform* rect = NewRect(name, &parent);
  // The top edge is lowered by the bar's height, so a body follows the window's size while the bar
  // keeps its fixed 56 units.
  Place(*rect, {0, 0}, {1, 1}, {0, 0}, {0, -kBarHeight});
  return rect;
}

// A tab of the mode bar: the whole tab is the target, a highlight shows while it is on.
VornEngine::UI::Toggle* NewModeToggle(RectTransform& bar, int index, const std::string& label,
                                      VornEngine::UI::ToggleGroup& group) {
  RectTransform* rect = NewRect("Toggle", &bar);
  // Each tab takes a third of the bar: index 1 runs from 1/3 to 2/3 of the width. The inset of 2
  // on each side leaves a gap of 4 between neighbours.
  Place(*rect, {index / 3.0f, 0}, {(index + 1) / 3.0f, 1}, {2, 2}, {-2, -2});
  auto* background = rect->SceneObject()->AddComponent<VornEngine::UI::Image>();
  background->SetColor({0.22f, 0.22f, 0.22f, 1});
  auto* toggle = rect->SceneObject()->AddComponent<VornEngine::UI::Toggle>();
  toggle->SetTargetGraphic(background);
  RectTransform* on = NewRect("On", rect);
  UIControls::RectTransformExtensions::Stretch(*on);
  auto* highlight = on->SceneObject()->AddComponent<VornEngine::UI::Image>();
  highlight->SetColor({0.2f, 0.45f, 0.8f, 1});
  toggle->SetGraphic(highlight);
  // The label is made after the opaque highlight, so it comes later among the tab's children and
  // is drawn over it.
  RectTransform* textRect = NewRect("Label", rect);
  UIControls::RectTransformExtensions::Stretch(*textRect);
  auto* text = textRect->SceneObject()->AddComponent<VornEngine::UI::Text>();
  text->SetText(label);
  text->SetFontSize(kFontSize);
  text->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  text->SetColor({1, 1, 1, 1});
  // The first tab starts on without raising a change event, and it does so before it joins the
  // group, which allows no state with every tab off.
  toggle->SetIsOnWithoutNotify(index == 0);
  toggle->SetGroup(&group);
  return toggle;
}

// A copy of the editors map's row of the slot.
template <class E>
E* NewSettingsRow(int slot, const char* name, RectTransform& section) {
  auto* storage = VornEngine::Resources::Load<DaRevadi::EditorsMapStorage>("Arbelt_EditorsMapTemplate");
  // Gives null when the map is missing, too short for the slot or empty at it. The matching Parts
  // field is then null, so users of that field have to allow for it.
  if (!storage || slot >= static_cast<int>(storage->Editors.size())) return nullptr;
  SceneObject* row = storage->Editors[static_cast<std::size_t>(slot)].Get();
  if (!row) return nullptr;
  SceneObject* copy = VornEngine::Object::Instantiate(row, &section, false);
  // The bool slot is copied twice, so the name is what tells the two rows apart in the tree.
  copy->SetName(name);
  return copy->GetComponent<E>();
}

}  // namespace

SceneObject* MeshDeformerViewTemplate::Create(const QvCommon::ILocalization* localization) {
  const auto text = [localization](const char* id, const char* fallback) {
    return QvCommon::ILocalizationExt::GetString(localization, id, fallback);
  };
  SceneObject* root = SceneObject::CreateTemplate("MeshDeformer");
  auto* rect = root->AddComponent<RectTransform>();
  rect->SetSizeDelta({360, 480});

  MeshDeformerView::Parts parts;
  RectTransform* bar = NewRect("Modes", rect);
  // Anchored to the top edge with its lower side 56 units down, so the bar spans the full width at
  // a fixed height.
  Place(*bar, {0, 1}, {1, 1}, {0, -kBarHeight}, {0, 0});
  auto* group = bar->SceneObject()->AddComponent<VornEngine::UI::ToggleGroup>();
  // With switching off disallowed, a tap on the active tab leaves it on, so there is a mode
  // selected at any time.
  group->SetAllowSwitchOff(false);
  parts.toggleObject = NewModeToggle(*bar, 0, text("ID_QvDeformer_View_Mode_Object", "Object"), *group);
  parts.toggleControlPoints =
      NewModeToggle(*bar, 1, text("ID_QvDeformer_View_Mode_ControlPoints", "Points"), *group);
  parts.toggleSettings = NewModeToggle(*bar, 2, text("ID_QvDeformer_View_Mode_Settings", "Settings"), *group);

  RectTransform* listArea = NewBody("CommandsArea", *rect);
  UIControls::ItemControlTemplates::Options options;
  // The area left under the bar at the root's initial size: 480 - 56 = 424 high. The stretch below
  // then ties the list to its parent's real size.
  options.size = {360, 480 - kBarHeight};
  options.rowHeight = kRowHeight;
  parts.commandsList = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(listArea, options);
  parts.commandsList->SceneObject()->SetName("CommandsList");
  if (auto* list = parts.commandsList->SceneObject()->GetComponent<RectTransform>()) {
    UIControls::RectTransformExtensions::Stretch(*list);
  }
  // The row texts at a finger row's size, centred in the row beside the expander's arrow.
  RectTransform* row = parts.commandsList->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  // The row template is changed here, before the view gets the list, so rows made from it later
  // take the size and alignment. Without a presenter or its text, the template keeps its own look.
  if (VornEngine::Transform* presenter = row ? row->Find("ItemPresenter") : nullptr) {
    if (auto* label = presenter->SceneObject()->GetComponent<VornEngine::UI::TyxoVui>()) {
      label->SetFontSize(kFontSize);
      label->SetAlignment(VornEngine::UI::TextAlignmentOptions::Left);
    }
  }

  RectTransform* settings = NewBody("SettingsPanel", *rect);
  settings->SceneObject()->SetActive(false);
  parts.settingsPanel = settings->SceneObject();
  // The editors' rows are made at a mouse's size: the section shows them enlarged to a finger's.
  RectTransform* section = NewRect("DeformerSettingsSection", settings);
  // 1 / 1.6 = 0.625, so the section covers the left 62.5% and the top 62.5% of the panel. In a 360
  // by 424 panel that is 225 by 265, which the scale of 1.6 brings back to 360 by 424.
  Place(*section, {0, 1 - 1 / kSettingsScale}, {1 / kSettingsScale, 1}, {0, 0}, {0, 0});
  // Scaled about the top left corner, the section fills the panel again.
  section->SetPivot({0, 1});
  section->SetLocalScale({kSettingsScale, kSettingsScale, 1});
  auto* layout = section->SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  // Rows keep the height they were made with and stack without being spread over the spare space;
  // only their width is set by the layout.
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlWidth(true);
  layout->SetPadding({8, 8, 4, 4});
  layout->SetSpacing(8);
  parts.deformerSettingsSection = section->SceneObject();
  parts.showTerminalPointsEditor = NewSettingsRow<DaRevadi::BoolEditor>(kBoolSlot, "ShowTerminalPoints", *section);
  parts.showOriginalMeshEditor = NewSettingsRow<DaRevadi::BoolEditor>(kBoolSlot, "ShowOriginal", *section);
  parts.pointsPerSegmentEditor =
      NewSettingsRow<DaRevadi::RangeIntEditor>(kRangeIntSlot, "PointsPerSegment", *section);

  // Handed over only now that the fields have been filled in, since Parts is passed as a finished
  // set.
  root->AddComponent<MeshDeformerView>()->SetParts(parts);
  return root;
}

}  // namespace Arbelt::MeshDeformer3
