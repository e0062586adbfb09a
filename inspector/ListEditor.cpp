/*
 * Brings a reflected list to a requested size by adding or removing items at its end.
 */
#include "inspector/ListEditor.h"

#include "platform/reflection/ListView.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {

Reflection::Value ListEditor::Resize(const Reflection::Value& list, int size) const {
  CheckSize(size);
  Reflection::Value resized = list.IsEmpty() ? CreateInstance() : list;
  if (resized.IsEmpty() || !ElementType()) return resized;
  Reflection::ListView items(resized);
  const Reflection::Value item = ElementType()->GetDefault();
  // From 2 items to 5, d runs 3, 2, 1; the removing loop then starts at 0 and does nothing.
  for (int d = size - items.Count(); d > 0; --d) items.Add(item);
  for (int d = items.Count() - size; d > 0; --d) items.RemoveAt(items.Count() - 1);
  return resized;
}

}  // namespace Arbelt::DaRevadi
