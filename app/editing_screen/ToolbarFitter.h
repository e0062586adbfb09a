#pragma once
// Sizes a toolbar panel to the rows of its grid: as high as its rows and the room around them, never higher than
// a modal panel is in the screen's orientation nor than the screen's layout leaves it under the top bar (a phone
// held sideways), where the grid scrolls instead. A toolbar of one or two rows then leaves no empty block under
// them. It sits on the grid and fits the panel in the grid's own layout pass, so a panel opened or refilled shows at
// its height in that frame; the panel's width and place stay as the screen's layout sets them, and a height set
// from outside (the orientation's) is fitted again after the frame's updates.

#include <limits>

#include "platform/engine/Ref.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"

namespace Tavrin {

class OrientationLayout;

class ToolbarFitter : public VornEngine::UI::UIBehaviour, public VornEngine::UI::ILayoutSelfController {
 public:
  // ---- Scene settings ----
  // The panel to size, the grid's parent through its scroll view.
  VornEngine::Ref<VornEngine::UI::RectTransform> panel;
  // Tells the orientation, and with it the highest the panel may be.
  VornEngine::Ref<OrientationLayout> orientation;
  // The panel's height beyond the grid's: the room above and below it.
  float padding = 0;

  // ---- Layout ----
  // The most the screen's layout leaves the panel, from its bottom edge to under the top bar.
  void SetRoom(float room);
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override { Fit(); }

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  void Fit();

  float m_height = -1;  // what the panel was last given; none yet
  float m_room = std::numeric_limits<float>::infinity();
};

}  // namespace Tavrin
