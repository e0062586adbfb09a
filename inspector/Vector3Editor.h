#pragma once
// Three floats (lengths, converted under the imperial system) in three text fields with optional drag handles.

#include "inspector/VectorFieldsEditor.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::DaRevadi {

class Vector3Editor : public LengthVectorEditor<VornEngine::Vector3, 3> {
 public:
  VornEngine::Ref<VornEngine::UI::InputField> m_xInput;
  VornEngine::Ref<VornEngine::UI::InputField> m_yInput;
  VornEngine::Ref<VornEngine::UI::InputField> m_zInput;

  bool IsXInteractable() const { return IsComponentInteractable(0); }
  void SetIsXInteractable(bool value) { SetIsComponentInteractable(0, value); }
  bool IsYInteractable() const { return IsComponentInteractable(1); }
  void SetIsYInteractable(bool value) { SetIsComponentInteractable(1, value); }
  bool IsZInteractable() const { return IsComponentInteractable(2); }
  void SetIsZInteractable(bool value) { SetIsComponentInteractable(2, value); }

 protected:
  VornEngine::UI::InputField* Field(int component) const override {
    return (component == 0 ? m_xInput : component == 1 ? m_yInput : m_zInput).Get();
  }
};

}  // namespace Arbelt::DaRevadi
