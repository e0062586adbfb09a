#pragma once
// The store's two identifier types: every family of identifier-typed classes is instantiated for exactly these.

#include <concepts>
#include <cstdint>

#include "platform/formats/Guid.h"

namespace Arbelt::QvSL {

template <class T>
concept StoreID = std::same_as<T, std::int64_t> || std::same_as<T, Formats::Guid>;

}  // namespace Arbelt::QvSL
