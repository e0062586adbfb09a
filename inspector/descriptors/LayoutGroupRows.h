#pragma once
// The rows the layout groups share: the padding (through the converters, four child rows) and the rows of the
// horizontal and vertical groups.

#include <vector>

#include "inspector/ComponentEditor.h"
#include "inspector/PropertyDescriptor.h"

namespace Arbelt::DaRevadi {

class LayoutGroupRows {
 public:
  // One LayoutGroupPropertyConverter per slot of the editor's components, absent ones included.
  static Reflection::Value CreateConverters(ComponentEditor* editor);
  static PropertyDescriptor Padding(ComponentEditor* editor, const Reflection::Value& converter);
  static void AppendHorizontalOrVertical(ComponentEditor* editor, std::vector<PropertyDescriptor>& rows);
};

}  // namespace Arbelt::DaRevadi
