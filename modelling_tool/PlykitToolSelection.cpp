// Selection operations: direct assignment, selection by material in element and object modes, and CenterPivot.

#include <algorithm>
#include <cmath>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/Toast.h"
#include "mesh/model/MeshModifierByName.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/SceneObject.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "scene_view/BoxSelectionMethod.h"
#include "scene_view/IBoxSelection.h"

namespace Arbelt::DeDudaziv {

using QvCommon::ObjectArray;
using QvCommon::Record;
using QvCommon::Toast;
using VornEngine::Vector3;

// Assigns a selection without an undo record; a caller that wants the change undoable has to
// record it itself. With no editor nothing happens, and m_currentSelection keeps its value.
void PlykitTool::SetSelection(Selection selection) {
  IMeshEditor* editor = GetEditor();
  if (!editor) return;
  SetCurrentSelection(std::move(selection));
  editor->SetSelection(m_currentSelection);
  RefreshPivot(editor, false);
  OnSelectionChanged();
}

// Having an element editor is the test for the mode: with one, faces are selected, without one,
// whole objects.
void PlykitTool::SelectMaterial(const VornEngine::Material* material) {
  if (GetEditor()) {
    SelectFaces(material);
  } else {
    SelectObjectsByMaterial(material);
  }
}

void PlykitTool::SelectFaces(const VornEngine::Material* material) { SelectByMaterial(material, false); }

// Unselecting needs an active pivot on top of the editor that SelectByMaterial asks for.
void PlykitTool::UnselectFaces(const VornEngine::Material* material) {
  if (PivotIsActive()) SelectByMaterial(material, true);
}

void PlykitTool::SelectByMaterial(const VornEngine::Material* material, bool unselect) {
  IMeshEditor* editor = GetEditor();
  if (!editor || !m_rte) return;
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  const Selection oldSelection = m_currentSelection;
  // Selecting replaces what was there, so the editor is emptied first; unselecting has to work on
  // the existing selection.
  if (!unselect) editor->ClearSelection();
  // The returned change is used as a yes or no. What gets recorded is the full selection, read
  // back from the editor.
  const Selection change = unselect ? editor->Unselect(material) : editor->Select(material);
  if (change) {
    SetCurrentSelection(editor->GetSelection());
    RecordMeshSelection(oldSelection, m_currentSelection, true, true, true);
  }
  RefreshPivot(editor, true);
  undo->EndRecord();
}

// Collects the visible exposed objects that use the material, then makes them the selection in one
// undoable step. Element selection and mesh state are not involved.
void PlykitTool::SelectObjectsByMaterial(const VornEngine::Material* material) {
  if (!m_rte || !m_rte->Object()) return;
  ObjectArray kept;
  for (QvCommon::ExposeToEditor* exposed : m_rte->Object()->Get(false, false)) {
    VornEngine::SceneObject* object = exposed ? exposed->SceneObject() : nullptr;
    if (!object || !PlykitIntegration::MeshModifierByName::IsVisible(*object)) continue;
    const auto* renderer = object->GetComponent<VornEngine::Renderer>();
    if (!renderer) continue;
    const auto materials = renderer->SharedMaterials();
    // Materials are compared by pointer, so an equal looking but separate material does not match.
    // One matching slot is enough: an object with three materials qualifies if any of them is this
    // one.
    if (std::find(materials.begin(), materials.end(), material) != materials.end()) kept.emplace_back(object);
  }
  // No match leaves the present selection in place, with neither toast nor undo step.
  if (kept.empty()) return;
  const std::string name = "Select Objects with Material";
  Toast::ShowToast(name);
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  QvCommon::IRuntimeSelection* selection = m_rte->Selection();
  undo->BeginRecord();
  const VornEngine::Ref<VornEngine::Object> oldActive(selection->ActiveObject());
  const ObjectArray oldObjects = selection->Objects();
  // The first match in the order the objects were listed becomes the active one.
  selection->Select(kept.front().Get(), kept);
  // Read back from the selection instead of reusing the collected list, so redo restores what the
  // selection really held after the call.
  const VornEngine::Ref<VornEngine::Object> newActive(selection->ActiveObject());
  const ObjectArray newObjects = selection->Objects();
  const auto replay = [this, name](const std::string& prefix, const VornEngine::Ref<VornEngine::Object>& active,
                                   const ObjectArray& objects) {
    Toast::ShowToast(prefix + name);
    m_rte->Selection()->Select(active.Get(), objects);
    m_rte->Tools()->Refresh();
    return true;
  };
  undo->CreateRecord([replay, newActive, newObjects](Record&) { return replay("Redo ", newActive, newObjects); },
                     [replay, oldActive, oldObjects](Record&) { return replay("Undo ", oldActive, oldObjects); });
  undo->EndRecord();
}

// ---- Box selection ----

void PlykitTool::OnBeginBoxSelection() {
  // In object mode the box keeps its own method; the element modes switch it to Vertex.
  if (m_mode == PlykitToolMode::Object) return;
  if (QvCommon::IBoxSelection* box = m_boxSelection.Get()) box->SetMethodOverride(QvCommon::BoxSelectionMethod::Vertex);
}

// Turns the dragged box, whose y grows upward, into a rectangle whose y grows downward.
// m_boxSelection is used without a test, so callers must check it first, as OnBoxSelection does.
VornEngine::Rect PlykitTool::BoxSelectionRect(const QvCommon::RuntimeWindow& window, bool selectHidden) const {
  using VornEngine::UI::RectTransform;
  const VornEngine::Bounds bounds = m_boxSelection->SelectionBounds();
  const Vector3 min = bounds.Min();
  const Vector3 max = bounds.Max();
  auto* windowRect = dynamic_cast<RectTransform*>(window.Transform());
  // This case needs just the flip against the window's height. With a height of 600 and a box from
  // y 100 to 250, the result starts at 600 - 250 = 350 and is 150 high.
  if (m_mode == PlykitToolMode::Face && selectHidden) {
    const float height = windowRect ? windowRect->Rect().height : 0.0f;
    return {min.x, height - max.y, bounds.Size().x, bounds.Size().y};
  }
  RectTransform* rect = windowRect;
  // The box is measured within the window's first child when that is a RectTransform, otherwise
  // within the window itself.
  if (rect && rect->ChildCount() > 0)
    if (auto* child = dynamic_cast<RectTransform*>(rect->GetChild(0))) rect = child;
  VornEngine::UI::Canvas* canvas = window.SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>(true);
  // An overlay canvas is drawn without a camera, and the point conversion expects null for it.
  const VornEngine::Camera* canvasCamera =
      canvas && canvas->GetRenderMode() != VornEngine::UI::RenderMode::ScreenSpaceOverlay ? canvas->WorldCamera()
                                                                                          : nullptr;
  // Without a rectangle to convert into, the screen points are used as they are.
  VornEngine::Vector2 low{min.x, min.y};
  VornEngine::Vector2 high{max.x, max.y};
  if (rect) {
    VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {min.x, min.y}, canvasCamera, low);
    VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {max.x, max.y}, canvasCamera,
                                                                             high);
    const float height = rect->Rect().height;
    // The flip swaps the order of the corners: with a height of 600, y values of 100 and 250
    // become 500 and 350. That is why the result below is built with min and abs, giving y 350 and
    // height 150.
    low.y = height - low.y;
    high.y = height - high.y;
  }
  // Local units are scaled up to pixels: at a scale factor of 2, a corner at 350 lands at 700.
  if (const auto* scaler = canvas ? canvas->SceneObject()->GetComponent<VornEngine::UI::CanvasScaler>() : nullptr) {
    low = low * scaler->ScaleFactor();
    high = high * scaler->ScaleFactor();
  }
  VornEngine::Rect result{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                          std::abs(high.y - low.y)};
  // The camera may fill just part of the canvas, so its offset is added, measured from the top for
  // y. With a canvas 1080 high and a camera at y 200 with height 600, y grows by 1080 - 800 = 280.
  if (const VornEngine::Camera* camera = window.Camera()) {
    const VornEngine::Rect pixels = camera->PixelRect();
    const float canvasHeight = canvas ? canvas->PixelRect().height : 0.0f;
    result.x += pixels.x;
    result.y += canvasHeight - (pixels.y + pixels.height);
  }
  return result;
}

