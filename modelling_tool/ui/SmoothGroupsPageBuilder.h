#pragma once
// Makes the modelling window's smoothing groups page as its panel expects to find it: the two setting rows, the
// content panel the rows go under, and the inactive row template (name, expand and clear buttons, one group toggle
// with its text and "GroupColor" image).

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::DeDudaziv {

class SmoothGroupsEditor;

class SmoothGroupsPageBuilder {
 public:
  static constexpr const char* PageName = "SmoothGroupsPage";

  static SmoothGroupsEditor* Build(VornEngine::UI::RectTransform* parent);
};

}  // namespace Arbelt::DeDudaziv
