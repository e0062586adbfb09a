#pragma once
// The base of the component descriptors: the component type from the template argument, no gizmo and no converter
// unless a descriptor says otherwise, and the block's head from the inspector's settings and the selected theme.
// ComponentDescriptorBase<TComponent, TGizmo> only adds the gizmo type.

#include "inspector/ComponentDescriptorUtils.h"
#include "inspector/IComponentDescriptor.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"

namespace Arbelt::DaRevadi {

template <class TComponent, class TGizmo = void>
class ComponentDescriptorBase;

template <class TComponent>
class ComponentDescriptorBase<TComponent, void> : public IComponentDescriptor {
 public:
  HeaderDescriptor GetHeaderDescriptor(QvCommon::IQvE*) override {
    return ComponentDescriptorUtils::GetHeaderDescriptor(*ComponentType());
  }
  const Reflection::TypeInfo* ComponentType() const override { return &Reflection::TypeOf<TComponent>(); }
  const Reflection::TypeInfo* GizmoType() const override { return nullptr; }
  Reflection::Value CreateConverter(ComponentEditor*) override { return {}; }
};

template <class TComponent, class TGizmo>
class ComponentDescriptorBase : public ComponentDescriptorBase<TComponent, void> {
 public:
  const Reflection::TypeInfo* GizmoType() const override { return &Reflection::TypeOf<TGizmo>(); }
};

}  // namespace Arbelt::DaRevadi
