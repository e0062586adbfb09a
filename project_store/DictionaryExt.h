#pragma once
// Map lookups that answer the value type's default for a missing key.

namespace Arbelt::QvSL::DictionaryExt {

template <class Map, class Key>
typename Map::mapped_type Get(const Map& map, const Key& key) {
  auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace Arbelt::QvSL::DictionaryExt
