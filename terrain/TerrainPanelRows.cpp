/*
 * Creates the pieces that panels are stacked from: bands placed by row number, and the editor
 * rows, button rows and icon lists that go into them. Band does the vertical placing in units of
 * kRow, and Stretch makes a control fill the band it was put in, so the controls need no positions
 * of their own.
 */
#include "terrain/TerrainPanelRows.h"

#include "platform/engine/Resources.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UIFactory.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::QvTerrain::TerrainPanelRows {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

// Both anchors lie on the parent's top edge, so offsets run downwards as negative numbers: top 3
// with 2 rows spans -3 * kRow to -5 * kRow. Left and right are fractions of the parent's width, so
// the band widens with it.
RectTransform* Band(const char* name, RectTransform& parent, float top, float rows, float left, float right) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  rect->SetAnchorMin({left, 1});
  rect->SetAnchorMax({right, 1});
  rect->SetOffsetMin({0, -(top + rows) * kRow});
  rect->SetOffsetMax({0, -top * kRow});
  return rect;
}

void Stretch(RectTransform& rect, float inset) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetOffsetMin({inset, inset});
  // The upper corner moves inwards with a negative offset, hence the sign.
  rect.SetOffsetMax({-inset, -inset});
}

SceneObject* EditorRowObject(Slot slot, RectTransform& band) {
  auto* storage = VornEngine::Resources::Load<DaRevadi::EditorsMapStorage>("Arbelt_EditorsMapTemplate");
  // The slot is checked against the size before it is used as an index; a missing storage, a slot
  // past the end and an empty entry all give null.
  SceneObject* row = storage && slot < storage->Editors.size() ? storage->Editors[slot].Get() : nullptr;
  if (!row) return nullptr;
  SceneObject* copy = VornEngine::Object::Instantiate(row, &band, false);
  Stretch(*copy->GetComponent<RectTransform>());
  return copy;
}

RectTransform* ButtonRow(const char* name, RectTransform& parent, float top) {
  RectTransform* row = Band(name, parent, top, 1);
  // The layout shares out the width, so two or three buttons fill the row without sizes of their
  // own.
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

UIControls::VirtualizingTreeView* IconList(RectTransform& band, bool rawImage) {
  UIControls::ItemControlTemplates::Options options;
  options.rowHeight = kRow;
  // The list stays off until its row template has its icon, and is switched on at the end.
  options.activate = false;
  UIControls::VirtualizingTreeView* list = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(&band, options);
  Stretch(*list->SceneObject()->GetComponent<RectTransform>());
  // The icon goes into the template, so the rows made from it have one too.
  RectTransform* row = list->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  auto* presenter = static_cast<RectTransform*>(row->Find("ItemPresenter"));
  RectTransform* icon = nullptr;
  if (rawImage) {
    icon = SceneObject::Create("Icon")->AddComponent<RectTransform>();
    icon->SetParent(presenter, false);
    icon->SceneObject()->AddComponent<VornEngine::UI::RawImage>();
  } else {
    icon = static_cast<RectTransform*>(UIFactory::CreateImage(presenter)->Transform());
  }
  icon->SetAnchorMin({0, 0.5f});
  icon->SetAnchorMax({0, 0.5f});
  icon->SetPivot({0, 0.5f});
  // Centred on the left edge, the icon leaves 4 units above and below in an item kRow high.
  icon->SetSizeDelta({kRow - 8, kRow - 8});
  list->SceneObject()->SetActive(true);
  return list;
}

}  // namespace Arbelt::QvTerrain::TerrainPanelRows
