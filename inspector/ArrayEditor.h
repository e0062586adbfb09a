#pragma once
// The list editor of arrays: a new size makes a new array; growing repeats the last item in every new slot (the
// same reference for reference items), shrinking keeps the first items, and from a missing or empty array the new
// slots hold defaults.

#include "inspector/IListEditor.h"

namespace Arbelt::DaRevadi {

class ArrayEditor : public IListEditor {
 public:
  Reflection::Value Resize(const Reflection::Value& list, int size) const override;
  Reflection::Value CreateInstance() const override;
};

}  // namespace Arbelt::DaRevadi
