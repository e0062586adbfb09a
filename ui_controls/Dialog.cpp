/*
 * Runs a dialog's buttons, content and closing on parts that may each be missing, so the methods
 * check a part before using it. A click ends in Close, which asks Confirm whether the event's
 * subscribers and the action agree, then destroys the hosting region and raises Closed. The region
 * is searched for among the parents and cached in m_parentRegion, so a dialog has to sit in a
 * region before Close, Hide or Show can do anything.
 */
#include "ui_controls/Dialog.h"

#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/Region.h"

namespace Arbelt::UIControls {

using VornEngine::Delegate;
using VornEngine::Object;
using VornEngine::UI::Button;

// Copies the wired parts alone; subscribers, actions and the cached region stay those of the
// target.
Dialog& Dialog::operator=(const Dialog& other) {
  UIBehaviour::operator=(other);
  m_parts = other.m_parts;
  return *this;
}

void Dialog::OnFirstFrame() {
  // The close button shares the cancel handler, so pressing it raises Cancel and runs CancelAction
  // exactly as the cancel button does.
  const std::pair<Button*, void (Dialog::*)()> wiring[] = {{m_parts.okButton.Get(), &Dialog::OnOkClick},
                                                          {m_parts.cancelButton.Get(), &Dialog::OnCancelClick},
                                                          {m_parts.closeButton.Get(), &Dialog::OnCancelClick},
                                                          {m_parts.altButton.Get(), &Dialog::OnAltClick}};
  for (auto [button, handler] : wiring) {
    if (button) button->OnClick().AddListener(Delegate<void()>::Bind(this, handler));
  }
  FindParentRegion();
  if (Button* ok = m_parts.okButton.Get(); ok && ok->SceneObject()->ActiveSelf()) Focus(ok);
}

void Dialog::OnDestroy() {
  for (Button* button : {m_parts.okButton.Get(), m_parts.cancelButton.Get(), m_parts.closeButton.Get(),
                         m_parts.altButton.Get()}) {
    if (!button) continue;
    // Tries all three handlers on each button instead of repeating the wiring table. The delegates
    // are built anew here, so removal relies on delegates with the same object and method
    // comparing equal.
    for (auto handler : {&Dialog::OnOkClick, &Dialog::OnCancelClick, &Dialog::OnAltClick}) {
      button->OnClick().RemoveListener(Delegate<void()>::Bind(this, handler));
    }
  }
}

Region* Dialog::FindParentRegion() {
  // A failed search is not remembered, so a dialog built first and placed in a region later still
  // finds it.
  if (!m_parentRegion) m_parentRegion = SceneObject()->GetComponentInParent<Region>(true);
  return m_parentRegion.Get();
}

// ---- Content ----

void Dialog::SetIcon(VornEngine::Sprite* icon) {
  if (!m_parts.headerIcon) return;
  m_parts.headerIcon->SetSprite(icon);
  m_parts.headerIcon->SceneObject()->SetActive(icon != nullptr);
}

void Dialog::SetHeaderText(const std::string& text) {
  if (m_parts.headerText) m_parts.headerText->SetText(text);
}

void Dialog::SetContentText(const std::string& text) {
  if (m_parts.contentText) m_parts.contentText->SetText(text);
}

VornEngine::Transform* Dialog::Content() const {
  VornEngine::UI::RectTransform* parent = m_parts.contentParent.Get();
  return parent && parent->ChildCount() > 0 ? parent->GetChild(0) : nullptr;
}

// The content already there is kept: destroying it with the others would leave the dialog empty.
void Dialog::SetContent(VornEngine::Transform* content) {
  VornEngine::UI::RectTransform* parent = m_parts.contentParent.Get();
  if (!parent) return;
  // Gathered before any is detached, because detaching shifts the indices: with A, B and C,
  // removing A at index 0 moves B there, and a loop going on at index 1 would skip B.
  std::vector<VornEngine::Transform*> others;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    if (parent->GetChild(i) != content) others.push_back(parent->GetChild(i));
  }
  for (VornEngine::Transform* other : others) {
    // Detached first because destruction may be queued: Content() returns child 0 and must not
    // find one that is about to go.
    other->SetParent(nullptr, false);
    Object::Destroy(other->SceneObject());
  }
  if (!content) return;
  content->SetParent(parent, false);
  if (auto* rect = dynamic_cast<VornEngine::UI::RectTransform*>(content)) RectTransformExtensions::Stretch(*rect);
}

