#pragma once
// The application's touch driver of the scene window. So far it carries the x-ray state the workspace manager's
// switch hands it.

#include "platform/engine/Ref.h"
#include "scene_view/RuntimeSelectionInputBase.h"

namespace Arbelt::QvHandles {

class MobileSceneInputCustom : public QvCommon::RuntimeSelectionInputBase {
 public:
  // ---- Class-wide ----
  static inline VornEngine::Ref<MobileSceneInputCustom> Instance;
  // Sets the instance's x-ray state; nothing without an instance.
  static void ToggleXray(bool on);

  // ---- State ----
  bool xRay = false;

 protected:
  void OnCreate() override;
};

}  // namespace Arbelt::QvHandles
