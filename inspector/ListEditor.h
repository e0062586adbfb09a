#pragma once
// The list editor of generic lists: a new size makes a copy of the list (a new empty one from none), then appends
// defaults of the element type or removes items from the end.

#include "inspector/IListEditor.h"

namespace Arbelt::DaRevadi {

class ListEditor : public IListEditor {
 public:
  Reflection::Value Resize(const Reflection::Value& list, int size) const override;
};

}  // namespace Arbelt::DaRevadi
