#pragma once
// The few reading and writing steps every document record shares: a member written under its key, and a member
// read with the value it takes when it is missing or null (the writer leaves null members out, so both mean "not
// stored"). A value of the wrong kind throws FormatException naming its path. Records read their members with
// JsonStreamValue::ForEachField, so a missing member keeps the record's default.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/formats/JsonStreamValue.h"
#include "platform/formats/JsonWriter.h"

namespace Tavrin::DocumentJson {

// ---- Writing ----
inline void Write(Formats::JsonWriter& writer, std::string_view key, float value) {
  writer.Key(key);
  writer.Float(value);
}
inline void Write(Formats::JsonWriter& writer, std::string_view key, int value) {
  writer.Key(key);
  writer.Int(value);
}
inline void Write(Formats::JsonWriter& writer, std::string_view key, bool value) {
  writer.Key(key);
  writer.Bool(value);
}
template <class Record>
void WriteRecord(Formats::JsonWriter& writer, std::string_view key, const Record& record) {
  writer.Key(key);
  record.ToJson(writer);
}

// ---- Reading ----
// A member's value, or the fallback when it is null.
float FloatOr(Formats::JsonStreamValue& value, float fallback);
int IntOr(Formats::JsonStreamValue& value, int fallback);
bool BoolOr(Formats::JsonStreamValue& value, bool fallback);
[[noreturn]] void RefuseItems(const Formats::JsonStreamValue& array, std::size_t maxItems);
// The document's meshes together hold more than limit of what ("faces"): InvalidDataException.
[[noreturn]] void RefuseTotal(std::size_t limit, const char* what);
// The items of an array, each read by read(item). An array of more than maxItems is refused (InvalidDataException
// naming its path) as the item past them arrives, so a text of tiny items never grows a record past its bound. Room
// for `expected` items is made at the first (most arrays are a face's few indexes: one allocation).
template <class Item, class Read>
std::vector<Item> ReadArray(Formats::JsonStreamValue& array, Read read, std::size_t maxItems, std::size_t expected = 8) {
  std::vector<Item> items;
  array.ForEachItem([&](Formats::JsonStreamValue& item) {
    if (items.size() == maxItems) RefuseItems(array, maxItems);
    if (items.empty()) items.reserve(std::min(expected, maxItems));
    items.push_back(read(item));
  });
  return items;
}
// The items of an array, counted first: past maxItems it is refused before any is built; else each is read by
// read(item) into a vector of exactly their number.
template <class Item, class Read>
std::vector<Item> ReadCountedArray(Formats::JsonStreamValue& array, Read read, std::size_t maxItems) {
  const std::size_t count = array.CountItems();
  if (count > maxItems) RefuseItems(array, maxItems);
  return ReadArray<Item>(array, read, count, count);
}

}  // namespace Tavrin::DocumentJson
