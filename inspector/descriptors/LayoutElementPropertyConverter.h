#pragma once
// What a layout element's preferred and flexible size rows edit. Switching a size on (a write while it holds -1)
// starts it from the size the layout currently computes for the element's rectangle instead of the written
// value; writing the current value changes nothing.

#include "platform/engine/Ref.h"
#include "platform/ui/LayoutElement.h"

namespace Arbelt::DaRevadi {

class LayoutElementPropertyConverter {
 public:
  VornEngine::UI::LayoutElement* LayoutElement() const { return m_element.Get(); }
  void SetLayoutElement(VornEngine::UI::LayoutElement* element) { m_element = element; }

  // Without an element each reads -1 and a write does nothing.
  float preferredWidth() const;
  void setPreferredWidth(float value);
  float preferredHeight() const;
  void setPreferredHeight(float value);
  float flexibleWidth() const;
  void setFlexibleWidth(float value);
  float flexibleHeight() const;
  void setFlexibleHeight(float value);

 private:
  VornEngine::Ref<VornEngine::UI::LayoutElement> m_element;
};

}  // namespace Arbelt::DaRevadi
