#pragma once
// A panel that offers a set of command buttons. Every operation acts on the live component; without one it does
// nothing. While it is open screen gestures and multi-tap counting are suspended.

#include <memory>
#include <vector>

#include "core/UIButtonInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Arbelt::QvCommon {

class ActionOptionsModal : public VornEngine::ScriptBehaviour {
 public:
  // ---- Class-wide ----
  static inline VornEngine::Ref<ActionOptionsModal> Instance;
  // Screens' gesture handlers test it before acting.
  static inline bool GesturesEnabled = true;

  // ---- Showing ----
  // Each button is brought up to date and moved under the toolbar, keeping its place in the world, at scale 1.
  static void Show(std::vector<std::shared_ptr<UIButtonInfo>> buttons);
  // Closes the panel and destroys the shown buttons' objects: the next Show needs new ones.
  static void Hide();

  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::SceneObject> ActionOptionsModalObject;
  VornEngine::Ref<VornEngine::Transform> ActionOptionsToolbar;

  // ---- State ----
  std::vector<std::shared_ptr<UIButtonInfo>> buttons;

 protected:
  void OnFirstFrame() override;

 private:
};

}  // namespace Arbelt::QvCommon
