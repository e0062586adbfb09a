/*
 * Watches the pointer while create mode is on and opens the object creator where the user taps the
 * scene window. SetCreating is the switch for the mode: it claims or releases the cursor, shows
 * the hint and reports the change. OnUpdate recognises the tap, and ShowCreator picks a docked
 * window or a popup and then ends the mode. A docked creator is remembered in m_creatorWindow and
 * closed when another window becomes active or the mode is asked for again.
 */
#include "phone_layout/MobileCreatorTrigger.h"

#include "core/CursorHelper.h"
#include "core/IInput.h"
#include "core/IOC.h"
#include "core/ITouchInput.h"
#include "core/Pointer.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/ISettingsComponent.h"
#include "phone_layout/MobileWindowNames.h"
#include "phone_layout/PhoneWindowFit.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "ui_controls/Region.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;
using VornEngine::KeyCode;

void MobileCreatorTrigger::OnCreate() {
  m_rte = QvCommon::InterfaceRef<QvCommon::IQvE>(IOC::Resolve<QvCommon::IQvE>());
  m_wm = QvCommon::InterfaceRef<QvCommon::IWindowManager>(IOC::Resolve<QvCommon::IWindowManager>());
  m_parentWindow = VornEngine::Ref<QvCommon::RuntimeWindow>(SceneObject()->GetComponentInParent<QvCommon::RuntimeWindow>());
  // A copy of the layer template may not carry the reference to its own hint: it is then the text below.
  if (!m_tooltip) m_tooltip = SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true);
  // The hint is shown only while the mode is on, so it starts hidden.
  if (VornEngine::UI::Text* tooltip = m_tooltip.Get()) tooltip->SceneObject()->SetActive(false);
}

void MobileCreatorTrigger::OnDestroy() {
  // The cursor must not stay marked after the mode's owner is gone.
  if (m_creating) SetCreating(false);
  m_activeWindowChanged.Reset();
  // Cleared after SetCreating, which reaches the cursor helper through this reference.
  m_rte = nullptr;
  m_wm = nullptr;
}

void MobileCreatorTrigger::SetCreating(bool value) {
  if (m_creating == value) return;
  QvCommon::IQvE* rte = m_rte.Get();
  QvCommon::CursorHelper* cursor = rte ? rte->CursorHelper() : nullptr;
  if (value) {
    // The request turns into its result: without a cursor helper, or when the cursor is refused,
    // value becomes false and the rest runs as for a mode that is off.
    value = cursor && cursor->SetCursor(this, QvCommon::KnownCursor::DropAllowed);
    // Done only on turning on. ShowCreator ends with SetCreating(false), which must not close the
    // creator it has just docked.
    CloseDockedCreator();
  } else if (cursor) {
    cursor->ResetCursor(this);
  }
  if (VornEngine::UI::Text* tooltip = m_tooltip.Get()) tooltip->SceneObject()->SetActive(value);
  // A refused request ends here: value is now false like m_creating, so no property change is
  // raised.
  if (m_creating == value) return;
  m_creating = value;
  RaisePropertyChanged("Creating");
}

bool MobileCreatorTrigger::IsActiveWindow() const {
  QvCommon::IQvE* rte = m_rte.Get();
  return rte && m_parentWindow && rte->ActiveWindow() == m_parentWindow.Get();
}

void MobileCreatorTrigger::OnUpdate() {
  QvCommon::IQvE* rte = m_rte.Get();
  QvCommon::IInput* input = rte ? rte->Input() : nullptr;
  if (!input) return;
  // The held keys arm a tap without going through SetCreating, so cursor, hint and Creating stay
  // unchanged.
  const bool armed = m_creating || (input->GetKey(KeyCode::LeftControl) && input->GetKey(KeyCode::LeftShift));
  // A release places only after a press in the mode: the tap on the control that turned the mode on ends outside
  // the window, and would otherwise end the mode at once.
  const bool pressedInMode = armed && (m_pressedInMode || input->GetPointerDown(0));
  // The field lasts while the pointer is held; the local still covers the frame of the release.
  // Press: both true. Release: the local is true from the field, the field turns false, and the
  // tap counts. This runs before the window check, so a press that itself activates the window is
  // not lost.
  m_pressedInMode = pressedInMode && input->GetPointer(0);
  if (!IsActiveWindow()) return;
  if (armed) {
    // With touch support the press itself is the tap; otherwise it is the release of a press made
    // in the mode.
    QvCommon::ITouchInput* touch = rte->TouchInput();
    const bool tapped = touch && touch->IsTouchSupported() ? input->GetPointerDown(0)
                                                           : pressedInMode && input->GetPointerUp(0);
    if (tapped) ShowCreator();
  }
  if (input->GetKeyDown(KeyCode::Escape)) SetCreating(false);
}

