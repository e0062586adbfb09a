#pragma once
// Three floats (lengths, converted under the imperial system) in three text fields with optional drag handles.

#include "inspector/Vector3EditorAxes.h"
#include "inspector/VectorFieldsEditor.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::DaRevadi {

class Vector3Editor : public Vector3EditorAxes<LengthVectorEditor<VornEngine::Vector3, 3>> {
 public:
  VornEngine::Ref<VornEngine::UI::InputField> m_xInput;
  VornEngine::Ref<VornEngine::UI::InputField> m_yInput;
  VornEngine::Ref<VornEngine::UI::InputField> m_zInput;

 protected:
  VornEngine::UI::InputField* Field(int component) const override {
    return (component == 0 ? m_xInput : component == 1 ? m_yInput : m_zInput).Get();
  }
};

}  // namespace Arbelt::DaRevadi
