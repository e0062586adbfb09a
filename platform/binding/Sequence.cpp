/*
 * Makes sequences from boxed values and reports bad reads. Whatever the input, a new sequence ends
 * up as a ValueList built by Of, while a value that already is a Sequence is handed back as it is,
 * keeping its identity.
 */
#include "platform/binding/Sequence.h"

#include <fmt/format.h>

#include "platform/binding/ValueList.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/ListView.h"
#include "platform/reflection/TypeInfo.h"

namespace Binding {

namespace {
std::string TypeNameOf(const Reflection::Value& value) {
  // An empty value has no type, so it is named "null" in the message.
  const Reflection::TypeInfo* type = value.Type();
  return type ? type->FullName() : "null";
}
}  // namespace

std::shared_ptr<const Sequence> Sequence::Of(std::vector<Reflection::Value> items) {
  return std::make_shared<const ValueList>(std::move(items));
}

std::shared_ptr<const Sequence> Sequence::FromValue(const Reflection::Value& value) {
  if (value.IsEmpty()) return nullptr;
  if (std::shared_ptr<const Sequence> sequence = value.SharedAs<Sequence>()) return sequence;
  const Reflection::TypeInfo& type = *value.Type();
  // An element type alone is not enough; the type must also be an array or a generic type to be
  // read through ListView.
  const bool isList = type.ElementType() != nullptr && (type.IsArray() || type.IsGenericType());
  if (!isList) throw VornEngine::InvalidCastException(fmt::format("{0} is not a sequence", type.FullName()));
  // ListView works in place on a box it may write; reading a copy leaves the caller's value alone.
  Reflection::Value copy = value;
  Reflection::ListView view(copy);
  std::vector<Reflection::Value> items;
  items.reserve(static_cast<std::size_t>(view.Count()));
  for (int i = 0; i < view.Count(); ++i) items.push_back(view.Get(i));
  return Of(std::move(items));
}

Reflection::Value Sequence::At(int index) const {
  // The end is excluded: with 3 items, 0 to 2 pass and 3 throws.
  if (index < 0 || index >= Count()) {
    throw VornEngine::ArgumentOutOfRangeException(
        fmt::format("Index {0} is outside a sequence of {1} items", index, Count()), "index");
  }
  return Item(index);
}

void Sequence::ThrowForeignItem(int index, const Reflection::Value& item, std::type_index wanted) {
  // A type unknown to the registry gives null here, and the message falls back on the compiler's
  // own name for it.
  const Reflection::TypeInfo* target = Reflection::FindTypeOf(wanted);
  throw VornEngine::InvalidCastException(fmt::format("Item {0} of the sequence is a {1}, not a {2}", index,
                                                     TypeNameOf(item), target ? target->FullName() : wanted.name()));
}

}  // namespace Binding
