#pragma once
// The store's two identifier types: every family of identifier-typed classes is instantiated for exactly these.

#include <concepts>
#include <cstdint>
#include <string>

#include "platform/formats/Guid.h"

namespace Arbelt::QvSL {

template <class T>
concept StoreID = std::same_as<T, std::int64_t> || std::same_as<T, Formats::Guid>;

// An identifier as messages show it.
inline std::string IdText(std::int64_t id) { return std::to_string(id); }
inline std::string IdText(const Formats::Guid& id) { return id.ToString(); }

}  // namespace Arbelt::QvSL
