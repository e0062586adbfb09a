// The workspace's dialogs: dialog windows of a registered type, message boxes, confirmations, the text prompt and
// any content as a dialog, and how the bars and the windows react when dialogs open and close.

#include <memory>
#include <optional>
#include <string>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "core/RuntimeWindowType.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/Workspace.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"
#include "platform/ui/CanvasGroup.h"

namespace Arbelt::DaRevadi {

using UIControls::DialogCancelArgs;
using UIControls::DialogManager;
using VornEngine::UI::RectTransform;

namespace {

constexpr const char* kInputViewModel = "Arbelt.DaRevadi.ViewModels.InputViewModel";

// The message box's and the confirmations' frame.
constexpr DialogManager::Size kMessageBoxSize{100.0f, 115.0f, 350.0f, 115.0f, false};
// The prompt's preferred height lies below its minimum, which the frame then keeps.
constexpr DialogManager::Size kPromptSize{350.0f, 100.0f, 350.0f, 90.0f, false};

// The prompt's input view model, reached through the type registry: it lives in a library above this one.
class PromptText {
 public:
  explicit PromptText(VornEngine::Transform* content) {
    const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(kInputViewModel);
    m_text = type ? type->GetProperty("Text") : nullptr;
    if (m_text) m_viewModel = content->SceneObject()->GetComponent(type->CppType());
  }
  std::string Get() const {
    if (!m_text || !m_viewModel) return {};
    const Reflection::Value value = m_text->GetValue(Reflection::Value(m_viewModel.Get()));
    const std::string* text = value.As<std::string>();
    return text ? *text : std::string();
  }
  void Set(const std::string& text) const {
    if (!m_text || !m_viewModel) return;
    Reflection::Value target(m_viewModel.Get());
    m_text->SetValue(target, Reflection::Value(text));
  }

