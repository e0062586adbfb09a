#pragma once

#include <memory>
#include <optional>

#include "platform/binding/Sequence.h"
#include "ui_controls/ItemList.h"

namespace Arbelt::UIControls {

// A sequence's items as a control's item list; no sequence gives none.
inline std::optional<ItemList> ToItemList(const std::shared_ptr<const ::Binding::Sequence>& items) {
  if (!items) return std::nullopt;
  ItemList list;
  list.reserve(static_cast<std::size_t>(items->Count()));
  for (const Reflection::Value& item : *items) list.push_back(item);
  return list;
}

}  // namespace Arbelt::UIControls
