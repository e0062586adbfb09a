#pragma once
// The canvas's block: its world camera, except while any edited canvas renders in screen space through a camera
// (kept as designed, see README). Unmarked: an application's canvas descriptor registered first is the one used.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/ui/Canvas.h"

namespace Arbelt::DaRevadi {

class CanvasComponentDescriptor : public ComponentDescriptorBase<VornEngine::UI::Canvas> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
