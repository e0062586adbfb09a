#pragma once
// Create mode of the phone's scene window: while it is on (or left Control and left Shift are held), a tap in the
// active scene window opens the object creator, docked as a tab beside the inspector or as a popup at the tap, and
// ends create mode. The drop-allowed cursor marks the mode and is only ever held by one owner.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IWindowManager.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

namespace Arbelt::DaRevadi {

class MobileCreatorTrigger : public VornEngine::ScriptBehaviour, public ::Binding::PropertyChangeNotifier {
 public:
  bool Creating() const { return m_creating; }
  // True asks for the cursor and stays false when another owner holds it; an open docked creator goes.
  void SetCreating(bool value);

  // ---- Scene data ----
  bool m_createPopup = false;
  VornEngine::Ref<VornEngine::UI::Text> m_tooltip;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool IsActiveWindow() const;
  void ShowCreator();
  void OpenPopup();
  void CloseDockedCreator();
  void OnActiveWindowChanged();

  QvCommon::InterfaceRef<QvCommon::IQvE> m_rte;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_parentWindow;
  VornEngine::Ref<VornEngine::Transform> m_creatorWindow;
  VornEngine::ScopedConnection m_activeWindowChanged;
  bool m_creating = false;
  // The pointer went down in the mode and is still held.
  bool m_pressedInMode = false;
};

}  // namespace Arbelt::DaRevadi
