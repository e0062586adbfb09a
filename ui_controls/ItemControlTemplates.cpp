#include "ui_controls/ItemControlTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/Vesk_InputField.h"
#include "ui_controls/PointerEnterExitListener.h"
#include "ui_controls/RectTransformChangeListener.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingItemDropMarker.h"
#include "ui_controls/VirtualizingItemsControlOf.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::UIControls {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

namespace {

RectTransform* NewRect(const char* name, RectTransform* parent) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  return rect;
}

// Rows hang from their top edge (left edge across), which the drop markers rely on.
RectTransform* NewRowTemplate(const ItemControlTemplates::Options& options) {
  SceneObject* row = SceneObject::CreateTemplate("ItemContainer");
  auto* rect = row->AddComponent<RectTransform>();
  const bool vertical = options.mode == VirtualizingMode::Vertical;
  rect->SetPivot(vertical ? Vector2{0.5f, 1.0f} : Vector2{0.0f, 0.5f});
  if (options.useGrid) {
    rect->SetSizeDelta(options.cellSize);
  } else {
    rect->SetSizeDelta(vertical ? Vector2{options.size.x, options.rowHeight} : Vector2{options.rowHeight, options.size.y});
  }
  row->AddComponent<VornEngine::UI::LayoutElement>();
  return rect;
}

// A stretched part of a row template, itself a template.
RectTransform* NewRowPart(const char* name, RectTransform& row) {
  SceneObject* part = SceneObject::CreateTemplate(name);
  auto* rect = part->AddComponent<RectTransform>();
  rect->SetParent(&row, false);
  RectTransformExtensions::Stretch(*rect);
  return rect;
}

void AddRowParts(RectTransform& row) {
  auto* container = row.SceneObject()->AddComponent<VirtualizingItemContainer>();
  RectTransform* item = NewRowPart("ItemPresenter", row);
  item->SceneObject()->AddComponent<VornEngine::UI::TyxoVui>();
  RectTransform* editor = NewRowPart("EditorPresenter", row);
  editor->SceneObject()->AddComponent<VornEngine::UI::Vesk_InputField>();
  editor->SceneObject()->SetActive(false);
  RectTransform* toggle = NewRowPart("Toggle", row);
  toggle->SceneObject()->AddComponent<VornEngine::UI::Toggle>()->SetInteractable(false);
  container->ItemPresenter = item->SceneObject();
  container->EditorPresenter = editor->SceneObject();
}

}  // namespace

VirtualizingItemsControlOf<ItemDataBindingArgs>* ItemControlTemplates::CreateVirtualizingList(RectTransform* parent,
                                                                                              const Options& options) {
  Options inactive = options;
  inactive.activate = false;
  VirtualizingScrollRect* scroll = CreateVirtualizingScrollRect(parent, inactive);
  auto* root = dynamic_cast<RectTransform*>(scroll->Transform());
  AddRowParts(*scroll->ContainerTemplate());
  auto* control = root->SceneObject()->AddComponent<VirtualizingItemsControlOf<ItemDataBindingArgs>>();

  RectTransform* marker = NewRect("DropMarker", root);
  marker->SetAnchorMin({0.0f, 1.0f});
  marker->SetAnchorMax({1.0f, 1.0f});
  marker->SetPivot({0.5f, 1.0f});
  marker->SetSizeDelta({0.0f, options.rowHeight});
  RectTransform* line = NewRect("SiblingGraphics", marker);
  RectTransformExtensions::Stretch(*line);
  line->SceneObject()->AddComponent<VornEngine::UI::Image>();
  marker->SceneObject()->AddComponent<VirtualizingItemDropMarker>()->SiblingGraphics = line->SceneObject();
  marker->SceneObject()->SetActive(false);

  if (options.activate) root->SceneObject()->SetActive(true);
  return control;
}

VirtualizingScrollRect* ItemControlTemplates::CreateVirtualizingScrollRect(RectTransform* parent,
                                                                          const Options& options) {
  RectTransform* root = NewRect("Virtualizing List", parent);
  root->SceneObject()->SetActive(false);
  root->SetSizeDelta(options.size);
  root->SceneObject()->AddComponent<VornEngine::UI::Image>();
  auto* scroll = root->SceneObject()->AddComponent<VirtualizingScrollRect>();

  RectTransform* viewport = NewRect("Viewport", root);
  RectTransformExtensions::Stretch(*viewport);
  viewport->SceneObject()->AddComponent<VornEngine::UI::Image>();
  viewport->SceneObject()->AddComponent<VornEngine::UI::RectMask2D>();
  viewport->SceneObject()->AddComponent<RectTransformChangeListener>();
  viewport->SceneObject()->AddComponent<PointerEnterExitListener>();

  const bool vertical = options.mode == VirtualizingMode::Vertical;
  RectTransform* content = NewRect("Content", viewport);
  RectTransformExtensions::TopLeft(*content);
  content->SetAnchorMax(vertical ? Vector2{1.0f, 1.0f} : Vector2{0.0f, 1.0f});
  if (!vertical) content->SetAnchorMin({0.0f, 0.0f});

  RectTransform* virtualContent = NewRect("VirtualContent", viewport);
  RectTransformExtensions::Stretch(*virtualContent);
  virtualContent->SceneObject()->AddComponent<RectTransformChangeListener>();

  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetHorizontal(!vertical);
  scroll->SetVertical(vertical);
  scroll->SetMovementType(VornEngine::UI::ScrollRect::MovementType::Clamped);
  scroll->SetInertia(false);
  scroll->SetVirtualContent(virtualContent);
  scroll->SetContainerTemplate(NewRowTemplate(options));
  scroll->SetScrollMode(options.scrollMode);
  scroll->SetMode(options.mode);
  scroll->SetUseGrid(options.useGrid);
  scroll->SetGridSpacing(options.gridSpacing);
  if (options.activate) root->SceneObject()->SetActive(true);
  return scroll;
}

}  // namespace Arbelt::UIControls
