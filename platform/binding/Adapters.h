#pragma once
// Adapters by the type name layout data stores.

#include <memory>
#include <string_view>

#include "platform/binding/IAdapter.h"

namespace Binding {

class Adapters {
 public:
  // An empty or blank name gives none (no adapter). A name the registry does not know, or a type that is not an
  // adapter or cannot be made, throws BindingException (AdapterNotFound). One instance per type is shared.
  static std::shared_ptr<const IAdapter> Create(std::string_view typeName);
};

}  // namespace Binding
