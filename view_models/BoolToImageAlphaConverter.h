#pragma once
// Shows a bound boolean as the transparency of an image: its alpha is the true or the false value, its colour stays.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

namespace Arbelt::DaRevadi::Views {

class BoolToImageAlphaConverter : public VornEngine::ScriptBehaviour {
 public:
  // ---- Bindable ----
  bool Value() const { return m_value; }
  void SetValue(bool value);

  // ---- Scene data ----
  float m_trueValue = 1.0f;
  float m_falseValue = 0.5f;
  bool m_value = false;
  // The image on the same object when none is set.
  VornEngine::Ref<VornEngine::UI::Image> m_targetImage;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Apply();
};

}  // namespace Arbelt::DaRevadi::Views
