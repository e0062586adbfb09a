#pragma once
// A dialog whose content is built by code: a picture and a paragraph, and one Close button.

namespace Arbelt::DaRevadi::UI {
class AutoUI;
}

namespace Tavrin::Samples::ProceduralUI {

class SimpleProceduralExample {
 public:
  static void BuildUI(Arbelt::DaRevadi::UI::AutoUI* autoUI);
  void OnClose();
};

}  // namespace Tavrin::Samples::ProceduralUI
