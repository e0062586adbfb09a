#pragma once
// Makes the modelling window's UV page as its two panels expect to find it: the mode row (text and the two convert
// buttons), the auto-UV panel with its nine editor rows and four buttons, the manual UV panel and the no-selection
// panel, all under one page object holding UVEditor. The panels start bound to the tool registered at that time.

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::PlykitIntegration {

class UVEditor;

class UVPageBuilder {
 public:
  static constexpr const char* PageName = "UVPage";

  // The page under the parent, active (so the tool is in UV editing mode from here on).
  static UVEditor* Build(VornEngine::UI::RectTransform* parent);
};

}  // namespace Arbelt::PlykitIntegration
