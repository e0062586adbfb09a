#pragma once
// The name a record class goes by in the model's messages: its registered full name, else its demangled C++ name.

#include <string>
#include <typeindex>

namespace Arbelt::QvSL {

std::string RecordTypeName(std::type_index type);

}  // namespace Arbelt::QvSL
