#pragma once
// The one-line prompt the example commands ask for a name with: OK hands the text, exactly as typed, to the
// command and lets the prompt close (unless the command refuses it); Cancel only closes it.

#include <functional>
#include <string>

#include "editor_shell/IWindowManager.h"

namespace Tavrin::Samples {

// With an answer that can refuse the text: false keeps the prompt open for another try.
inline void PromptName(Arbelt::QvCommon::IWindowManager& wm, const std::string& header, const std::string& initial,
                       const std::string& okText, std::function<bool(const std::string&)> accept) {
  wm.Prompt(
      header, initial,
      [accept = std::move(accept)](Arbelt::UIControls::Dialog*, Arbelt::DaRevadi::PromptDialogArgs& args) {
        if (!accept(args.Text)) args.SetCancel(true);
      },
      nullptr, okText, "Cancel");
}

inline void PromptName(Arbelt::QvCommon::IWindowManager& wm, const std::string& header, const std::string& initial,
                       std::function<void(const std::string&)> ok) {
  PromptName(wm, header, initial, "OK", [ok = std::move(ok)](const std::string& text) {
    ok(text);
    return true;
  });
}

}  // namespace Tavrin::Samples
