#pragma once
// The frame of every dialog: a header with icon and text, a content area holding a text or any content object, and
// OK, Cancel and Alt buttons plus a close button. It is hosted by a modal region; closing destroys that region.
// Each button's event is raised first, then its action; either can keep the dialog open by setting Cancel.

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/ButtonText.h"
#include "ui_controls/DialogCancelArgs.h"
#include "ui_controls/DialogResult.h"

namespace Arbelt::UIControls {

class Region;

class Dialog : public VornEngine::UI::UIBehaviour {
 public:
  using DialogAction = std::function<void(Dialog*, DialogCancelArgs&)>;
  using CancelEvent = VornEngine::Event<Dialog*, DialogCancelArgs&>;

  // The parts a template wires.
  struct Parts {
    VornEngine::Ref<VornEngine::UI::RectTransform> headerRoot;
    VornEngine::Ref<VornEngine::UI::RectTransform> contentParent;
    VornEngine::Ref<VornEngine::UI::Image> headerIcon;
    VornEngine::Ref<VornEngine::UI::TyxoVui> headerText;
    VornEngine::Ref<VornEngine::UI::TyxoVui> contentText;
    VornEngine::Ref<VornEngine::UI::RectTransform> buttonsRoot;
    VornEngine::Ref<VornEngine::UI::Button> okButton;
    VornEngine::Ref<VornEngine::UI::Button> cancelButton;
    VornEngine::Ref<VornEngine::UI::Button> altButton;
    VornEngine::Ref<VornEngine::UI::Button> closeButton;
  };

  // ---- Events and actions ----
  CancelEvent Ok;
  CancelEvent Alt;
  CancelEvent Cancel;
  // True for OK, false for Cancel, no value for a close without a result or with Alt.
  VornEngine::Event<Dialog*, std::optional<bool>> Closed;
  DialogAction OkAction;
  DialogAction AltAction;
  DialogAction CancelAction;

  Dialog& operator=(const Dialog& other);
  void SetParts(const Parts& parts) { m_parts = parts; }

  // ---- Parts ----
  Region* ParentRegion() const { return m_parentRegion.Get(); }
  VornEngine::UI::RectTransform* HeaderRoot() const { return m_parts.headerRoot.Get(); }

  // ---- Content ----
  // The icon shows only while one is set.
  void SetIcon(VornEngine::Sprite* icon);
  void SetHeaderText(const std::string& text);
  void SetContentText(const std::string& text);
  VornEngine::Transform* Content() const;
  // Destroys what else is under the content parent and stretches the content over it.
  void SetContent(VornEngine::Transform* content);

  // ---- Buttons ----
  void SetOkText(const std::string& text) { SetButtonText(m_parts.okButton.Get(), text); }
  void SetCancelText(const std::string& text) { SetButtonText(m_parts.cancelButton.Get(), text); }
  void SetAltText(const std::string& text) { SetButtonText(m_parts.altButton.Get(), text); }
  // The button row shows while OK or Cancel does; OK shown again takes the focus.
  void SetIsOkVisible(bool value);
  void SetIsCancelVisible(bool value);
  void SetIsAltVisible(bool value) { SetVisible(m_parts.altButton.Get(), value); }
  void SetIsCloseButtonVisible(bool value) { SetVisible(m_parts.closeButton.Get(), value); }
  // A missing button reads as not interactable.
  bool IsOkInteractable() const { return Interactable(m_parts.okButton.Get()); }
  void SetIsOkInteractable(bool value) { SetInteractable(m_parts.okButton.Get(), value); }
  bool IsCancelInteractable() const { return Interactable(m_parts.cancelButton.Get()); }
  void SetIsCancelInteractable(bool value) { SetInteractable(m_parts.cancelButton.Get(), value); }
  bool IsAltInteractable() const { return Interactable(m_parts.altButton.Get()); }
  void SetIsAltInteractable(bool value) { SetInteractable(m_parts.altButton.Get(), value); }
  bool IsCloseButtonInteractable() const { return Interactable(m_parts.closeButton.Get()); }
  void SetIsCloseButtonInteractable(bool value) { SetInteractable(m_parts.closeButton.Get(), value); }
  // Any of the four; setting sets all four.
  bool IsInteractable() const;
  void SetIsInteractable(bool value);

  // ---- Closing and showing ----
  void Close(DialogResult result, bool raiseEvents = true, bool invokeActions = true);
  // True is OK, false Cancel, no value None.
  void Close(std::optional<bool> result, bool raiseEvents = true, bool invokeActions = true);
  void Hide();
  void Show();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  Region* FindParentRegion();
  void OnOkClick() { Close(DialogResult::OK); }
  void OnCancelClick() { Close(DialogResult::Cancel); }
  void OnAltClick() { Close(DialogResult::Alt); }
  void UpdateButtonsRoot();
  void Focus(VornEngine::UI::Button* button);
  static void SetVisible(VornEngine::UI::Button* button, bool value);
  static bool Interactable(const VornEngine::UI::Button* button) { return button && button->Interactable(); }
  static void SetInteractable(VornEngine::UI::Button* button, bool value);
  // Raises the event, then calls the action; false when either vetoed.
  static bool Confirm(Dialog* dialog, const CancelEvent& event, const DialogAction& action, bool raiseEvents,
                      bool invokeActions);

  Parts m_parts;
  VornEngine::Ref<Region> m_parentRegion;
};

}  // namespace Arbelt::UIControls
