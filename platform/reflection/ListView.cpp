/*
 * Reads and changes a boxed container through the function table its TypeInfo carries, so one
 * class that is not a template serves every registered array and list type. The constructor looks
 * the table up once and rejects other values. The element methods check index and item first,
 * because the table's functions add no range test.
 */
#include "platform/reflection/ListView.h"

#include "platform/engine/Exceptions.h"
#include "platform/reflection/TypeInfo.h"

namespace Reflection {

using VornEngine::ArgumentException;

ListView::ListView(Value& boxed) : m_boxed(&boxed), m_ops(nullptr) {
  const TypeInfo* type = boxed.Type();
  // Every container table has a count function, so a null one marks a type that is neither array
  // nor list.
  if (!type || !type->Container().count) {
    throw ArgumentException("The value is not an array or a list.", "boxed");
  }
  m_ops = &type->Container();
}

Value ListView::CreateArray(const TypeInfo& elementType, int length) {
  // Comes before the cast to size_t below, which would turn -1 into an enormous element count.
  if (length < 0) throw VornEngine::ArgumentOutOfRangeException("A negative array length.", "length");
  const TypeInfo* arrayType = elementType.ArrayType();
  if (!arrayType) {
    throw VornEngine::InvalidOperationException("No array type is registered for '" + elementType.FullName() + "'.");
  }
  Value array;
  array.BoxValue(*arrayType, arrayType->Container().make(static_cast<std::size_t>(length)));
  return array;
}

Value ListView::CreateList(const TypeInfo& listType) {
  // Only growable containers have an add function, so array types are refused here too.
  if (!listType.Container().add) throw ArgumentException("'" + listType.FullName() + "' is not a list type.", "listType");
  return listType.Create();
}

int ListView::Count() const { return static_cast<int>(m_ops->count(Data())); }
const TypeInfo& ListView::ElementType() const { return *m_boxed->Type()->ElementType(); }
bool ListView::IsArray() const { return m_boxed->Type()->IsArray(); }

void ListView::CheckIndex(int index) const {
  // With 3 elements, 0 to 2 pass; an empty container refuses every index, and its message then
  // reads 0..-1.
  if (index < 0 || index >= Count()) {
    throw VornEngine::ArgumentOutOfRangeException(
        "Index " + std::to_string(index) + " is outside 0.." + std::to_string(Count() - 1) + ".", "index");
  }
}

void ListView::CheckItem(const Value& item) const {
  if (!ElementType().Accepts(item)) {
    throw ArgumentException("The item is not a '" + ElementType().FullName() + "'.", "item");
  }
}

Value ListView::Get(int index) const {
  CheckIndex(index);
  return m_ops->get(Data(), static_cast<std::size_t>(index));
}

void ListView::Set(int index, const Value& item) {
  CheckIndex(index);
  CheckItem(item);
  m_ops->set(Data(), static_cast<std::size_t>(index), item);
}

void ListView::Add(const Value& item) {
  // Tested before the item, so an array reports its fixed length even when the item is wrong too.
  if (!m_ops->add) throw VornEngine::NotSupportedException("An array has a fixed length.");
  CheckItem(item);
  m_ops->add(Data(), item);
}

void ListView::RemoveAt(int index) {
  if (!m_ops->removeAt) throw VornEngine::NotSupportedException("An array has a fixed length.");
  CheckIndex(index);
  m_ops->removeAt(Data(), static_cast<std::size_t>(index));
}

}  // namespace Reflection
