/*
 * Keeps two flags, inspector open and main menu open, and makes the window layout follow them.
 * Each setter ignores an unchanged value, stores the new one, changes the windows and raises its
 * event last, so a listener finds the work done. Window manager notices feed back into the same
 * state: a layout looks the inspector up again, and a destroyed menu popup clears its flag. While
 * the menu is open, the per-frame update also watches input for a press outside it.
 */
#include "phone_layout/MobileEditorModel.h"

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "phone_layout/MobileWindowNames.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;

void MobileEditorModel::OnCreate() {
  IOC::RegisterFallback<IMobileEditorModel>(static_cast<IMobileEditorModel*>(this));
  m_rte = IOC::Resolve<QvCommon::IQvE>();
  m_wm = IOC::Resolve<QvCommon::IWindowManager>();
  if (m_wm) {
    m_windowDestroyed = m_wm->WindowDestroyed().Subscribe([this](VornEngine::Transform* window) {
      if (m_mainMenu && window == m_mainMenu.Get()) SetIsMainMenuOpened(false);
    });
    m_afterLayout = m_wm->AfterLayout().Subscribe([this](QvCommon::IWindowManager*) { FindInspectorRegion(); });
  }
  FindInspectorRegion();
  m_mainMenuItems = GetMainMenuItems();
}

void MobileEditorModel::OnDestroy() {
  // The lambdas subscribed in OnCreate capture this, so they are disconnected here with the
  // registration.
  IOC::UnregisterFallback<IMobileEditorModel>(static_cast<IMobileEditorModel*>(this));
  m_windowDestroyed = {};
  m_afterLayout = {};
  m_watching = false;
}

// Safe to repeat: it replaces both references and applies the stored flag to whatever region is
// found. Without a window manager or inspector window both end up null, and the flag is kept for
// the next layout.
void MobileEditorModel::FindInspectorRegion() {
  m_inspector = m_wm ? m_wm->GetWindow(BuiltInWindowNames::Inspector) : nullptr;
  m_inspectorRegion = m_inspector ? m_inspector->SceneObject()->GetComponentInParent<UIControls::Region>(true) : nullptr;
  if (m_inspectorRegion) m_inspectorRegion->SceneObject()->SetActive(m_isInspectorOpened);
}

void MobileEditorModel::SetIsInspectorOpened(bool value) {
  if (m_isInspectorOpened == value) return;
  m_isInspectorOpened = value;
  if (m_inspectorRegion) {
    m_inspectorRegion->SceneObject()->SetActive(value);
    if (m_wm) m_wm->ForceLayoutUpdate();
  }
  m_isInspectorOpenedChanged.Raise(this, QvCommon::ValueChangedArgs<bool>(!value, value));
}

// If no popup can be created the flag still becomes true; m_mainMenuWindow is then empty, so a
// press anywhere counts as outside and its release sets the flag back.
void MobileEditorModel::SetIsMainMenuOpened(bool value) {
  if (m_isMenuOpened == value) return;
  m_isMenuOpened = value;
  if (value) {
    m_mainMenu = m_wm ? m_wm->CreatePopup(MobileWindowNames::MainMenu, false, 10, 10) : nullptr;
    if (m_mainMenu) {
      m_mainMenuWindow = m_mainMenu->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true);
      // The popup's region fills the popup area, so the menu covers it.
      if (auto* region = m_mainMenu->SceneObject()->GetComponentInParent<UIControls::Region>(true)) {
        if (auto* rect = region->SceneObject()->GetComponent<VornEngine::UI::RectTransform>())
          UIControls::RectTransformExtensions::Stretch(*rect);
      }
    }
    m_watching = true;
    m_openedFrame = VornEngine::Time::FrameCount();
    m_closing = false;
  } else {
    // Forgotten before the destruction, whose notice then finds nothing to close.
    VornEngine::Transform* menu = m_mainMenu.Get();
    m_mainMenu = nullptr;
    m_mainMenuWindow = nullptr;
    m_watching = false;
    if (menu && m_wm) m_wm->DestroyWindow(menu);
  }
  m_isMainMenuOpenedChanged.Raise(this, QvCommon::ValueChangedArgs<bool>(!value, value));
}

void MobileEditorModel::OnUpdate() {
  // The press that opened the menu may still read as down in that frame and would count as an
  // outside press.
  if (m_watching && m_isMenuOpened && VornEngine::Time::FrameCount() != m_openedFrame) WatchForOutsidePress();
}

// Closing takes two steps. A press outside at frame 10 sets m_closing; if it is held until frame
// 14, the menu stays until then and closes once no key or pointer is down.
void MobileEditorModel::WatchForOutsidePress() {
  QvCommon::IInput* input = m_rte ? m_rte->Input() : nullptr;
  if (!input) return;
  const bool overMenu = m_mainMenuWindow && m_rte->PointerOverWindow() == m_mainMenuWindow.Get();
  if (!overMenu && (input->IsAnyKeyDown() || input->GetPointerDown(0))) m_closing = true;
  if (m_closing && !input->IsAnyKey() && !input->GetPointer(0)) {
    m_closing = false;
    SetIsMainMenuOpened(false);
  }
}

}  // namespace Arbelt::DaRevadi
