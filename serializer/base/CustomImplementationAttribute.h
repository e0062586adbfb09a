#pragma once
// Marks a record class whose reading from and writing to live objects is written by hand rather than generated.

#include "platform/reflection/Attribute.h"

namespace Arbelt::QvSL {

class CustomImplementationAttribute : public ::Reflection::Attribute {};

}  // namespace Arbelt::QvSL
