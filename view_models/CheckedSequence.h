#pragma once
// The list adapters' typed sequences: another sequence's items, each checked when it is read (so a long list is
// not walked up front) and a foreign one failing the binding with InvalidCastException. The check is a class with
// `static bool Accepts(const Reflection::Value&)` and the item kind's name with its article, `kName`.

#include <memory>
#include <string>
#include <utility>

#include "platform/binding/Sequence.h"
#include "platform/engine/Exceptions.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

template <class Check>
class CheckedSequence final : public ::Binding::Sequence {
 public:
  explicit CheckedSequence(std::shared_ptr<const ::Binding::Sequence> source) : m_source(std::move(source)) {}
  int Count() const override { return m_source->Count(); }

  // Null stays null; a value that is no sequence throws InvalidCastException; else its items, checked as read.
  static Reflection::Value Of(const Reflection::Value& value) {
    if (value.IsEmpty()) return {};
    std::shared_ptr<const ::Binding::Sequence> source = ::Binding::Sequence::FromValue(value);
    if (!source) throw VornEngine::InvalidCastException("The value is not a sequence");
    return Reflection::Value(std::shared_ptr<const ::Binding::Sequence>(std::make_shared<CheckedSequence>(std::move(source))));
  }

 protected:
  Reflection::Value Item(int index) const override {
    Reflection::Value item = m_source->At(index);
    if (!item.IsEmpty() && !Check::Accepts(item))
      throw VornEngine::InvalidCastException("The item at " + std::to_string(index) + " is not " + Check::kName);
    return item;
  }

 private:
  std::shared_ptr<const ::Binding::Sequence> m_source;
};

}  // namespace Arbelt::DaRevadi::Binding::Adapters
