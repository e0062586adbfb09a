#pragma once
// The rectangle transform's descriptor: its converters and gizmo. Its rows belong to the rectangle transform's own
// component editor, so the row list holds one empty row only.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/UIRectGizmo.h"

namespace Arbelt::DaRevadi {

class RectTransformComponentDescriptor
    : public ComponentDescriptorBase<VornEngine::UI::RectTransform, QvCommon::UIRectGizmo> {
 public:
  RectTransformComponentDescriptor() : m_properties{PropertyDescriptor()} {}

  Reflection::Value CreateConverter(ComponentEditor* editor) override;
  // The same list on every call.
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor*, const Reflection::Value&) override {
    return m_properties;
  }

 private:
  std::vector<PropertyDescriptor> m_properties;
};

}  // namespace Arbelt::DaRevadi
