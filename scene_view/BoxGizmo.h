#pragma once
// A box of a centre and a half size in the target's local space, with one handle on the centre of each face. A
// face follows the pointer while the opposite face stays; no lower limit is applied.

#include "platform/engine/Bounds.h"
#include "scene_view/BaseGizmo.h"

namespace Arbelt::QvCommon {

class BoxGizmo : public BaseGizmo {
 public:
  // ---- Values ----
  // Centre 0 and size 1 here; writes are ignored.
  virtual VornEngine::Bounds Bounds() const;
  virtual void SetBounds(const VornEngine::Bounds& value);

  // ---- Handles ----
  VornEngine::Matrix4x4 HandlesTransform() const override;

 protected:
  bool OnDrag(int index, const VornEngine::Vector3& offset) override;
  void OnCommandBufferRefresh(IQvECamera* camera) override;
};

}  // namespace Arbelt::QvCommon
