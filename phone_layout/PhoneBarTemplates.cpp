// The phone's header and footer bars and the floating context panel: one row of finger-sized cells, each a button
// or a toggle bound to its bar's view model (or opening a phone window under itself), showing an icon where the
// editor has one and a short word elsewhere.

#include <string>
#include <vector>

#include "phone_layout/MobileContextPanel.h"
#include "phone_layout/MobileContextPanelToggle.h"
#include "phone_layout/MobileContextPanelViewModel.h"
#include "phone_layout/MobileFooterViewModel.h"
#include "phone_layout/MobileHeaderView.h"
#include "phone_layout/MobileHeaderViewModel.h"
#include "phone_layout/MobileTreeView.h"
#include "phone_layout/MobileWindowNames.h"
#include "phone_layout/PhoneBindings.h"
#include "phone_layout/PhoneLayoutTemplates.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "platform/binding/Template.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingListBox.h"
#include "ui_controls/VirtualizingListBoxBinding.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/SelectableBinding.h"

namespace Arbelt::DaRevadi {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
namespace Palette = VornEngine::UI::UIPalette;

namespace {

RectTransform* NewRect(const char* name, RectTransform* parent) {
  auto* rect = SceneObject::CreateTemplate(name)->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  UIControls::RectTransformExtensions::Stretch(*rect);
  return rect;
}

// A bar's root: its height kept in a layout element, as the bar it is put in stretches it; its cells share the row.
RectTransform* NewBar(const char* name) {
  RectTransform* bar = NewRect(name, nullptr);
  bar->SetSizeDelta({0, PhoneLayoutTemplates::kBarHeight});
  bar->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()->SetPreferredHeight(PhoneLayoutTemplates::kBarHeight);
  bar->SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor(Palette::kPanel);
  auto* row = bar->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  row->SetSpacing(2);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(true);
  row->SetChildForceExpandHeight(true);
  return bar;
}

// What a cell shows and what it is bound to; an empty member is left unbound.
struct CellSpec {
  const char* name;
  const char* icon;       // a registered sprite, or none: the text shows instead
  const char* text;
  const char* command;    // a button's
  const char* isOn;       // a toggle's, two-way
  const char* enabledBy;  // the control's interactable state
  const char* opens = nullptr;  // a toggle opening this phone window as a drop-down under itself
};

// Still readable at the phone's UI scale, and small enough for "Delete" in a seventh of a 720-pixel screen.
constexpr int kSmallestWord = 8;

void AddFace(RectTransform& cell, const CellSpec& spec) {
  VornEngine::Sprite* sprite = spec.icon ? VornEngine::Resources::Load<VornEngine::Sprite>(spec.icon) : nullptr;
  if (sprite) {
    RectTransform* rect = NewRect("Icon", &cell);
    rect->SetOffsetMin({8, 8});
    rect->SetOffsetMax({-8, -8});
    auto* image = rect->SceneObject()->AddComponent<VornEngine::UI::Image>();
    image->SetColor(Palette::kMark);
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return;
  }
  VornEngine::UI::Text* label = VornEngine::UI::UIFactory::CreateText(&cell, spec.text);
  label->SceneObject()->SetName("Label");
  label->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  label->SetColor(Palette::kLabel);
  label->SetRaycastTarget(false);
  // A narrow phone leaves a cell less room than its word: the word shrinks whole rather than breaking in two.
  label->SetHorizontalOverflow(VornEngine::UI::Text::HorizontalWrapMode::Overflow);
  label->SetResizeTextMaxSize(label->FontSize());
  label->SetResizeTextMinSize(kSmallestWord);
  label->SetResizeTextForBestFit(true);
  UIControls::RectTransformExtensions::Stretch(*static_cast<RectTransform*>(label->Transform()));
}

void AddCell(RectTransform& bar, const std::string& viewModel, const CellSpec& spec) {
  RectTransform* cell = NewRect(spec.name, &bar);
  auto* background = cell->SceneObject()->AddComponent<VornEngine::UI::Image>();
  background->SetColor(Palette::kControl);
  VornEngine::UI::Selectable* control = nullptr;
  std::string controlName;
  auto* binding = cell->SceneObject()->AddComponent<UIControls::SelectableBinding>();
  if (spec.isOn || spec.opens) {
    auto* toggle = cell->SceneObject()->AddComponent<VornEngine::UI::Toggle>();
    // On shows in the chosen colour behind the face.
    auto* chosen = NewRect("On", cell)->SceneObject()->AddComponent<VornEngine::UI::Image>();
    chosen->SetColor(Palette::kChosen);
    chosen->SetRaycastTarget(false);
    toggle->SetGraphic(chosen);
    toggle->SetIsOnWithoutNotify(false);
    control = toggle;
    controlName = "Toggle";
    if (spec.opens) cell->SceneObject()->AddComponent<MobileContextPanelToggle>()->m_windowName = spec.opens;
    if (spec.isOn) {
      binding->SetTwoWayPropertyBindings(std::vector<UIControls::TwoWayPropertyBindingSlim>{
          TwoWay("Toggle.isOn", "Toggle.onValueChanged", viewModel + spec.isOn)});
    }
  } else {
    control = cell->SceneObject()->AddComponent<VornEngine::UI::Button>();
    controlName = "Button";
    binding->SetEventBindings(
        std::vector<UIControls::EventBindingSlim>{{"Button.onClick", viewModel + spec.command}});
  }
  control->SetTargetGraphic(background);
  if (spec.enabledBy) {
    binding->SetOneWayPropertyBindings(std::vector<UIControls::OneWayPropertyBindingSlim>{
        OneWay(controlName + ".interactable", viewModel + spec.enabledBy)});
  }
  AddFace(*cell, spec);
}

// A "Name" label following a view-model text; it takes no taps, so they reach the control under it.
VornEngine::UI::Text* BoundLabel(RectTransform& parent, const char* source) {
  VornEngine::UI::Text* label = VornEngine::UI::UIFactory::CreateText(&parent, "");
  label->SceneObject()->SetName("Name");
  label->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  label->SetColor(Palette::kLabel);
  label->SetRaycastTarget(false);
  label->SceneObject()->AddComponent<MobileViewBinding<VornEngine::UI::Text>>()->SetOneWayPropertyBindings(
      std::vector<UIControls::OneWayPropertyBindingSlim>{OneWay("Text.text", source)});
  return label;
}

}  // namespace

SceneObject* PhoneLayoutTemplates::CreateHeaderBar() {
  const std::string viewModel = "Arbelt.DaRevadi.MobileHeaderViewModel.";
  RectTransform* bar = NewBar("Header");
  SceneObject* object = bar->SceneObject();
  object->AddComponent<MobileHeaderViewModel>();
  const CellSpec cells[] = {
      {"Menu", nullptr, "Menu", nullptr, "IsMainMenuOpened", nullptr},
      {"Create", nullptr, "Create", nullptr, "IsCreating", nullptr},
      {"Delete", nullptr, "Delete", "OnDelete", nullptr, "CanDelete"},
      {"Undo", "QvE_Tool_Undo", "Undo", "OnUndo", nullptr, "CanUndo"},
      {"Redo", "QvE_Tool_Redo", "Redo", "OnRedo", nullptr, "CanRedo"},
      {"Save", "QvE_Save", "Save", "OnSave", nullptr, "CanSave"},
      {"Play", "QvE_Tool_Play", "Play", nullptr, "IsPlaying", nullptr},
  };
  for (const CellSpec& cell : cells) AddCell(*bar, viewModel, cell);
  object->AddComponent<MobileHeaderView>();
  object->AddComponent<MobileViewBinding<MobileHeaderView>>()->SetTwoWayPropertyBindings(
      std::vector<UIControls::TwoWayPropertyBindingSlim>{
          TwoWay("MobileHeaderView.IsCreating", "MobileHeaderView.IsCreatingChanged", viewModel + "IsCreating")});
  return object;
}

SceneObject* PhoneLayoutTemplates::CreateFooterBar() {
  const std::string viewModel = "Arbelt.DaRevadi.MobileFooterViewModel.";
  RectTransform* bar = NewBar("Footer");
  bar->SceneObject()->AddComponent<MobileFooterViewModel>();
  const CellSpec cells[] = {
      {"Move", "QvE_Tool_Move", "Move", nullptr, "IsPositionHandle", nullptr},
      {"Rotate", "QvE_Tool_Rotate", "Rotate", nullptr, "IsRotationHandle", nullptr},
      {"Scale", "QvE_Tool_Scale", "Scale", nullptr, "IsScaleHandle", nullptr},
      {"Rect", "QvE_Tool_Rect", "Rect", nullptr, "IsRectTool", nullptr},
      {"PivotMode", "QvE_Tool_PivotMode", "Pivot", nullptr, "IsLocalPivotMode", nullptr},
      {"PivotRotation", "QvE_Tool_PivotRotation", "Global", nullptr, "IsGlobalPivotRotation", nullptr},
      {"SelectionMode", nullptr, "Root", nullptr, "IsRootSelection", nullptr},
      {"Inspector", "QvE_View_Inspector", "Inspector", nullptr, "IsInspectorVisible", "CanOpenInspector"},
  };
  for (const CellSpec& cell : cells) AddCell(*bar, viewModel, cell);
  return bar->SceneObject();
}

SceneObject* PhoneLayoutTemplates::CreateContextPanel() {
  RectTransform* panel = NewRect("ContextPanel", nullptr);
  // Of a fixed size from its lower-left corner, where the position updater places it.
  UIControls::RectTransformExtensions::SetAnchors(*panel, {0, 0}, {0, 0});
  panel->SetPivot({0, 0});
  panel->SetSizeDelta({3 * kPanelCellWidth, 2 * kBarHeight + 2});
  panel->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
  panel->SceneObject()->AddComponent<MobileContextPanelViewModel>();

  // The selection's components, one toggle each opening its pane bound to the entry.
  UIControls::ItemControlTemplates::Options options;
  options.size = {3 * kPanelCellWidth, kBarHeight};
  options.rowHeight = kPanelCellWidth;
  options.mode = UIControls::VirtualizingMode::Horizontal;
  options.activate = false;
  UIControls::VirtualizingListBox* list = UIControls::ItemControlTemplates::CreateVirtualizingListBox(panel, options);
  list->SceneObject()->SetName("Components");
  // Only its rows show over the scene.
  if (auto* listBackground = list->SceneObject()->GetComponent<VornEngine::UI::Image>())
    listBackground->SetColor({0, 0, 0, 0});
  auto* listRect = static_cast<RectTransform*>(list->Transform());
  UIControls::RectTransformExtensions::SetAnchors(*listRect, {0, 1}, {1, 1});
  listRect->SetPivot({0.5f, 1});
  listRect->SetOffsetMin({0, -kBarHeight});
  listRect->SetOffsetMax({0, 0});
  auto* scroll = list->SceneObject()->GetComponentInChildren<UIControls::VirtualizingScrollRect>(true);
  if (RectTransform* row = scroll ? scroll->ContainerTemplate() : nullptr) {
    if (VornEngine::Transform* item = row->Find("ItemPresenter")) {
      SceneObject* entry = item->SceneObject();
      entry->AddComponent<::Binding::Template>()->SetViewModelTypeName("Arbelt.DaRevadi.MobileComponentViewModel");
      auto* background = entry->AddComponent<VornEngine::UI::Image>();
      background->SetColor(Palette::kControl);
      auto* toggle = entry->AddComponent<VornEngine::UI::Toggle>();
      toggle->SetTargetGraphic(background);
      toggle->SetIsOnWithoutNotify(false);
      entry->AddComponent<MobileContextPanelToggle>()->m_windowName = MobileWindowNames::Component;
      VornEngine::UI::Text* name =
          BoundLabel(*static_cast<RectTransform*>(item), "Arbelt.DaRevadi.MobileComponentViewModel.Name");
      UIControls::RectTransformExtensions::Stretch(*static_cast<RectTransform*>(name->Transform()));
    }
    // The list's binding asks every row part for a template, the unused editor part too.
    if (VornEngine::Transform* editor = row->Find("EditorPresenter"))
      editor->SceneObject()->AddComponent<::Binding::Template>();
  }
  auto* listBinding = list->SceneObject()->AddComponent<UIControls::VirtualizingListBoxBinding>();
  listBinding->ViewModelItemsPropertyName = "Arbelt.DaRevadi.MobileContextPanelViewModel.Components";
  listBinding->SetCanSelect(false);
  list->SceneObject()->SetActive(true);

  // The selection's name and the panes of the selection as a whole, along the bottom.
  RectTransform* commands = NewBar("Commands");
  commands->SetParent(panel, false);
  UIControls::RectTransformExtensions::SetAnchors(*commands, {0, 0}, {1, 0});
  commands->SetPivot({0.5f, 0});
  commands->SetOffsetMin({0, 0});
  commands->SetOffsetMax({0, kBarHeight});
  BoundLabel(*commands, "Arbelt.DaRevadi.MobileContextPanelViewModel.GameObjectName");
  const CellSpec cells[] = {
      {"GameObject", nullptr, "Object", nullptr, nullptr, nullptr, MobileWindowNames::GameObject.c_str()},
      {"AddComponent", nullptr, "Add", nullptr, nullptr, nullptr, MobileWindowNames::AddComponent.c_str()},
  };
  for (const CellSpec& cell : cells) AddCell(*commands, std::string(), cell);
  panel->SceneObject()->AddComponent<MobileContextPanel>()->m_gameObjectSection = commands;
  return panel->SceneObject();
}

}  // namespace Arbelt::DaRevadi
