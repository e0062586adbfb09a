#include "mesh/uv_window/UVPageBuilder.h"

#include "mesh/uv_window/UVAutoEditorPanel.h"
#include "mesh/uv_window/UVEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "inspector/EditorsMapTemplates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui_controls/PageColumn.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::SceneObject;

namespace {

// A fingertip: every row of the page, as the modelling window's other faces.
constexpr float kUVPageRowHeight = 36.0f;

using VornEngine::UI::RectTransform;

SceneObject* Row(VornEngine::Transform* parent, const char* name, float height = kUVPageRowHeight) {
  SceneObject* object = SceneObject::Create(name);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetParent(parent, false);
  rect->SetSizeDelta({0, height});
  return object;
}

// Spans the row from one fraction of its width to another.
void SpanRow(VornEngine::Component& part, float left, float right) {
  auto* rect = static_cast<RectTransform*>(part.Transform());
  rect->SetAnchorMin({left, 0});
  rect->SetAnchorMax({right, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

// The inspector's row for the editor's slot: its label beside its controls, a fingertip high.
template <class Editor>
Editor* EditorRow(VornEngine::Transform* parent, int slot, const char* name) {
  SceneObject* row = DaRevadi::EditorsMapTemplates::CopyRow(slot, *parent, name);
  return row ? row->GetComponent<Editor>() : nullptr;
}

VornEngine::UI::Button* CaptionedButton(VornEngine::Transform* parent, const char* name, const char* caption) {
  auto* button = VornEngine::UI::UIFactory::CreateButton(static_cast<RectTransform*>(parent), caption);
  button->SceneObject()->SetName(name);
  static_cast<RectTransform*>(button->Transform())->SetSizeDelta({0, kUVPageRowHeight});
  return button;
}

UVAutoEditorPanel* AutoPanel(VornEngine::Transform* parent) {
  SceneObject* column = Row(parent, "UVAutoEditorPanel");
  UIControls::PageColumn::Stack(*column);
  auto* panel = column->AddComponent<UVAutoEditorPanel>();
  VornEngine::Transform* rows = panel->Transform();
  using Slots = DaRevadi::EditorsMapTemplates;
  panel->m_fillModeEditor = EditorRow<DaRevadi::EnumEditor>(rows, Slots::kEnumSlot, "Fill");
  panel->m_anchorEditor = EditorRow<DaRevadi::EnumEditor>(rows, Slots::kEnumSlot, "Anchor");
  panel->m_offsetEditor = EditorRow<DaRevadi::Vector2Editor>(rows, Slots::kVector2Slot, "Offset");
  panel->m_rotationEditor = EditorRow<DaRevadi::RangeEditor>(rows, Slots::kRangeSlot, "Rotation");
  panel->m_tilingEditor = EditorRow<DaRevadi::Vector2Editor>(rows, Slots::kVector2Slot, "Tiling");
  panel->m_worldSpaceEditor = EditorRow<DaRevadi::BoolEditor>(rows, Slots::kBoolSlot, "WorldSpace");
  panel->m_flipUEditor = EditorRow<DaRevadi::BoolEditor>(rows, Slots::kBoolSlot, "FlipU");
  panel->m_flipVEditor = EditorRow<DaRevadi::BoolEditor>(rows, Slots::kBoolSlot, "FlipV");
  panel->m_swapUVEditor = EditorRow<DaRevadi::BoolEditor>(rows, Slots::kBoolSlot, "SwapUV");
  panel->m_btnGroupFaces = CaptionedButton(rows, "GroupFaces", "Group Faces");
  panel->m_btnUngroupFaces = CaptionedButton(rows, "UngroupFaces", "Ungroup Faces");
  panel->m_selectFaceGroup = CaptionedButton(rows, "SelectFaceGroup", "Select Face Group");
  panel->m_resetUVs = CaptionedButton(rows, "ResetUVs", "Reset UVs to Auto");
  // As tall as its rows, so the page's column places it whole.
  float height = 0;
  for (int i = 0; i < rows->ChildCount(); ++i)
    height += static_cast<RectTransform*>(rows->GetChild(i))->SizeDelta().y;
  static_cast<RectTransform*>(rows)->SetSizeDelta({0, height});
  return panel;
}

}  // namespace

UVEditor* UVPageBuilder::Build(VornEngine::UI::RectTransform* parent) {
  // Scrolls: the auto panel's rows are taller than the window on most screens.
  VornEngine::UI::ScrollRect* scroll = UIControls::PageColumn::Create(*parent, PageName);
  SceneObject* page = scroll->SceneObject();
  // Asleep while it is put together: the panels wake with every reference set.
  page->SetActive(false);
  auto* editor = page->AddComponent<UVEditor>();
  VornEngine::Transform* rows = scroll->Content();

  SceneObject* modeRow = Row(rows, "UVModePanel");
  editor->m_uvModePanel = modeRow;
  editor->m_modeText = VornEngine::UI::UIFactory::CreateText(static_cast<RectTransform*>(modeRow->Transform()), "");
  editor->m_modeText->SceneObject()->SetName("ModeText");
  SpanRow(*editor->m_modeText, 0, 0.5f);
  editor->m_convertToAutoUVsButton = CaptionedButton(modeRow->Transform(), "ConvertToAuto", "To Auto");
  SpanRow(*editor->m_convertToAutoUVsButton, 0.5f, 0.75f);
  editor->m_convertToManualUVsButton = CaptionedButton(modeRow->Transform(), "ConvertToManual", "To Manual");
  SpanRow(*editor->m_convertToManualUVsButton, 0.75f, 1);
  editor->m_uvAutoEditorPanel = AutoPanel(rows)->SceneObject();
  // Nothing of its own to show: the manual UVs are edited in the 2D UV view.
  editor->m_uvManualEditorPanel = Row(rows, "UVManualEditorPanel", 0);
  SceneObject* noSelection = Row(rows, "UVNoSelectedFacesPanel");
  SpanRow(*VornEngine::UI::UIFactory::CreateText(static_cast<RectTransform*>(noSelection->Transform()),
                                                 "Select faces to edit their UVs."),
          0, 1);
  editor->m_uvNoSelectedFacesPanel = noSelection;
  page->SetActive(true);
  return editor;
}

}  // namespace Arbelt::PlykitIntegration
