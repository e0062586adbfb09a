/*
 * Resizes by building a new array and copying items across through list views, so the source array
 * is only read.
 */
#include "inspector/ArrayEditor.h"

#include <algorithm>

#include "platform/reflection/ListView.h"

namespace Arbelt::DaRevadi {

Reflection::Value ArrayEditor::Resize(const Reflection::Value& list, int size) const {
  CheckSize(size);
  if (!ElementType()) return {};
  Reflection::Value resized = Reflection::ListView::CreateArray(*ElementType(), size);
  const int oldCount = CountOf(list);
  if (oldCount < 1 || size < 1) return resized;
  const Reflection::ListView from(const_cast<Reflection::Value&>(list));
  Reflection::ListView to(resized);
  // Clamping the index repeats the last old item: from 2 items to 4, the slots read items 0, 1, 1,
  // 1.
  for (int i = 0; i < size; ++i) to.Set(i, from.Get(std::min(i, oldCount - 1)));
  return resized;
}

Reflection::Value ArrayEditor::CreateInstance() const {
  return ElementType() ? Reflection::ListView::CreateArray(*ElementType(), 0) : Reflection::Value();
}

}  // namespace Arbelt::DaRevadi
