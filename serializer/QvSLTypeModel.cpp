/*
 * Maps types to keys and runs the KeyTable entry bound to a key. Serialize and Deserialize first
 * drop a key out of range. BoundEntry then refuses a reserved one, so the entry's own write or
 * read function runs last.
 */
#include "serializer/QvSLTypeModel.h"

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"
#include "serializer/KeyTable.h"

namespace Arbelt::QvSL {

namespace {

// The entry of a key in range, refusing a reserved one before anything is touched.
const KeyTable::Entry& BoundEntry(int key) {
  const KeyTable::Entry& entry = KeyTable::EntryOf(key);
  if (entry.reserved != nullptr) {
    throw VornEngine::NotSupportedException(fmt::format("No stored value yet for key {0}: {1}", key, entry.reserved));
  }
  return entry;
}

// Tested before EntryOf is called, so the -1 that GetKeyImpl gives for an unknown type ends
// quietly.
bool InRange(int key) { return key >= 0 && key < KeyTable::KEY_COUNT; }

}  // namespace

int QvSLTypeModel::GetKeyImpl(std::type_index type) {
  const auto& known = KeyTable::KnownTypes();
  const auto found = known.find(type);
  return found == known.end() ? -1 : found->second;
}

void QvSLTypeModel::Serialize(int key, const ModelValue& value, Formats::WireWriter& writer) {
  if (!InRange(key)) return;
  BoundEntry(key).write(value, writer);
}

ModelValue QvSLTypeModel::Deserialize(int key, const ModelValue& value, Formats::WireReader& reader) {
  if (!InRange(key)) return {};
  return BoundEntry(key).read(value, reader);
}

}  // namespace Arbelt::QvSL
