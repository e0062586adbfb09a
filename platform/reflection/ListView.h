#pragma once
// ListView: element access to a boxed array or list, in place. Arrays keep their length: Add and RemoveAt throw
// NotSupportedException. A bad index throws ArgumentOutOfRangeException; an element of another type throws
// ArgumentException.

#include "platform/reflection/Value.h"

namespace Reflection {

struct ContainerOps;

class ListView {
 public:
  // ---- Construction ----
  // The value must stay alive while the view is used; anything but an array or a list throws ArgumentException.
  explicit ListView(Value& boxed);
  // A new array of the element type ("E[]" must be registered) with `length` default elements.
  static Value CreateArray(const TypeInfo& elementType, int length);
  // A new, empty list of the list type.
  static Value CreateList(const TypeInfo& listType);

  // ---- Elements ----
  int Count() const;
  const TypeInfo& ElementType() const;
  bool IsArray() const;
  Value Get(int index) const;
  void Set(int index, const Value& item);
  void Add(const Value& item);
  void RemoveAt(int index);

 private:
  void CheckIndex(int index) const;
  void CheckItem(const Value& item) const;
  void* Data() const { return m_boxed->m_object.get(); }

  Value* m_boxed;
  const ContainerOps* m_ops;
};

}  // namespace Reflection
