// The pointer input step, once per late frame in the element modes: handle drags reach the elements only after a
// gate of DELAY_AMOUNT from the press; a release that neither crossed the UI nor moved a handle, nor moved the camera
// after the gate, is a tap, one undo step. In steady state it allocates nothing.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/ITouchInput.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "mesh/PKUVEditing.h"
#include "modelling_tool/PlykitTool.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/KeyCode.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::DeDudaziv {

using VornEngine::Mathf;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

constexpr float kFloatMax = std::numeric_limits<float>::max();

// Compares squared lengths and so needs no square root: 1e-10 is the square of 1e-5, so a shift of
// 0.001 (squared 1e-6) counts as a move and one of 0.000001 does not.
bool Differ(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() >= 1e-10f; }

// A null handle counts as not dragging, so callers pass the component's handles on without
// checking them.
bool Dragging(const QvHandles::BaseHandle* handle) { return handle && handle->IsDragging(); }

// A quotient over the smallest positive float overflows: the settings and the saved document keep finite values.
float FiniteQuotient(float numerator, float denominator) {
  // With numerator 2 and denominator 1e-45 the quotient passes the float range and becomes
  // infinity, so kFloatMax is returned; numerator -2 gives -kFloatMax, and 0 over 0, which is NaN,
  // gives 0.
  const float quotient = numerator / denominator;
  if (std::isfinite(quotient)) return quotient;
  if (std::isnan(quotient)) return 0;
  return quotient > 0 ? kFloatMax : -kFloatMax;
}

// Values near zero on either side become the replacement, sign included; others pass through with
// their sign, so a mirrored scale stays mirrored.
float NonZero(float value, float replacement) { return Mathf::Approximately(value, 0) ? replacement : value; }

}  // namespace

// A frame ends in either ApplyDrag or HoverAndTap, not both. Both read the flags that TrackPointer
// has just set, so the tracking has to come first.
void PlykitTool::OnLateUpdate() {
  QvCommon::IQvE* rte = m_rte.Get();
  QvCommon::RuntimeWindow* window = rte ? rte->ActiveWindow() : nullptr;
  if (!window || window->WindowType() != QvCommon::RuntimeWindowType::Scene || !window->Camera() ||
      HasCustomTool())
    return;
  // ApplyDrag and HoverAndTap use the pivot without a check of their own and rely on this return.
  IMeshEditor* editor = GetEditor();
  QvCommon::IInput* input = rte->Input();
  if (!editor || !input || !Pivot()) return;

  TrackPointer(*input);
  const QvCommon::ITouchInput* touch = rte->TouchInput();
  // The press restarts the gate. This has to precede the next test, so that a press that lands on
  // the UI still ends the frame with a full gate.
  if (input->GetPointerDown(0)) delayTool = 0;
  // A second finger or a crossing of the UI fills the gate at once. The tap test in HoverAndTap
  // then no longer takes the quick-release way and depends on toolWasMoved alone.
  if ((touch && touch->TouchCount() > 1) || overUI) delayTool = DELAY_AMOUNT;
  // The cap makes the time stop at exactly DELAY_AMOUNT, which is why a comparison with >= or < is
  // enough to tell whether the gate has passed.
  delayTool = std::min(delayTool + VornEngine::Time::FrameDuration(), DELAY_AMOUNT);

  // On the release frame isUp sends control on to HoverAndTap even with a tool active, since the
  // end of the press has to be judged there.
  if (rte->Tools()->ActiveTool() && delayTool >= DELAY_AMOUNT && !isUp) {
    ApplyDrag(*editor);
    return;
  }
  HoverAndTap(*editor, *window, *input);
}

// ---- Pointer tracking ----

void PlykitTool::TrackPointer(QvCommon::IInput& input) {
  // True for the single frame in which the pointer is first seen up after having been down.
  isUp = false;
  if (input.GetPointer(0)) {
    if (input.GetPointerDown(0)) {
      // The camera position at the press is what HoverAndTap compares with at the release to tell
      // an orbit or pan from a tap.
      if (VornEngine::Camera* camera = QvCommon::TapwellCamera::main.Get())
        cameraPosition = camera->Transform()->Position();
    }
    // Kept for the release frame, in which this branch no longer runs but the hover and the tap
    // still need a position.
    lastScreenPosition = input.GetPointerXY(0);
    // Sticks for the rest of the press: a pointer that crosses the UI and leaves it again still
    // does not tap.
    if (IsOverUI(lastScreenPosition)) overUI = true;
    hasBeenDown = true;
  } else if (!hasBeenDown) {
    // The flags are cleared one frame after the release and not on it, because HoverAndTap reads
    // them during the release frame.
    overUI = false;
    toolWasMoved = false;
    handleWasMoved = false;
    return;
  } else {
    isUp = true;
    hasBeenDown = false;
  }
  // Once set, the flag is not asked for again during this press. The two flags start out equal
  // here, but HoverAndTap may later set toolWasMoved alone for a camera move, while handleWasMoved
  // stays tied to the handles.
  if (m_rte->Tools()->ActiveTool() && !toolWasMoved) {
    toolWasMoved = GetToolWasMoved();
    handleWasMoved = toolWasMoved;
  }
}

