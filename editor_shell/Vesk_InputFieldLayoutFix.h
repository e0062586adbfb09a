#pragma once
// Rebuilds the layout of the input field's text on the first frame, once the field has its final size.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Vesk_InputField.h"

namespace Arbelt::DaRevadi {

class Vesk_InputFieldLayoutFix : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_inputField;

 protected:
  void OnFirstFrame() override {
    if (!m_inputField || !m_inputField->TextComponent()) return;
    if (auto* rect = dynamic_cast<VornEngine::UI::RectTransform*>(m_inputField->TextComponent()->Transform()))
      VornEngine::UI::LayoutRebuilder::MarkLayoutForRebuild(*rect);
  }
};

}  // namespace Arbelt::DaRevadi
