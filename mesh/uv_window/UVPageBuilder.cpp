#include "mesh/uv_window/UVPageBuilder.h"

#include "mesh/uv_window/UVAutoEditorPanel.h"
#include "mesh/uv_window/UVEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::SceneObject;

namespace {

SceneObject* Row(VornEngine::Transform* parent, const char* name) {
  SceneObject* object = SceneObject::Create(name);
  object->AddComponent<VornEngine::UI::RectTransform>()->SetParent(parent, false);
  return object;
}

template <class T>
T* RowWith(VornEngine::Transform* parent, const char* name) {
  return Row(parent, name)->AddComponent<T>();
}

// A property editor row: the editor on the row, its label beside its controls.
template <class Editor>
Editor* EditorRow(VornEngine::Transform* parent, const char* name) {
  SceneObject* row = Row(parent, name);
  auto* editor = row->AddComponent<Editor>();
  editor->Label = RowWith<VornEngine::UI::Text>(row->Transform(), "Label");
  return editor;
}

DaRevadi::EnumEditor* EnumRow(VornEngine::Transform* parent, const char* name) {
  auto* editor = EditorRow<DaRevadi::EnumEditor>(parent, name);
  editor->m_input = RowWith<VornEngine::UI::Dropdown>(editor->Transform(), "Input");
  return editor;
}

DaRevadi::Vector2Editor* Vector2Row(VornEngine::Transform* parent, const char* name) {
  auto* editor = EditorRow<DaRevadi::Vector2Editor>(parent, name);
  editor->m_xInput = RowWith<VornEngine::UI::InputField>(editor->Transform(), "X");
  editor->m_yInput = RowWith<VornEngine::UI::InputField>(editor->Transform(), "Y");
  return editor;
}

DaRevadi::BoolEditor* BoolRow(VornEngine::Transform* parent, const char* name) {
  auto* editor = EditorRow<DaRevadi::BoolEditor>(parent, name);
  editor->m_input = RowWith<VornEngine::UI::Toggle>(editor->Transform(), "Input");
  return editor;
}

DaRevadi::RangeEditor* RangeRow(VornEngine::Transform* parent, const char* name) {
  auto* editor = EditorRow<DaRevadi::RangeEditor>(parent, name);
  editor->m_input = RowWith<VornEngine::UI::InputField>(editor->Transform(), "Input");
  editor->m_slider = RowWith<DaRevadi::SliderOverride>(editor->Transform(), "Slider");
  return editor;
}

UVAutoEditorPanel* AutoPanel(VornEngine::Transform* parent) {
  auto* panel = RowWith<UVAutoEditorPanel>(parent, "UVAutoEditorPanel");
  VornEngine::Transform* rows = panel->Transform();
  panel->m_fillModeEditor = EnumRow(rows, "Fill");
  panel->m_anchorEditor = EnumRow(rows, "Anchor");
  panel->m_offsetEditor = Vector2Row(rows, "Offset");
  panel->m_rotationEditor = RangeRow(rows, "Rotation");
  panel->m_tilingEditor = Vector2Row(rows, "Tiling");
  panel->m_worldSpaceEditor = BoolRow(rows, "WorldSpace");
  panel->m_flipUEditor = BoolRow(rows, "FlipU");
  panel->m_flipVEditor = BoolRow(rows, "FlipV");
  panel->m_swapUVEditor = BoolRow(rows, "SwapUV");
  panel->m_btnGroupFaces = RowWith<VornEngine::UI::Button>(rows, "GroupFaces");
  panel->m_btnUngroupFaces = RowWith<VornEngine::UI::Button>(rows, "UngroupFaces");
  panel->m_selectFaceGroup = RowWith<VornEngine::UI::Button>(rows, "SelectFaceGroup");
  panel->m_resetUVs = RowWith<VornEngine::UI::Button>(rows, "ResetUVs");
  return panel;
}

}  // namespace

UVEditor* UVPageBuilder::Build(VornEngine::UI::RectTransform* parent) {
  // Asleep while it is put together: the panels wake with every reference set.
  SceneObject* page = Row(parent, PageName);
  page->SetActive(false);
  auto* editor = page->AddComponent<UVEditor>();
  VornEngine::Transform* rows = page->Transform();

  SceneObject* modeRow = Row(rows, "UVModePanel");
  editor->m_uvModePanel = modeRow;
  editor->m_modeText = RowWith<VornEngine::UI::Text>(modeRow->Transform(), "ModeText");
  editor->m_convertToAutoUVsButton = RowWith<VornEngine::UI::Button>(modeRow->Transform(), "ConvertToAuto");
  editor->m_convertToManualUVsButton = RowWith<VornEngine::UI::Button>(modeRow->Transform(), "ConvertToManual");
  editor->m_uvAutoEditorPanel = AutoPanel(rows)->SceneObject();
  editor->m_uvManualEditorPanel = Row(rows, "UVManualEditorPanel");
  editor->m_uvNoSelectedFacesPanel = Row(rows, "UVNoSelectedFacesPanel");
  page->SetActive(true);
  return editor;
}

}  // namespace Arbelt::PlykitIntegration
