#pragma once
// Where a binding finds its two ends.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/reflection/Value.h"

namespace Binding {

// Walks from the binding's object up through its ancestors, testing each object's components in order (the binding
// itself skipped); the first match wins:
//   1. a view-model provider whose stored type name equals typeName gives its view model;
//   2. a component that is no provider, whose own exact type carries the binding mark and is named typeName, gives
//      itself;
//   3. a Template on an ancestor (never the binding's own object) that holds a view model gives it, when its
//      declared type name equals typeName or, declared none, its view model is an instance of that type.
// Nothing found throws BindingException (ViewModelNotFound) naming the type and the binding's object.
Reflection::Value FindViewModel(const VornEngine::Component& binding, std::string_view typeName);

// The first component on the binding's own object whose type, or a base type, has that short or full name. None
// throws BindingException (ViewNotFound).
VornEngine::Component& FindView(const VornEngine::Component& binding, std::string_view typeName);

}  // namespace Binding
