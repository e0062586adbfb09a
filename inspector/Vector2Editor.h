#pragma once
// Two floats (lengths, converted under the imperial system) in two text fields with optional drag handles.

#include "inspector/VectorFieldsEditor.h"
#include "platform/engine/Vector2.h"

namespace Arbelt::DaRevadi {

class Vector2Editor : public LengthVectorEditor<VornEngine::Vector2, 2> {
 public:
  VornEngine::Ref<VornEngine::UI::InputField> m_xInput;
  VornEngine::Ref<VornEngine::UI::InputField> m_yInput;

  bool IsXInteractable() const { return IsComponentInteractable(0); }
  void SetIsXInteractable(bool value) { SetIsComponentInteractable(0, value); }
  bool IsYInteractable() const { return IsComponentInteractable(1); }
  void SetIsYInteractable(bool value) { SetIsComponentInteractable(1, value); }

 protected:
  VornEngine::UI::InputField* Field(int component) const override {
    return (component == 0 ? m_xInput : m_yInput).Get();
  }
};

}  // namespace Arbelt::DaRevadi
