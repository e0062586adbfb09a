/*
 * Gives the four preferred and flexible sizes one shared read and write path. Each size is
 * described by a Quantity of function pointers, and the accessors at the end only pair the current
 * element with the right one. The rule for switching a size on therefore lives in Write() alone.
 */
#include "inspector/descriptors/LayoutElementPropertyConverter.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi {

namespace {

using VornEngine::UI::LayoutElement;
using VornEngine::UI::LayoutUtility;
using VornEngine::UI::RectTransform;

// How to read and write one size on an element, and how to compute its layout value from a
// rectangle. The three pointers must concern the same size.
struct Quantity {
  float (LayoutElement::*read)() const;
  void (LayoutElement::*write)(float);
  float (*computed)(const RectTransform&);
};

constexpr Quantity kPreferredWidth{&LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth,
                                   &LayoutUtility::GetPreferredWidth};
constexpr Quantity kPreferredHeight{&LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight,
                                    &LayoutUtility::GetPreferredHeight};
constexpr Quantity kFlexibleWidth{&LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth,
                                  &LayoutUtility::GetFlexibleWidth};
constexpr Quantity kFlexibleHeight{&LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight,
                                   &LayoutUtility::GetFlexibleHeight};

float Read(const LayoutElement* element, const Quantity& quantity) {
  return element ? (element->*quantity.read)() : -1.0f;
}

void Write(LayoutElement* element, const Quantity& quantity, float value) {
  if (!element) return;
  const float current = (element->*quantity.read)();
  // Must come before the -1 test: writing -1 to a size that is already off would otherwise switch
  // it on.
  if (current == value) return;
  // With a preferred width of -1 and a computed 120, writing 0 stores 120. A later write of 80
  // stores 80, and writing -1 switches the size off again.
  if (current == -1.0f) {
    // Without a RectTransform there is nothing to compute from, so the written value is stored as
    // given.
    if (const auto* rect = element->SceneObject()->GetComponent<RectTransform>()) {
      (element->*quantity.write)(quantity.computed(*rect));
      return;
    }
  }
  (element->*quantity.write)(value);
}

}  // namespace

// The accessors keep the lower-case spelling that the descriptor uses when it looks up these sizes
// by name.
float LayoutElementPropertyConverter::preferredWidth() const { return Read(LayoutElement(), kPreferredWidth); }
void LayoutElementPropertyConverter::setPreferredWidth(float value) { Write(LayoutElement(), kPreferredWidth, value); }
float LayoutElementPropertyConverter::preferredHeight() const { return Read(LayoutElement(), kPreferredHeight); }
void LayoutElementPropertyConverter::setPreferredHeight(float value) {
  Write(LayoutElement(), kPreferredHeight, value);
}
float LayoutElementPropertyConverter::flexibleWidth() const { return Read(LayoutElement(), kFlexibleWidth); }
void LayoutElementPropertyConverter::setFlexibleWidth(float value) { Write(LayoutElement(), kFlexibleWidth, value); }
float LayoutElementPropertyConverter::flexibleHeight() const { return Read(LayoutElement(), kFlexibleHeight); }
void LayoutElementPropertyConverter::setFlexibleHeight(float value) {
  Write(LayoutElement(), kFlexibleHeight, value);
}

}  // namespace Arbelt::DaRevadi
