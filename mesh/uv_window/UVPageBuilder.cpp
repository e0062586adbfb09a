#include "mesh/uv_window/UVPageBuilder.h"

#include "mesh/uv_window/UVAutoEditorPanel.h"
#include "inspector/EditorsMapTemplates.h"
#include "mesh/uv_window/UVEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui_controls/PageColumn.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::SceneObject;

namespace {

using VornEngine::UI::RectTransform;
using UIControls::PageColumn;

UVAutoEditorPanel* AutoPanel(VornEngine::Transform* parent) {
  SceneObject* column = PageColumn::Row(*parent, "UVAutoEditorPanel");
  PageColumn::Stack(*column);
  auto* panel = column->AddComponent<UVAutoEditorPanel>();
  VornEngine::Transform* rows = panel->Transform();
  using Slots = DaRevadi::EditorsMapTemplates;
  panel->m_fillModeEditor = Slots::CopyEditorRow<DaRevadi::EnumEditor>(Slots::kEnumSlot, *rows, "Fill");
  panel->m_anchorEditor = Slots::CopyEditorRow<DaRevadi::EnumEditor>(Slots::kEnumSlot, *rows, "Anchor");
  panel->m_offsetEditor = Slots::CopyEditorRow<DaRevadi::Vector2Editor>(Slots::kVector2Slot, *rows, "Offset");
  panel->m_rotationEditor = Slots::CopyEditorRow<DaRevadi::RangeEditor>(Slots::kRangeSlot, *rows, "Rotation");
  panel->m_tilingEditor = Slots::CopyEditorRow<DaRevadi::Vector2Editor>(Slots::kVector2Slot, *rows, "Tiling");
  panel->m_worldSpaceEditor = Slots::CopyEditorRow<DaRevadi::BoolEditor>(Slots::kBoolSlot, *rows, "WorldSpace");
  panel->m_flipUEditor = Slots::CopyEditorRow<DaRevadi::BoolEditor>(Slots::kBoolSlot, *rows, "FlipU");
  panel->m_flipVEditor = Slots::CopyEditorRow<DaRevadi::BoolEditor>(Slots::kBoolSlot, *rows, "FlipV");
  panel->m_swapUVEditor = Slots::CopyEditorRow<DaRevadi::BoolEditor>(Slots::kBoolSlot, *rows, "SwapUV");
  panel->m_btnGroupFaces = PageColumn::Button(*rows, "GroupFaces", "Group Faces");
  panel->m_btnUngroupFaces = PageColumn::Button(*rows, "UngroupFaces", "Ungroup Faces");
  panel->m_selectFaceGroup = PageColumn::Button(*rows, "SelectFaceGroup", "Select Face Group");
  panel->m_resetUVs = PageColumn::Button(*rows, "ResetUVs", "Reset UVs to Auto");
  // As tall as its rows, so the page's column places it whole.
  PageColumn::FitToRows(*column);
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

  SceneObject* modeRow = PageColumn::Row(*rows, "UVModePanel");
  editor->m_uvModePanel = modeRow;
  editor->m_modeText = VornEngine::UI::UIFactory::CreateText(static_cast<RectTransform*>(modeRow->Transform()), "");
  editor->m_modeText->SceneObject()->SetName("ModeText");
  PageColumn::Span(*editor->m_modeText, 0, 0.5f);
  // The convert buttons share the row's right half: a selection of one kind shows one of them, which then takes the
  // half whole (a slot of its own left a gap beside the mode text).
  SceneObject* convert = PageColumn::Row(*modeRow->Transform(), "ConvertButtons");
  PageColumn::Span(*convert->Transform(), 0.5f, 1);
  auto* split = convert->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  split->SetChildControlWidth(true);
  split->SetChildControlHeight(true);
  split->SetChildForceExpandWidth(true);
  split->SetChildForceExpandHeight(true);
  editor->m_convertToAutoUVsButton = PageColumn::Button(*convert->Transform(), "ConvertToAuto", "To Auto");
  editor->m_convertToManualUVsButton = PageColumn::Button(*convert->Transform(), "ConvertToManual", "To Manual");
  editor->m_uvAutoEditorPanel = AutoPanel(rows)->SceneObject();
  // Nothing of its own to show: the manual UVs are edited in the 2D UV view.
  editor->m_uvManualEditorPanel = PageColumn::Row(*rows, "UVManualEditorPanel", 0);
  SceneObject* noSelection = PageColumn::Row(*rows, "UVNoSelectedFacesPanel");
  PageColumn::Span(*VornEngine::UI::UIFactory::CreateText(static_cast<RectTransform*>(noSelection->Transform()),
                                                         "Select faces to edit their UVs."),
                   0, 1);
  editor->m_uvNoSelectedFacesPanel = noSelection;
  page->SetActive(true);
  return editor;
}

}  // namespace Arbelt::PlykitIntegration
