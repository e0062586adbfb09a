#pragma once
// What the project lists' rows bind to: a sequence read as project items, an import item's status, an item's icon.

#include <memory>
#include <utility>

#include "platform/binding/IAdapter.h"
#include "platform/binding/Sequence.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

// A sequence's items, each checked to be a ProjectItem (or nothing) when it is read.
class ProjectItemSequence final : public ::Binding::Sequence {
 public:
  explicit ProjectItemSequence(std::shared_ptr<const ::Binding::Sequence> source) : m_source(std::move(source)) {}
  int Count() const override { return m_source->Count(); }

 protected:
  Reflection::Value Item(int index) const override;

 private:
  std::shared_ptr<const ::Binding::Sequence> m_source;
};

// Null stays null; otherwise the same items, each checked to be a ProjectItem when it is read, so that a long list
// is not walked up front. A foreign item fails the binding with InvalidCastException.
class IEnumerableToIEnumerableOfProjectItemAdapter final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

// An import item's Status; None for any other value, null included.
class ProjectItemToImportStatusAdapter final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

// The options' scene icon for a scene of the open store (asked at each conversion), their folder icon otherwise.
// Without ProjectItemAdapterOptions there is no icon.
class ProjectItemToSpriteAdapter final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

}  // namespace Arbelt::DaRevadi::Binding::Adapters
