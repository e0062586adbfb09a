#pragma once
// The spinning "saving" icon. Show is the one call the document save thread makes.

#include <atomic>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::QvCommon {

class SaveIndicator : public VornEngine::ScriptBehaviour {
 public:
  static inline VornEngine::Ref<SaveIndicator> Instance;

  // Any thread. Nothing while no indicator is live.
  static void Show(bool flag);
  static bool Shown();

  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::UI::CanvasGroup> SaveIndicatorCanvasGroup;
  VornEngine::Ref<VornEngine::UI::RectTransform> SaveIndicatorLoadingIcon;

  // Degrees per second about z; negative turns clockwise.
  static constexpr float kTurnSpeed = -450.0f;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // Class-wide, so the save thread never reaches into a component that may be going away.
  static inline std::atomic<bool> active{false};
  static inline std::atomic<bool> s_live{false};
};

}  // namespace Arbelt::QvCommon