// ---- Buttons ----

void Dialog::SetVisible(Button* button, bool value) {
  if (button) button->SceneObject()->SetActive(value);
}

void Dialog::SetInteractable(Button* button, bool value) {
  if (button) button->SetInteractable(value);
}

void Dialog::SetIsOkVisible(bool value) {
  Button* ok = m_parts.okButton.Get();
  // Read before the button is switched on, so that showing an OK button that is already visible
  // does not pull the focus from elsewhere.
  const bool wasHidden = ok && !ok->SceneObject()->ActiveSelf();
  SetVisible(ok, value);
  UpdateButtonsRoot();
  if (value && wasHidden) Focus(ok);
}

void Dialog::SetIsCancelVisible(bool value) {
  SetVisible(m_parts.cancelButton.Get(), value);
  UpdateButtonsRoot();
}

void Dialog::UpdateButtonsRoot() {
  if (!m_parts.buttonsRoot) return;
  // The buttons' own flags are read, not whether they are really on screen: inside a hidden row
  // they would count as hidden, and the row could not come back.
  const bool ok = m_parts.okButton && m_parts.okButton->SceneObject()->ActiveSelf();
  const bool cancel = m_parts.cancelButton && m_parts.cancelButton->SceneObject()->ActiveSelf();
  m_parts.buttonsRoot->SceneObject()->SetActive(ok || cancel);
}

void Dialog::Focus(Button* button) {
  if (auto* system = VornEngine::UI::EventSystem::Current(); system && button) {
    system->SetSelectedObject(button->SceneObject());
  }
}

bool Dialog::IsInteractable() const {
  return IsOkInteractable() || IsCancelInteractable() || IsAltInteractable() || IsCloseButtonInteractable();
}

void Dialog::SetIsInteractable(bool value) {
  SetIsOkInteractable(value);
  SetIsCancelInteractable(value);
  SetIsAltInteractable(value);
  SetIsCloseButtonInteractable(value);
}

// ---- Closing and showing ----

bool Dialog::Confirm(Dialog* dialog, const CancelEvent& event, const DialogAction& action, bool raiseEvents,
                     bool invokeActions) {
  if (raiseEvents && event.HasSubscribers()) {
    DialogCancelArgs args;
    event.Raise(dialog, args);
    if (args.Cancel) return false;
  }
  if (invokeActions && action) {
    // The action gets fresh args and is reached only when no veto came from the event.
    DialogCancelArgs args;
    action(dialog, args);
    if (args.Cancel) return false;
  }
  return true;
}

// A region already queued for destruction counts as gone: a second close in the same frame changes nothing.
void Dialog::Close(DialogResult result, bool raiseEvents, bool invokeActions) {
  Region* region = FindParentRegion();
  if (!region || region->SceneObject()->IsDestroyQueued()) {
    VornEngine::Debug::LogWarning("m_parentRegion == null");
    return;
  }
  switch (result) {
    case DialogResult::OK:
      if (!Confirm(this, Ok, OkAction, raiseEvents, invokeActions)) return;
      break;
    case DialogResult::Cancel:
      if (!Confirm(this, Cancel, CancelAction, raiseEvents, invokeActions)) return;
      break;
    case DialogResult::Alt:
      if (!Confirm(this, Alt, AltAction, raiseEvents, invokeActions)) return;
      break;
    // Nobody is asked here, so a close without a result cannot be vetoed.
    case DialogResult::None:
      break;
  }
  // Destroyed before Closed is raised, so a listener that calls Close again is stopped by the
  // check at the top.
  region->Destroy();
  std::optional<bool> closed;
  if (result == DialogResult::OK) closed = true;
  if (result == DialogResult::Cancel) closed = false;
  Closed.Raise(this, closed);
}

void Dialog::Close(std::optional<bool> result, bool raiseEvents, bool invokeActions) {
  Close(!result ? DialogResult::None : *result ? DialogResult::OK : DialogResult::Cancel, raiseEvents, invokeActions);
}

// Switches the whole region, frame included, and raises no event; the dialog stays open and Show
// brings it back.
void Dialog::Hide() {
  if (Region* region = FindParentRegion()) region->SceneObject()->SetActive(false);
}

void Dialog::Show() {
  if (Region* region = FindParentRegion()) region->SceneObject()->SetActive(true);
}

}  // namespace Arbelt::UIControls
