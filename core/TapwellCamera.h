#pragma once
// Holds "the" camera of the editor: the engine's main camera when the component was created.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"

namespace Arbelt::QvCommon {

class TapwellCamera : public VornEngine::ScriptBehaviour {
 public:
  static inline VornEngine::Ref<VornEngine::Camera> main;

 protected:
  void OnCreate() override;
};

}  // namespace Arbelt::QvCommon
