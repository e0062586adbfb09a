#pragma once
// The per-item records of an items control, keyed by the item each record holds, so that a list of 100,000 items
// keeps one copy of each item in its records rather than two. Looked up by item.

#include <memory>
#include <unordered_map>

#include "platform/reflection/Value.h"
#include "ui_controls/ItemContainerData.h"

namespace Arbelt::UIControls {

struct ItemRecordHash {
  using is_transparent = void;
  std::size_t operator()(const Reflection::Value* item) const { return item->Hash(); }
  std::size_t operator()(const Reflection::Value& item) const { return item.Hash(); }
};

struct ItemRecordEqual {
  using is_transparent = void;
  bool operator()(const Reflection::Value* a, const Reflection::Value* b) const { return *a == *b; }
  bool operator()(const Reflection::Value& a, const Reflection::Value* b) const { return a == *b; }
  bool operator()(const Reflection::Value* a, const Reflection::Value& b) const { return *a == b; }
};

// The key points at the record's own Item, which the record, held by the map, keeps alive.
using ItemRecordMap =
    std::unordered_map<const Reflection::Value*, std::shared_ptr<ItemContainerData>, ItemRecordHash, ItemRecordEqual>;

}  // namespace Arbelt::UIControls