// The event data is built on first use and the results list is reused, cleared before each cast so
// that hits of an earlier position do not linger.
bool PlykitTool::IsOverUI(Vector3 position) {
  VornEngine::UI::BaseRaycaster* raycaster = m_Raycaster.Get();
  if (!raycaster) return false;
  if (!m_pointerEventData)
    m_pointerEventData = std::make_unique<VornEngine::UI::PointerEventData>(m_rte->EventSystem());
  m_pointerEventData->SetPosition({position.x, position.y});
  results.clear();
  return raycaster->HitsWithNested(*m_pointerEventData, results);
}

// The first handle found dragging, in the order position, scale, rotation, gives the answer; a
// handle that is held but has not moved yet gives false.
bool PlykitTool::GetToolWasMoved() const {
  const QvCommon::IRuntimeSelectionComponent* component = m_selectionComponent.Get();
  if (!component) return false;
  for (const QvHandles::BaseHandle* handle :
       {static_cast<const QvHandles::BaseHandle*>(component->PositionHandle()),
        static_cast<const QvHandles::BaseHandle*>(component->ScaleHandle()),
        static_cast<const QvHandles::BaseHandle*>(component->RotationHandle())})
    if (Dragging(handle)) return handle->HasMoved;
  return false;
}

// ---- Drags ----

void PlykitTool::ApplyDrag(IMeshEditor& editor) {
  const QvCommon::IRuntimeSelectionComponent* component = m_selectionComponent.Get();
  if (!component) return;
  VornEngine::Transform* pivot = Pivot();
  // In UV mode the pivot steers the texture and the elements stay where they are, so this test has
  // to come before those for the element drags.
  if (m_uvEditingMode) {
    ApplyUVDrag();
  } else if (Dragging(component->PositionHandle())) {
    editor.SetPosition(pivot->Position());
  } else if (Dragging(component->RotationHandle())) {
    editor.Rotate(pivot->Rotation());
  } else if (Dragging(component->ScaleHandle())) {
    const Vector3 scale = pivot->LocalScale();
    // A component near zero is replaced by a tiny positive one and written back to the pivot, so
    // the editor does not receive a scale that flattens an axis completely.
    pivot->SetLocalScale({NonZero(scale.x, 0.00001f), NonZero(scale.y, 0.000001f), NonZero(scale.z, 0.000001f)});
    editor.Scale(pivot->LocalScale(), pivot->Rotation());
  }
  m_meshesChanged.Raise();
}

// Auto UVs are computed from the m_initial values and the whole movement of the pivot, so repeated
// frames of one drag do not add up. When both UV flags are set, the auto branch wins.
void PlykitTool::ApplyUVDrag() {
  const QvCommon::IRuntimeSelectionComponent* component = m_selectionComponent.Get();
  VornEngine::Transform* pivot = Pivot();
  IMeshEditor* editor = GetEditor();
  PlykitIntegration::PKAutoUnwrapSettings& uv = *m_uv;
  if (Dragging(component->PositionHandle())) {
    if (m_hasAutoUVs) {
      // The pivot's distance from the editor's position, turned into the pivot's own axes; the
      // depth part d.z is not used.
      const Vector3 d = VornEngine::Quaternion::Inverse(pivot->Rotation()) * (pivot->Position() - editor->Position());
      // Each set flag turns the sign once, so two cancel out. With d.x 0.5, scale 2 and initial
      // offset 1, no flag gives 1 - 0.5 * 2 = 0, and one flag gives 1 + 0.5 * 2 = 2.
      float u = -d.x;
      for (bool flag : {uv.flipU(), uv.flipV(), uv.swapUV()})
        if (flag) u = -u;
      uv.SetOffset({m_initialUVOffset.x + u * uv.scale().x, m_initialUVOffset.y + d.y * uv.scale().y});
    } else if (m_hasManualUVs) {
      m_textureMoveTool.Drag(*pivot);
    }
  } else if (Dragging(component->RotationHandle())) {
    if (m_hasAutoUVs) {
      // A scale mirrored in one direction reverses the sense of the turn. Negating the axis
      // negates the signed angle: a turn measured as 30 degrees with scale (1, 1) is measured as
      // -30 with (1, -1), so it is added instead of subtracted.
      const bool sameSigns = (uv.scale().x >= 0) == (uv.scale().y >= 0);
      const Vector3 axis = sameSigns ? pivot->Forward() : -pivot->Forward();
      uv.SetRotation(m_initialUVRotation - Vector3::SignedAngle(m_initialRight, pivot->Right(), axis));
    } else if (m_hasManualUVs) {
      m_textureRotateTool.Drag(*pivot);
    }
  } else if (Dragging(component->ScaleHandle())) {
    if (m_hasAutoUVs) {
      const Vector3 s = pivot->LocalScale();
      // The pivot scale divides the initial UV scale: stretched to 2, it turns an initial 1 into
      // 0.5. With swapUV the pivot's y drives the first component. Epsilon avoids a division by
      // zero, and FiniteQuotient catches the overflow that so small a divisor can cause.
      const float p = NonZero(uv.swapUV() ? s.y : s.x, Mathf::Epsilon);
      const float q = NonZero(uv.swapUV() ? s.x : s.y, Mathf::Epsilon);
      uv.SetScale({FiniteQuotient(m_initialUVScale.x, p), FiniteQuotient(m_initialUVScale.y, q)});
    } else if (m_hasManualUVs) {
      m_textureScaleTool.Drag(*pivot);
    }
  }
}

