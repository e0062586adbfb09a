#pragma once
// The binding mark. A view-model class carries it (.Attribute(std::make_shared<Binding::BindableAttribute>())) so
// that bindings on its own object can find it by its type name; methods a view may call by name are registered
// with Binding::Bindable(), which also makes them invocable.

#include <vector>

#include "platform/reflection/Attribute.h"
#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/TypeInfo.h"

namespace Binding {

class BindableAttribute final : public Reflection::Attribute {};

// The options of a bindable method: invocable, with the mark.
Reflection::MemberOptions Bindable();
// The type itself carries the mark; a marked base does not count.
bool IsMarked(const Reflection::TypeInfo& type);
// Every marked type, in module order, then registration order.
std::vector<const Reflection::TypeInfo*> MarkedTypes();

}  // namespace Binding
