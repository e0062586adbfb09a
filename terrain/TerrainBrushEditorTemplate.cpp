#include "terrain/TerrainBrushEditorTemplate.h"

#include <cstddef>

#include "inspector/EditorsMapStorage.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "terrain/TerrainBrushEditor.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::QvTerrain::TerrainBrushEditorTemplate {
namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

constexpr float kRow = 48;
// The editors map's slots of the ranged editors.
constexpr std::size_t kRangeSlot = 10;
constexpr std::size_t kRangeIntSlot = 17;

// A band across the parent from `top` rows down, `rows` high, between the anchors' x.
RectTransform* Band(const char* name, RectTransform& parent, float top, float rows, float left = 0, float right = 1) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  rect->SetAnchorMin({left, 1});
  rect->SetAnchorMax({right, 1});
  rect->SetOffsetMin({0, -(top + rows) * kRow});
  rect->SetOffsetMax({0, -top * kRow});
  return rect;
}

void Stretch(RectTransform& rect, float inset = 0) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetOffsetMin({inset, inset});
  rect.SetOffsetMax({-inset, -inset});
}

// A copy of the editors map's row in the slot, filling the band; none without the map.
template <class Editor>
Editor* SliderRow(std::size_t slot, RectTransform& band) {
  auto* storage = VornEngine::Resources::Load<DaRevadi::EditorsMapStorage>("Arbelt_EditorsMapTemplate");
  SceneObject* row = storage && slot < storage->Editors.size() ? storage->Editors[slot].Get() : nullptr;
  if (!row) return nullptr;
  SceneObject* copy = VornEngine::Object::Instantiate(row, &band, false);
  Stretch(*copy->GetComponent<RectTransform>());
  return copy->GetComponent<Editor>();
}

// Buttons side by side in equal widths.
RectTransform* ButtonRow(const char* name, RectTransform& parent, float top) {
  RectTransform* row = Band(name, parent, top, 1);
  auto* layout = row->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  layout->SetChildForceExpandWidth(true);
  layout->SetChildForceExpandHeight(true);
  layout->SetSpacing(4);
  return row;
}

VornEngine::UI::Button* NamedButton(RectTransform& row, const char* name, const char* label) {
  VornEngine::UI::Button* button = UIFactory::CreateButton(&row, label);
  button->SceneObject()->SetName(name);
  return button;
}

// The shapes as rows of a large icon, so a finger picks one.
UIControls::VirtualizingTreeView* ShapeList(RectTransform& band) {
  UIControls::ItemControlTemplates::Options options;
  options.rowHeight = kRow;
  options.activate = false;
  UIControls::VirtualizingTreeView* list = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(&band, options);
  Stretch(*list->SceneObject()->GetComponent<RectTransform>());
  RectTransform* row = list->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  auto* presenter = static_cast<RectTransform*>(row->Find("ItemPresenter"));
  VornEngine::UI::Image* icon = UIFactory::CreateImage(presenter);
  auto* rect = static_cast<RectTransform*>(icon->Transform());
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({0, 0.5f});
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta({kRow - 8, kRow - 8});
  list->SceneObject()->SetActive(true);
  return list;
}

}  // namespace

TerrainBrushEditor* Create(RectTransform& parent) {
  RectTransform* root = Band("TerrainBrushEditor", parent, 0, kHeight / kRow);
  SceneObject* object = root->SceneObject();
  object->SetActive(false);
  auto* panel = object->AddComponent<TerrainBrushEditor>();

  panel->m_brushesList = ShapeList(*Band("Brushes", *root, 0, 3, 0, 0.65f));
  RectTransform* previewBand = Band("Preview", *root, 0, 3, 0.65f, 1);
  panel->m_brushPreview = UIFactory::CreateImage(previewBand);
  Stretch(*static_cast<RectTransform*>(panel->m_brushPreview->Transform()), 8);
  panel->m_brushPreview->SetPreserveAspect(true);

  panel->m_brushSizeEditor = SliderRow<DaRevadi::RangeEditor>(kRangeSlot, *Band("BrushSize", *root, 3, 1));
  panel->m_opacityEditor = SliderRow<DaRevadi::RangeIntEditor>(kRangeIntSlot, *Band("BrushOpacity", *root, 4, 1));

  RectTransform* buttons = ButtonRow("Buttons", *root, 5);
  panel->m_buttonsPanel = buttons->SceneObject();
  panel->m_beginCreateButton = NamedButton(*buttons, "BeginCreate", "Create");
  panel->m_addButton = NamedButton(*buttons, "Add", "Add");
  panel->m_deleteButton = NamedButton(*buttons, "Delete", "Delete");

  RectTransform* create = ButtonRow("CreateBrush", *root, 5);
  panel->m_createBrushEditor = create->SceneObject();
  panel->m_createButton = NamedButton(*create, "Create", "Make Shape");
  panel->m_cancelCreateButton = NamedButton(*create, "Cancel", "Cancel");
  create->SceneObject()->SetActive(false);

  object->SetActive(true);
  return panel;
}

}  // namespace Arbelt::QvTerrain::TerrainBrushEditorTemplate
