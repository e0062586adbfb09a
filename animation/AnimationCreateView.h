#pragma once
// The prompt that covers the animation window while the selected object has nothing to animate: a text and the
// button that creates the first clip.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Arbelt::DaRevadi {

class AnimationCreateView : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::Text> m_label;
  VornEngine::Ref<VornEngine::UI::Button> m_createButton;

  VornEngine::Event<> Click;

  std::string Text() const { return m_label ? m_label->GetText() : std::string(); }
  void SetText(const std::string& text) {
    if (m_label) m_label->SetText(text);
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnClick() { Click.Raise(); }
  VornEngine::Delegate<void()> ClickHandler();
};

}  // namespace Arbelt::DaRevadi