// Converts the box to a rectangle, lets the editor pick elements of the eligible objects inside
// it, and records the selection change as one step. Editor, box and window are checked before the
// record is opened, so the early return leaves none behind.
void PlykitTool::OnBoxSelection(const QvCommon::BoxSelectionArgs& args) {
  QvCommon::IBoxSelection* box = m_boxSelection.Get();
  if (box) box->SetMethodOverride(QvCommon::BoxSelectionMethod::Vertex);
  IMeshEditor* editor = GetEditor();
  QvCommon::RuntimeWindow* window = m_rte ? m_rte->ActiveWindow() : nullptr;
  if (!editor || !box || !window) return;
  QvCommon::RuntimeTools* tools = m_rte->Tools();
  const bool selectHidden = tools->SelectHidden();
  const VornEngine::Rect rect = BoxSelectionRect(*window, selectHidden);
  VornEngine::UI::Canvas* canvas = window->SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>(true);

  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  const Selection oldSelection = m_currentSelection;
  // A plain drag in single mode starts from an empty selection. In another mode, or with the
  // Tapwell button held, the box adds to what is selected.
  if (tools->MultiSelectionMode() == QvCommon::MultiSelectionMode::Single && !QvCommon::Tapwell::isTapwellButtonPressed)
    editor->ClearSelection();
  std::vector<VornEngine::SceneObject*> objects;
  // Objects that are not exposed to the editor or not visible are left out, so a box drawn over
  // them picks none of their elements.
  for (VornEngine::SceneObject* object : args.GameObjects)
    if (object && object->GetComponent<QvCommon::ExposeToEditor>() &&
        PlykitIntegration::MeshModifierByName::IsVisible(*object))
      objects.push_back(object);
  // Add is right in both cases, because replacing has already been done by the clear above.
  const Selection change =
      editor->Select(window->Camera(), rect, canvas ? canvas->PixelRect() : VornEngine::Rect{}, objects, !selectHidden,
                     PlykitIntegration::MeshEditorSelectionMode::Add);
  if (change) {
    SetCurrentSelection(editor->GetSelection());
    RecordMeshSelection(oldSelection, m_currentSelection, true, true, true);
  }
  RefreshPivot(editor, true);
  undo->EndRecord();
}

// RunPKMeshAction records the transform's position along with the mesh state, so undo also covers
// a move of the object made while centering. It applies to each selected object with a PKMesh.
void PlykitTool::CenterPivot() {
  RunPKMeshAction([](PlykitIntegration::PKMesh& mesh) { mesh.CenterPivot(); }, "Center Pivot");
}

}  // namespace Arbelt::DeDudaziv
