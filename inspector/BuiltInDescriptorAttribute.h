#pragma once
// Marks a component descriptor that ships with the editor: an application's descriptor for the same component
// type replaces it, whatever the order in which the two are found.

#include "platform/reflection/Attribute.h"

namespace Arbelt::DaRevadi {

class BuiltInDescriptorAttribute : public Reflection::Attribute {};

}  // namespace Arbelt::DaRevadi
