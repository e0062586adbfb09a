#pragma once
// Feeds the area handle on the same object: after the base input has begun or ended a drag, a release that dragged
// nothing and hit no part places the area, and the focus key frames the area in the view. Nothing happens in view
// mode or while the handle's window is inactive or not under the pointer.

#include "core/InterfaceRef.h"
#include "handles/BaseHandleInput.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::DaRevadi::Models {
class IPlacementModel;
}  // namespace Arbelt::DaRevadi::Models

namespace Arbelt::QvTerrain {

class TerrainAreaHandleInput : public QvHandles::BaseHandleInput {
 public:
  VornEngine::KeyCode m_focusKey = VornEngine::KeyCode::F;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  QvCommon::InterfaceRef<DaRevadi::Models::IPlacementModel> m_placementModel;
};

}  // namespace Arbelt::QvTerrain
