#pragma once
// Marks a field an inspector shows without letting it be edited; it has no behaviour of its own.

#include "platform/reflection/Attribute.h"

namespace Arbelt::QvCommon {

class ReadOnlyAttribute : public ::Reflection::Attribute {};

}  // namespace Arbelt::QvCommon