// ---- Hover and taps ----

void PlykitTool::HoverAndTap(IMeshEditor& editor, QvCommon::RuntimeWindow& window, QvCommon::IInput& input) {
  VornEngine::Transform* pivot = Pivot();
  // The pivot was moved by something other than a drag applied in this frame, so the editor is
  // brought along before hovering.
  if (Differ(pivot->Position(), m_pivotPosition)) {
    SetPivotPosition(pivot->Position());
    editor.SetPosition(m_pivotPosition);
  }
  // A release is still handled when the pointer has left the window, otherwise a press that ended
  // outside would go unjudged.
  if (!window.IsPointerOver() && !isUp) return;
  if (isUp) {
    editor.Hover(window.Camera(), lastScreenPosition);
    // The camera is compared only while no handle has moved, and the result goes into toolWasMoved
    // alone, so a quick tap survives a small camera shift.
    if (input.GetPointerUp(0) && !toolWasMoved) {
      if (VornEngine::Camera* camera = QvCommon::TapwellCamera::main.Get())
        toolWasMoved = Differ(camera->Transform()->Position(), cameraPosition);
    }
  } else {
    editor.Hover(window.Camera(), input.GetPointerXY(0));
  }
  // Released before the gate, a tap counts even if the camera moved; after the gate it counts only
  // if nothing moved. A handle move or a crossing of the UI rules it out in both cases.
  if (!isUp || overUI || handleWasMoved || !(delayTool < DELAY_AMOUNT || !toolWasMoved)) return;
  TapSelect(editor, window, input);
}

void PlykitTool::TapSelect(IMeshEditor& editor, QvCommon::RuntimeWindow& window, QvCommon::IInput& input) {
  const bool ctrl = input.GetKey(VornEngine::KeyCode::LeftControl);
  // Taken before Select, because the undo record and the stitch below need the selection as it was
  // before the tap.
  const Selection oldSelection = m_currentSelection;
  const Selection change = editor.Select(window.Camera(), lastScreenPosition, QvCommon::Tapwell::isTapwellButtonPressed,
                                         ctrl, !MaterialPalette::Xray);
  if (!change) return;
  const Selection newSelection = editor.GetSelection();
  // A tap that leaves the selection as it was returns before BeginRecord, so no empty undo step is
  // made.
  if (newSelection == oldSelection) return;

  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  // From here on control must reach EndRecord: an early return in between would leave the group
  // open.
  undo->BeginRecord();
  SetCurrentSelection(newSelection);
  bool stitched = false;
  // Holding S while tapping from one face to another stitches their UVs. It needs exactly one face
  // before and one after, different ones, on the same first mesh: from face 4 to face 7 it calls
  // AutoStitch with 4 and 7, while tapping face 4 again just records the selection.
  if (m_uvEditingMode && input.GetKey(VornEngine::KeyCode::S) && oldSelection && m_currentSelection) {
    const std::vector<PlykitIntegration::PKMesh*> newMeshes = m_currentSelection->GetSelectedMeshes();
    const std::vector<PlykitIntegration::PKMesh*> oldMeshes = oldSelection->GetSelectedMeshes();
    PlykitIntegration::PKMesh* mesh = newMeshes.empty() ? nullptr : newMeshes.front();
    if (mesh && !oldMeshes.empty() && oldMeshes.front() == mesh) {
      const std::vector<int> oldFaces = oldSelection->GetFacesDynamic(*mesh);
      const std::vector<int> newFaces = m_currentSelection->GetFacesDynamic(*mesh);
      if (oldFaces.size() == 1 && newFaces.size() == 1 && oldFaces.front() != newFaces.front()) {
        // The state has to be read before AutoStitch changes the mesh; the second GetState, in the
        // record call, reads the result.
        const State oldState = editor.GetState(true);
        PlykitIntegration::PKUVEditing::AutoStitch(*mesh, oldFaces.front(), newFaces.front(), 0);
        RecordStateAndSelection("UV Editing Selection Changed", oldState, editor.GetState(true), oldSelection,
                                m_currentSelection, true, true, true);
        stitched = true;
      }
    }
  }
  // The stitch record already carries both selections, so a second record would repeat the
  // selection change within the same group.
  if (!stitched) RecordMeshSelection(oldSelection, m_currentSelection, true, true, true);
  RefreshPivot(&editor, false);
  undo->EndRecord();
}

}  // namespace Arbelt::DeDudaziv