 private:
  const Reflection::DataMemberInfo* m_text = nullptr;
  VornEngine::Ref<VornEngine::Component> m_viewModel;
};

// A preferred size below 0 becomes the content rectangle's, or the minimum for content without one.
void TakeContentSize(VornEngine::Transform* content, float minWidth, float minHeight, float& preferredWidth,
                     float& preferredHeight) {
  auto* rect = dynamic_cast<RectTransform*>(content);
  if (preferredWidth < 0) preferredWidth = rect ? rect->Rect().width : minWidth;
  if (preferredHeight < 0) preferredHeight = rect ? rect->Rect().height : minHeight;
}

DialogManager::Request TwoButtons(VornEngine::Sprite* icon, const std::string& header, Workspace::DialogAction ok,
                                  const std::string& okText, Workspace::DialogAction cancel,
                                  const std::string& cancelText) {
  DialogManager::Request request;
  request.icon = icon;
  request.header = header;
  request.okAction = std::move(ok);
  request.okText = okText;
  request.cancelAction = std::move(cancel);
  request.cancelText = cancelText;
  return request;
}

// A question closed without an answer (Escape, the top dialog closed from code, a dialog below it closing) is
// answered as its close button answers it, Cancel, so that a command waiting on the answer always hears one. A close
// with OK or Cancel carries its result; Alt closes without one, so its action marks the answer given.
void CancelWhenClosedUnanswered(UIControls::Dialog* dialog) {
  auto answered = std::make_shared<bool>(false);
  if (dialog->AltAction) {
    dialog->AltAction = [alt = std::move(dialog->AltAction), answered](UIControls::Dialog* d, DialogCancelArgs& args) {
      alt(d, args);
      if (!args.Cancel) *answered = true;
    };
  }
  dialog->Closed.Subscribe([answered](UIControls::Dialog* closed, std::optional<bool> result) {
    if (result || *answered || !closed->CancelAction) return;
    // The dialog is already gone: a veto of this Cancel keeps nothing open.
    DialogCancelArgs args;
    closed->CancelAction(closed, args);
  });
}

}  // namespace

std::string Workspace::OkText() const {
  return QvCommon::ILocalizationExt::GetString(m_localization.Get(), "ID_DaRevadi_WM_Dialog_OK", "OK");
}

std::string Workspace::CancelText() const {
  return QvCommon::ILocalizationExt::GetString(m_localization.Get(), "ID_DaRevadi_WM_Dialog_Cancel", "Cancel");
}

bool Workspace::RequireDialogManager(const char* operation) const {
  if (m_dialogManager) return true;
  VornEngine::Debug::LogError(std::string(operation) + " requires a dialog manager");
  return false;
}

// ---- Opening ----

VornEngine::Transform* Workspace::CreateDialogWindow(const std::string& windowTypeName, const std::string& header,
                                         DialogAction okAction, DialogAction cancelAction, float minWidth,
                                         float minHeight, float preferredWidth, float preferredHeight,
                                         bool canResize) {
  // Refused before anything is created, so a refused type is not counted against its limit.
  bool isDialog = false;
  if (m_windowManager && m_windowManager->GetWindowDescriptor(windowTypeName, isDialog) && !isDialog)
    throw VornEngine::ArgumentException(windowTypeName + " is not a dialog", "windowTypeName");
  if (!RequireDialogManager("CreateDialogWindow")) return nullptr;
  Descriptor wd;
  VornEngine::SceneObject* contentObject = nullptr;
  VornEngine::Transform* content = CreateWindow(windowTypeName, wd, contentObject, isDialog);
  if (!content) return nullptr;
  TakeContentSize(content, minWidth, minHeight, preferredWidth, preferredHeight);
  UIControls::Dialog* dialog = m_dialogManager->ShowComplexDialog(
      TwoButtons(wd->Icon.Get(), header.empty() ? wd->Header : header, std::move(okAction), OkText(),
                 std::move(cancelAction), CancelText()),
      content, {minWidth, minHeight, preferredWidth, preferredHeight, canResize});
  dialog->SetIsOkVisible(false);
  dialog->SetIsCancelVisible(false);
  ActivateContent(*wd, contentObject);
  return content;
}

void Workspace::DestroyDialogWindow() {
  if (RequireDialogManager("DestroyDialogWindow")) m_dialogManager->CloseDialog();
}

void Workspace::MessageBox(VornEngine::Sprite* icon, const std::string& header, const std::string& text,
                           DialogAction ok) {
  if (!RequireDialogManager("MessageBox")) return;
  m_dialogManager->ShowComplexDialog(TwoButtons(icon, header, std::move(ok), OkText(), nullptr, CancelText()), text,
                                     kMessageBoxSize);
}

void Workspace::Confirmation(VornEngine::Sprite* icon, const std::string& header, const std::string& text,
                             DialogAction ok, DialogAction cancel, const std::string& okText,
                             const std::string& cancelText) {
  Confirmation(icon, header, text, std::move(ok), std::move(cancel), nullptr, okText, cancelText, std::string());
}

void Workspace::Confirmation(VornEngine::Sprite* icon, const std::string& header, const std::string& text,
                             DialogAction ok, DialogAction cancel, DialogAction alt, const std::string& okText,
                             const std::string& cancelText, const std::string& altText) {
  if (!RequireDialogManager("Confirmation")) return;
  DialogManager::Request request = TwoButtons(icon, header, std::move(ok), okText, std::move(cancel), cancelText);
  if (alt) {
    request.altAction = std::move(alt);
    request.altText = altText;
  }
  CancelWhenClosedUnanswered(m_dialogManager->ShowComplexDialog(request, text, kMessageBoxSize));
}

void Workspace::Prompt(VornEngine::Sprite* icon, const std::string& header, const std::string& text,
                       PromptDialogArgs::Action ok, PromptDialogArgs::Action cancel, const std::string& okText,
                       const std::string& cancelText) {
  if (!RequireDialogManager("Prompt")) return;
  if (!m_inputDialog) {
    VornEngine::Debug::LogError("Prompt requires an input dialog template");
    return;
  }
  VornEngine::Transform* input = VornEngine::Object::Instantiate(m_inputDialog.Get());
  const PromptText promptText(input);
  promptText.Set(text);
  input->SceneObject()->SetActive(true);
  // The callbacks see the typed text and wrap the dialog's arguments, so setting Cancel keeps the prompt open.
  auto wrap = [promptText](PromptDialogArgs::Action action) -> DialogAction {
    return [promptText, action = std::move(action)](UIControls::Dialog* dialog, DialogCancelArgs& args) {
      if (!action) return;
      PromptDialogArgs promptArgs(promptText.Get(), args);
      action(dialog, promptArgs);
    };
  };
  CancelWhenClosedUnanswered(m_dialogManager->ShowComplexDialog(
      TwoButtons(icon, header, wrap(std::move(ok)), okText, wrap(std::move(cancel)), cancelText), input, kPromptSize));
}

void Workspace::Dialog(VornEngine::Sprite* icon, const std::string& header, VornEngine::Transform* content, DialogAction ok,
                       const std::string& okText, DialogAction cancel, const std::string& cancelText, float minWidth,
                       float minHeight, float preferredWidth, float preferredHeight, bool canResize) {
  if (!RequireDialogManager("Dialog")) return;
  TakeContentSize(content, minWidth, minHeight, preferredWidth, preferredHeight);
  m_dialogManager->ShowComplexDialog(TwoButtons(icon, header, std::move(ok), okText, std::move(cancel), cancelText),
                                     content,
                                     {minWidth, minHeight, preferredWidth, preferredHeight, canResize});
}

// ---- Opening and closing ----

// The main menu bar and the tool strip are bars too: left taking presses, a menu or a tool answered them over an open
// dialog.
void Workspace::SetBarsBlockRaycasts(bool value) {
  auto* appearance = QvCommon::IOC::Resolve<QvCommon::IQvEAppearance>();
  RectTransform* mainMenu = appearance ? appearance->MainMenu() : nullptr;
  for (RectTransform* bar : {m_topBar.Get(), m_bottomBar.Get(), m_leftBar.Get(), m_rightBar.Get(), m_toolsRoot.Get(),
                             mainMenu}) {
    if (!bar) continue;
    if (auto* group = bar->SceneObject()->GetComponent<VornEngine::UI::CanvasGroup>()) group->SetBlocksRaycasts(value);
  }
}

void Workspace::OnDialogCreated(UIControls::Dialog*) { SetBarsBlockRaycasts(false); }

void Workspace::OnDialogDestroyed(UIControls::Dialog* dialog) {
  VornEngine::Transform* content = dialog ? dialog->Content() : nullptr;
  QvCommon::RuntimeWindow* closedWindow = nullptr;
  if (content) {
    closedWindow = content->SceneObject()->GetComponentInParent<QvCommon::RuntimeWindow>(true);
    OnContentDestroyed(content);
  }
  if (m_dialogManager && m_dialogManager->IsDialogOpened()) return;
  SetBarsBlockRaycasts(true);
  if (m_editor) {
    QvCommon::RuntimeWindow* chosen = nullptr;
    if (content) {
      if (VornEngine::Transform* over = FindPointerOverWindow(closedWindow)) {
        chosen = over->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true);
        if (!chosen) chosen = m_editor->GetWindow(QvCommon::RuntimeWindowType::Scene);
        if (chosen) chosen->SetIsPointerOver(true);
      }
    }
    if (!chosen) chosen = m_editor->GetWindow(QvCommon::RuntimeWindowType::Scene);
    m_editor->ActivateWindow(chosen);
  }
  // The press that closed the dialog must not reach the windows below it.
  DeferUpdate.Raise();
}

}  // namespace Arbelt::DaRevadi