// Ends the mode even when the pointer is not over the window and nothing was opened.
void MobileCreatorTrigger::ShowCreator() {
  QvCommon::RuntimeWindow* window = m_parentWindow.Get();
  QvCommon::IWindowManager* wm = m_wm.Get();
  if (!window || !wm) return;
  if (IsActiveWindow() && window->IsPointerOver()) {
    // m_createPopup leaves the inspector null, which leads to the popup branch below, as does an
    // inspector that is missing or hidden.
    VornEngine::Transform* inspector = m_createPopup ? nullptr : wm->GetWindow(BuiltInWindowNames::Inspector);
    // Its own region even while hidden: the search would otherwise pass it by for a shown region further out.
    UIControls::Region* region =
        inspector ? inspector->SceneObject()->GetComponentInParent<UIControls::Region>(true) : nullptr;
    if (region && region->SceneObject()->ActiveInHierarchy()) {
      // The previous docked creator goes first, so m_creatorWindow never loses track of one that
      // is still open.
      CloseDockedCreator();
      m_creatorWindow = VornEngine::Ref<VornEngine::Transform>(
          wm->CreateWindow(MobileWindowNames::Creator, false, UIControls::RegionSplitType::None, 0.0f, inspector));
      // CloseDockedCreator leaves the subscription in place, so a second docked creator reuses it
      // instead of subscribing again.
      if (m_creatorWindow && !m_activeWindowChanged.IsConnected())
        m_activeWindowChanged =
            m_rte->ActiveWindowChanged().Subscribe([this](QvCommon::RuntimeWindow*) { OnActiveWindowChanged(); });
    } else {
      OpenPopup();
    }
  }
  SetCreating(false);
}

// Relies on ShowCreator having checked the parent window and the window manager.
void MobileCreatorTrigger::OpenPopup() {
  QvCommon::Pointer* pointer = m_parentWindow->Pointer();
  if (!pointer) return;
  const VornEngine::Vector2 tap = pointer->ScreenPoint();
  VornEngine::Vector2 position(tap.x - 10.0f, tap.y + 10.0f);
  // Converts screen points to scaled interface units: a tap at (300, 400) is shifted to (290, 410)
  // and, at a scale of 2, becomes (145, 205). A scale of zero is skipped to avoid the division.
  if (auto* settings = IOC::Resolve<QvCommon::ISettingsComponent>(); settings && settings->UIScale() > 0.0f)
    position = position / settings->UIScale();
  FitFloatingWindowToLayer(m_wm->CreatePopup(MobileWindowNames::Creator, position, true, 10.0f, 10.0f));
}

void MobileCreatorTrigger::CloseDockedCreator() {
  VornEngine::Transform* creator = m_creatorWindow.Get();
  // Cleared before the window is destroyed, so an active-window change raised meanwhile finds no
  // creator and returns.
  m_creatorWindow = nullptr;
  if (QvCommon::IWindowManager* wm = m_wm.Get(); wm && creator) wm->DestroyWindow(creator);
}

void MobileCreatorTrigger::OnActiveWindowChanged() {
  QvCommon::IQvE* rte = m_rte.Get();
  QvCommon::RuntimeWindow* active = rte ? rte->ActiveWindow() : nullptr;
  if (!m_creatorWindow) return;
  // The creator becoming active is no reason to close it; only a move to another window, or to
  // none, is.
  if (active && active->Transform() == m_creatorWindow.Get()) return;
  m_activeWindowChanged.Reset();
  CloseDockedCreator();
}

}  // namespace Arbelt::DaRevadi
