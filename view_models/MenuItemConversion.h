#pragma once
// The loop both menu-entry adapters share: null stays null, anything but a sequence of Source entries throws
// InvalidCastException, and each entry becomes one new converted entry, in order.

#include <memory>
#include <vector>

#include "platform/binding/Sequence.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/Value.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

template <class Source, class Convert>
Reflection::Value ConvertMenuItems(const Reflection::Value& value, Convert convert) {
  if (value.IsEmpty()) return Reflection::Value();
  const std::shared_ptr<const ::Binding::Sequence> source = ::Binding::Sequence::FromValue(value);
  std::vector<Reflection::Value> converted;
  converted.reserve(static_cast<std::size_t>(source->Count()));
  for (const std::shared_ptr<Source>& entry : source->template As<std::shared_ptr<Source>>()) {
    // A hole in the list would leave the menu with an entry it cannot show or run.
    if (!entry) throw VornEngine::InvalidCastException("A menu entry is null");
    converted.emplace_back(convert(entry));
  }
  return Reflection::Value(::Binding::Sequence::Of(std::move(converted)));
}

}  // namespace Arbelt::DaRevadi::Binding::Adapters
