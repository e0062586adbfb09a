#pragma once
// The pointer data of a gesture on a control, as its pointer events carry it. Lives only while the event is raised.

namespace VornEngine::UI {
class PointerEventData;
}

namespace Arbelt::UIControls {

class PointerEventArgs {
 public:
  explicit PointerEventArgs(VornEngine::UI::PointerEventData* data) : Data(data) {}
  VornEngine::UI::PointerEventData* Data = nullptr;
};

}  // namespace Arbelt::UIControls
