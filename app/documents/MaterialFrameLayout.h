#pragma once
// Stands the materials frame where it covers no control of the screen and as little of the model as the screen
// allows, and keeps the materials panel itself (its Assign and Select buttons) only as large as its buttons: as built
// where that fits, smaller where it does not (never so small its labels read under 13 px or 2.5 mm), larger on a
// phone, whose labels must grow to read; where no free place holds it whole, it takes the largest one and its
// content scrolls. Laid out again whenever the screen, its safe area, the bars it stands among or the frame's
// height (short, or tall with the editing controls) change, after the frame's other layouts have run.

#include <array>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tavrin {

class MaterialFrameLayout : public VornEngine::ScriptBehaviour {
 public:
  // The frame's size as built: its header alone, and with the editing controls under it.
  static constexpr float kWidth = 900;
  static constexpr float kShortHeight = 230;
  static constexpr float kTallHeight = 800;
  static constexpr float kPadding = 15;
  // The header ends with its add and delete buttons, this wide and this far apart.
  static constexpr float kHeaderButtonWidth = 140;
  static constexpr float kSpacing = 10;

  // ---- Scene settings ----
  // The materials panel the frame stands in, with its grid of buttons.
  VornEngine::Ref<VornEngine::UI::RectTransform> Panel;
  // What the frame shows: the header, and the editing controls, shown while an entry of its own is chosen.
  VornEngine::Ref<VornEngine::UI::RectTransform> Content;
  VornEngine::Ref<VornEngine::SceneObject> Editing;
  VornEngine::Ref<VornEngine::UI::ScrollRect> Scroll;

  void LayOut();

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  using Key = std::array<float, 16>;
  Key CurrentKey() const;
  // The screen's controls but the frame's own, those under `skip` and scroll bars, in world units.
  std::vector<VornEngine::Rect> Controls(const VornEngine::UI::RectTransform& room,
                                         const VornEngine::Transform* skip = nullptr) const;
  void FitPanelToButtons(const VornEngine::UI::RectTransform& room);

  Key m_key{};
  // Frames left to lay out again while the bars around settle after a change.
  int m_settle = 0;
};

}  // namespace Tavrin
