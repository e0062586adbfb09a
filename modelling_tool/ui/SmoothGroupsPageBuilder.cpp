#include "modelling_tool/ui/SmoothGroupsPageBuilder.h"

#include "inspector/EditorsMapTemplates.h"
#include "inspector/FloatEditor.h"
#include "modelling_tool/palette/PageParts.h"
#include "modelling_tool/ui/SmoothGroupsEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "ui_controls/PageColumn.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::DeDudaziv {

using VornEngine::SceneObject;
using VornEngine::Transform;
using VornEngine::UI::RectTransform;
using PageParts::PartWith;
using UIControls::PageColumn;

namespace {

// The group toggles' grid: fingertip squares, as many to a line as a narrow window holds.
constexpr int kGroupsPerLine = 8;
constexpr int kGroupLines = (SmoothGroupEditor::GroupCount + kGroupsPerLine - 1) / kGroupsPerLine;

RectTransform* RectOf(VornEngine::Component& part) { return static_cast<RectTransform*>(part.Transform()); }

// Across the row's width, between two heights: the bottom anchored at `bottomAnchor` (0 foot, 1 top) plus
// `bottomOffset`, the top at the row's top plus `topOffset`.
void SpanHeight(RectTransform& rect, float bottomAnchor, float bottomOffset, float topOffset) {
  rect.SetAnchorMin({0, bottomAnchor});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetOffsetMin({0, bottomOffset});
  rect.SetOffsetMax({0, topOffset});
}

// A square with the group's number over its colour (clear while the mesh has no face in the group); the row copies it
// for every group.
VornEngine::UI::Toggle* GroupToggle(Transform& grid) {
  auto* background = PartWith<VornEngine::UI::Image>(&grid, "Toggle");
  background->SetColor(VornEngine::UI::UIPalette::kControl);
  auto* toggle = background->SceneObject()->AddComponent<VornEngine::UI::Toggle>();
  toggle->SetTargetGraphic(background);
  auto* number = VornEngine::UI::UIFactory::CreateText(RectOf(*toggle), "");
  number->SceneObject()->SetName("Text");
  number->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  number->SetRaycastTarget(false);
  UIControls::RectTransformExtensions::Stretch(*RectOf(*number));
  auto* color = PartWith<VornEngine::UI::Image>(toggle->Transform(), "GroupColor");
  color->SetRaycastTarget(false);
  // A band along the square's foot, so the number stays readable on any group's colour.
  auto* band = RectOf(*color);
  band->SetAnchorMin({0, 0});
  band->SetAnchorMax({1, 0});
  band->SetPivot({0.5f, 0});
  band->SetOffsetMin({2, 2});
  band->SetOffsetMax({-2, 8});
  return toggle;
}

// A mesh's row: its name and the two buttons on the top line, the group toggles in lines below.
SmoothGroupEditor* RowTemplate(Transform& parent) {
  constexpr float kSquare = PageColumn::RowHeight;
  SceneObject* object = PageColumn::Row(parent, "SmoothGroupRow", kSquare * (1 + kGroupLines));
  object->SetActive(false);
  auto* row = object->AddComponent<SmoothGroupEditor>();
  SceneObject* top = PageColumn::Row(*row->Transform(), "Top");
  auto* topRect = top->GetComponent<RectTransform>();
  SpanHeight(*topRect, 1, -kSquare, 0);
  row->m_txtGroupName = VornEngine::UI::UIFactory::CreateText(topRect, "");
  row->m_txtGroupName->SceneObject()->SetName("Name");
  PageColumn::Span(*row->m_txtGroupName, 0, 0.3f);
  row->m_btnExpandSelection = PageColumn::Button(*top->Transform(), "ExpandSelection", "Expand Selection");
  PageColumn::Span(*row->m_btnExpandSelection, 0.3f, 0.75f);
  row->m_btnClear = PageColumn::Button(*top->Transform(), "Clear", "Clear");
  PageColumn::Span(*row->m_btnClear, 0.75f, 1);

  SceneObject* groups = PageColumn::Row(*row->Transform(), "Groups");
  SpanHeight(*groups->GetComponent<RectTransform>(), 0, 0, -kSquare);
  auto* grid = groups->AddComponent<VornEngine::UI::GridLayoutGroup>();
  grid->SetCellSize({kSquare, kSquare});
  grid->SetConstraint(VornEngine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(kGroupsPerLine);
  row->m_toggleGroup = GroupToggle(*groups->Transform());
  return row;
}

}  // namespace

SmoothGroupsEditor* SmoothGroupsPageBuilder::Build(RectTransform* parent) {
  // Scrolls: a few selected meshes' rows outgrow the window.
  VornEngine::UI::ScrollRect* scroll = PageColumn::Create(*parent, PageName);
  SceneObject* page = scroll->SceneObject();
  // Bound to the scene data below before its creation step runs.
  page->SetActive(false);
  auto* panel = page->AddComponent<SmoothGroupsEditor>();
  Transform& rows = *scroll->Content();
  using Slots = DaRevadi::EditorsMapTemplates;
  panel->m_normalsScaleEditor = Slots::CopyEditorRow<DaRevadi::FloatEditor>(Slots::kFloatSlot, rows, "NormalsScale");
  panel->m_previewOpacityEditor =
      Slots::CopyEditorRow<DaRevadi::FloatEditor>(Slots::kFloatSlot, rows, "PreviewOpacity");
  // The meshes' rows follow the two editors in the page's column; the template, hidden, takes no room there.
  panel->m_contentPanel = &rows;
  panel->m_groupPrefab = RowTemplate(rows);
  page->SetActive(true);
  return panel;
}

}  // namespace Arbelt::DeDudaziv
