#pragma once
// The one-line prompt the example commands ask for a name with: OK hands the text, exactly as typed, to the
// command and lets the prompt close; Cancel only closes it.

#include <functional>
#include <string>

#include "editor_shell/IWindowManager.h"

namespace Tavrin::Samples {

inline void PromptName(Arbelt::QvCommon::IWindowManager& wm, const std::string& header, const std::string& initial,
                       std::function<void(const std::string&)> ok) {
  wm.Prompt(
      header, initial,
      [ok = std::move(ok)](Arbelt::UIControls::Dialog*, Arbelt::DaRevadi::PromptDialogArgs& args) { ok(args.Text); },
      nullptr, "OK", "Cancel");
}

}  // namespace Tavrin::Samples
