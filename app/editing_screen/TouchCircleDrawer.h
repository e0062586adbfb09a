#pragma once
// Circles under the touching fingers (and under the mouse while its first button is held), for screen recordings.
// One instance lives for the whole run on its own overlay canvas; the "TouchEnabled" setting (1 or 0, default off)
// remembers the switch.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

class TouchCircleDrawer : public VornEngine::ScriptBehaviour {
 public:
  static constexpr int maxCircles = 3;
  static constexpr float CIRCLE_SIZE = 32;

  static inline VornEngine::Ref<TouchCircleDrawer> Instance;

  VornEngine::Ref<VornEngine::Sprite> circleSprite;
  VornEngine::Ref<VornEngine::UI::Canvas> canvas;
  std::vector<VornEngine::Ref<VornEngine::UI::RectTransform>> circles;
  bool isTouchEnabled = false;

  // Stores the switch, hides every circle and writes the setting; nothing without an instance.
  static void ToggleTouch(bool enabled);
  static void ToggleTouch();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void HideAll();
  void Draw(int index, VornEngine::Vector2 screenPoint);
};

}  // namespace Tavrin
