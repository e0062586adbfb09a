#pragma once
// The store's identifier types: its own two, for which every family of identifier-typed classes is instantiated,
// and an application's, which meets the requirements below and instantiates the families it uses itself.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/formats/Guid.h"

namespace Formats {
class WireReader;
class WireWriter;
}  // namespace Formats

namespace Arbelt::QvSL {

// An identifier as messages show it.
inline std::string IdText(std::int64_t id) { return std::to_string(id); }
inline std::string IdText(const Formats::Guid& id) { return id.ToString(); }

// What an application's identifier type offers: a value that compares and orders, hashes, has a text form (an
// IdText overload found beside the type) and a wire form: WriteTo writes the content of its message, whose field 1
// is the Guid message, and ReadFrom reads that content back.
template <class T>
concept ApplicationStoreID = std::regular<T> && std::totally_ordered<T> &&
                             requires(const T& id, Formats::WireWriter& writer, Formats::WireReader& reader) {
                               { std::hash<T>{}(id) } -> std::convertible_to<std::size_t>;
                               { IdText(id) } -> std::convertible_to<std::string>;
                               id.WriteTo(writer);
                               { T::ReadFrom(reader) } -> std::same_as<T>;
                             };

template <class T>
concept StoreID = std::same_as<T, std::int64_t> || std::same_as<T, Formats::Guid> || ApplicationStoreID<T>;

}  // namespace Arbelt::QvSL
