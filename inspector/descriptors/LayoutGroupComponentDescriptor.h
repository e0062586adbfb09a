#pragma once
// The generic base of the layout groups' descriptors: the padding row (through one LayoutGroupPropertyConverter
// per slot) between two hooks where a derived descriptor adds its own rows in front of or behind it.
// HVLayoutGroupComponentDescriptor<TComponent> adds the rows of the horizontal and vertical groups behind it.

#include <vector>

#include "inspector/ComponentDescriptorBase.h"
#include "inspector/descriptors/LayoutGroupRows.h"

namespace Arbelt::DaRevadi {

template <class TComponent>
class LayoutGroupComponentDescriptor : public ComponentDescriptorBase<TComponent> {
 public:
  Reflection::Value CreateConverter(ComponentEditor* editor) override {
    return LayoutGroupRows::CreateConverters(editor);
  }
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override {
    std::vector<PropertyDescriptor> rows;
    BeforeBaseClassProperties(editor, converter, rows);
    rows.push_back(LayoutGroupRows::Padding(editor, converter));
    AfterBaseClassProperties(editor, converter, rows);
    return rows;
  }
  virtual void BeforeBaseClassProperties(ComponentEditor*, const Reflection::Value&, std::vector<PropertyDescriptor>&) {}
  virtual void AfterBaseClassProperties(ComponentEditor*, const Reflection::Value&, std::vector<PropertyDescriptor>&) {}
};

template <class TComponent>
class HVLayoutGroupComponentDescriptor : public LayoutGroupComponentDescriptor<TComponent> {
 public:
  void AfterBaseClassProperties(ComponentEditor* editor, const Reflection::Value& converter,
                                std::vector<PropertyDescriptor>& rows) override {
    LayoutGroupComponentDescriptor<TComponent>::AfterBaseClassProperties(editor, converter, rows);
    LayoutGroupRows::AppendHorizontalOrVertical(editor, rows);
  }
};

}  // namespace Arbelt::DaRevadi
