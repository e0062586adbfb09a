#pragma once
// Marks a field or property that is never serialised, shown or copied.

#include "platform/reflection/Attribute.h"

namespace Arbelt::QvCommon {

class SerializeIgnore : public ::Reflection::Attribute {};

}  // namespace Arbelt::QvCommon
