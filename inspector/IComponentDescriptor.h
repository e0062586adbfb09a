#pragma once
// Describes the inspector editing of one component type: its block's head, the component and gizmo types, an
// optional converter object the rows edit through, and the rows.

#include <vector>

#include "core/IQvE.h"
#include "inspector/HeaderDescriptor.h"
#include "inspector/PropertyDescriptor.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {

class ComponentEditor;

class IComponentDescriptor {
 public:
  virtual ~IComponentDescriptor() = default;

  virtual HeaderDescriptor GetHeaderDescriptor(QvCommon::IQvE* editor) = 0;
  virtual const Reflection::TypeInfo* ComponentType() const = 0;
  // Null when the component has no gizmo.
  virtual const Reflection::TypeInfo* GizmoType() const = 0;
  // Nothing when the rows edit the components themselves.
  virtual Reflection::Value CreateConverter(ComponentEditor* editor) = 0;
  virtual std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) = 0;
};

}  // namespace Arbelt::DaRevadi
