#pragma once
// What the project lists' rows bind to: a sequence read as project items, an import item's status, an item's icon.

#include "platform/binding/IAdapter.h"
#include "view_models/CheckedSequence.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

struct ProjectItemCheck {
  static bool Accepts(const Reflection::Value& item);
  static constexpr const char* kName = "a ProjectItem";
};
using ProjectItemSequence = CheckedSequence<ProjectItemCheck>;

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
