#pragma once
// What a prompt's buttons hand their callbacks: the text typed and the dialog's own arguments, wrapped so that a
// callback setting Cancel keeps the prompt open. The dialog's arguments carry Cancel as a plain field, so these
// wrap them instead of deriving from them.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "ui_controls/Dialog.h"
#include "ui_controls/DialogCancelArgs.h"

namespace Arbelt::DaRevadi {

class PromptDialogArgs {
 public:
  using Action = std::function<void(UIControls::Dialog*, PromptDialogArgs&)>;

  // Wraps new arguments of its own.
  explicit PromptDialogArgs(std::string text)
      : Text(std::move(text)), m_own(std::make_unique<UIControls::DialogCancelArgs>()), m_args(m_own.get()) {}
  // Wraps the dialog's arguments, which must outlive these.
  PromptDialogArgs(std::string text, UIControls::DialogCancelArgs& args) : Text(std::move(text)), m_args(&args) {}

  std::string Text;

  bool Cancel() const { return m_args->Cancel; }
  void SetCancel(bool value) { m_args->Cancel = value; }

 private:
  std::unique_ptr<UIControls::DialogCancelArgs> m_own;
  UIControls::DialogCancelArgs* m_args;
};

}  // namespace Arbelt::DaRevadi
