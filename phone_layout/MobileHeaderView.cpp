/*
 * Mirrors the create mode of a trigger found under the Scene window and raises an event when it
 * changes. Requests go to the trigger first, then Follow reads back what it holds, so m_isCreating
 * never runs ahead of it.
 */
#include "phone_layout/MobileHeaderView.h"

#include "core/IOC.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void MobileHeaderView::OnFirstFrame() {
  auto* wm = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  VornEngine::Transform* scene = wm ? wm->GetWindow(BuiltInWindowNames::Scene) : nullptr;
  m_trigger = scene ? scene->SceneObject()->GetComponentInChildren<MobileCreatorTrigger>(true) : nullptr;
  if (MobileCreatorTrigger* trigger = m_trigger.Get()) {
    m_triggerChanged = trigger->PropertyChanged().Subscribe(
        [this](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
          if (args.PropertyName == "Creating") Follow();
        });
  }
  Follow();
}

void MobileHeaderView::OnDestroy() {
  m_triggerChanged = {};
  m_trigger = nullptr;
}

// Without a trigger, a request for true leaves the state false and Follow silent, so the raise
// below is the only one.
void MobileHeaderView::SetIsCreating(bool value) {
  if (MobileCreatorTrigger* trigger = m_trigger.Get()) trigger->SetCreating(value);
  Follow();
  // Refused: the binding, which took the toggle's new value already, reads the old one back.
  if (m_isCreating != value) IsCreatingChanged.Raise();
}

void MobileHeaderView::Follow() {
  const bool creating = m_trigger && m_trigger->Creating();
  // Lets a second call for the same change pass without raising the event again.
  if (m_isCreating == creating) return;
  m_isCreating = creating;
  IsCreatingChanged.Raise();
}

}  // namespace Arbelt::DaRevadi
