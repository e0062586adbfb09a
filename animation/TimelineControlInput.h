#pragma once
// The timeline's keys and wheel, read every frame while its editor window is the active one, the timeline has the
// UI focus and no input field takes the keys: Shift held adds clicks to the selection, Delete removes the selected
// keyframes, and the wheel over the timeline zooms its columns (its rows when Alt went down in the same frame).

#include "animation/ITimelineControl.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/EventInterfaces.h"

namespace Arbelt::QvCommon {
class IQvE;
class RuntimeWindow;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DaRevadi {

class TimelineControlInput : public VornEngine::ScriptBehaviour,
                             public VornEngine::UI::IPointerEnterHandler,
                             public VornEngine::UI::IPointerExitHandler {
 public:
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;

 protected:
  void OnCreate() override;
  virtual void MultiselectAction();
  virtual void DeleteAction();
  virtual VornEngine::Vector2 GetIntervalDelta() const;

 private:
  void OnUpdate() override;

  QvCommon::IQvE* m_editor = nullptr;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_window;
  ITimelineControl* m_control = nullptr;
  bool m_isPointerOver = false;
};

}  // namespace Arbelt::DaRevadi
