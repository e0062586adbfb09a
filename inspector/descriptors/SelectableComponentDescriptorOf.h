#pragma once
// The generic base of the selectables' descriptors (C++ cannot give a class and a template the same name, so the
// template is SelectableComponentDescriptorOf): the rows every selectable shows (SelectableRows), between two hooks
// where a derived descriptor adds its own rows in front of or behind them. <TComponent, TGizmo> only adds the
// gizmo type.

#include <vector>

#include "inspector/ComponentDescriptorBase.h"
#include "inspector/descriptors/SelectableRows.h"

namespace Arbelt::DaRevadi {

template <class TComponent, class TGizmo = void>
class SelectableComponentDescriptorOf;

template <class TComponent>
class SelectableComponentDescriptorOf<TComponent, void> : public ComponentDescriptorBase<TComponent> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override {
    std::vector<PropertyDescriptor> rows;
    BeforeBaseClassProperties(editor, converter, rows);
    SelectableRows::Append(editor, rows);
    AfterBaseClassProperties(editor, converter, rows);
    return rows;
  }
  virtual void BeforeBaseClassProperties(ComponentEditor*, const Reflection::Value&, std::vector<PropertyDescriptor>&) {}
  virtual void AfterBaseClassProperties(ComponentEditor*, const Reflection::Value&, std::vector<PropertyDescriptor>&) {}
};

template <class TComponent, class TGizmo>
class SelectableComponentDescriptorOf : public SelectableComponentDescriptorOf<TComponent, void> {
 public:
  const Reflection::TypeInfo* GizmoType() const override { return &Reflection::TypeOf<TGizmo>(); }
};

}  // namespace Arbelt::DaRevadi
