#pragma once
// The name prompt's content for the example scenes: the shell's one-line input dialog with the view model the
// window manager's prompt writes its starting text to and reads the answer from. This component keeps the two in
// step: the field starts with the view model's text, and every edit of the field writes it back.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace Tavrin::Samples {

class PromptInput final : public VornEngine::ScriptBehaviour {
 public:
  // The template the window manager instantiates for each prompt.
  static VornEngine::Transform* CreateTemplate();

 protected:
  // The prompt sets its text after the copy is made and before it is shown, so the field takes it here.
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void OnEdited(std::string text);
  bool m_listening = false;
};

}  // namespace Tavrin::Samples
