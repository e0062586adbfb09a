#pragma once
// The move handle's input: besides the drag, a key held for vertex snapping (a toggle key held with it flips the
// tools' snapping) and a key held for dropping onto the ground.

#include "handles/BaseHandleInput.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::QvHandles {

class PositionHandleInput : public BaseHandleInput {
 public:
  // ---- Keys ----
  VornEngine::KeyCode VertexSnappingKey = VornEngine::KeyCode::V;
  VornEngine::KeyCode VertexSnappingToggleKey = VornEngine::KeyCode::LeftShift;
  VornEngine::KeyCode SnapToGroundKey = VornEngine::KeyCode::None;

 protected:
  void OnUpdate() override;

  // ---- Actions ----
  virtual bool BeginVertexSnappingAction() const;
  virtual bool EndVertexSnappingAction() const;
  virtual bool VertexSnappingToggleAction() const;
  virtual bool SnapToGroundAction() const;
};

}  // namespace Arbelt::QvHandles
