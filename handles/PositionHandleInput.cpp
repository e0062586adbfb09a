/*
 * Turns keys into state on the move handle at each update: the ground flag follows its key while
 * held, and vertex snapping starts on the press and ends on the release. Nothing is passed on
 * while the editor is viewing or the pointer is outside the handle's active window.
 */
#include "handles/PositionHandleInput.h"

#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "handles/PositionHandle.h"

namespace Arbelt::QvHandles {

void PositionHandleInput::OnUpdate() {
  BaseHandleInput::OnUpdate();
  auto* handle = dynamic_cast<PositionHandle*>(GetHandle());
  QvCommon::IQvE* editor = Editor();
  if (!handle || !handle->Enabled() || !editor || editor->Tools()->IsViewing()) return;
  if (!handle->IsWindowActive() || !handle->Window()->IsPointerOver()) return;
  handle->SnapToGround = SnapToGroundAction();
  if (BeginVertexSnappingAction()) {
    handle->SetIsInVertexSnappingMode(true);
    // Read only in the update of the press, so the toggle key must already be down by then;
    // pressing it later has no effect here.
    if (VertexSnappingToggleAction()) editor->Tools()->SetIsSnapping(!editor->Tools()->IsSnapping());
  } else if (EndVertexSnappingAction()) {
    handle->SetIsInVertexSnappingMode(false);
  }
}

// ---- Actions ----

bool PositionHandleInput::BeginVertexSnappingAction() const {
  return Editor() && Editor()->Input()->GetKeyDown(VertexSnappingKey);
}

bool PositionHandleInput::EndVertexSnappingAction() const {
  return Editor() && Editor()->Input()->GetKeyUp(VertexSnappingKey);
}

bool PositionHandleInput::VertexSnappingToggleAction() const {
  return Editor() && Editor()->Input()->GetKey(VertexSnappingToggleKey);
}

bool PositionHandleInput::SnapToGroundAction() const {
  return Editor() && Editor()->Input()->GetKey(SnapToGroundKey);
}

}  // namespace Arbelt::QvHandles
