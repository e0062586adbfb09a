#pragma once
// The gizmo of a directional light: a ring with eight rays along the light's direction, at a constant size on
// screen (so it redraws when the camera moves). It draws no handles and edits nothing; a press on one of the six
// default handle points only holds the active tool until release.

#include "scene_view/BaseGizmo.h"

namespace Arbelt::QvCommon {

class DirectionalLightGizmo : public BaseGizmo {
 public:
  // ---- BaseGizmo ----
  // The target's local-to-world matrix; identity without a target.
  VornEngine::Matrix4x4 HandlesTransform() const override;
  void Reset() override;

 protected:
  void AwakeOverride() override;
  void OnCommandBufferRefresh(IQvECamera* camera) override;
};

}  // namespace Arbelt::QvCommon
