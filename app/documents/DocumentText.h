#pragma once
// A document's whole text: written byte for byte in the one compact form, and read with every check that must pass
// before anything in the scene changes, so that a broken or hostile file fails its load and is never overwritten.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/documents/MeshEditorStateSerializer.h"

namespace Tavrin {

// A document file larger than this is refused unread.
inline constexpr std::uint64_t MAX_DOCUMENT_BYTES = std::uint64_t{512} << 20;
// The largest side of a stored texture, as graphics takes it.
inline constexpr std::uint32_t MAX_TEXTURE_SIDE = 8192;
// What a document may hold in all. What is built from it grows far past its text (an editable mesh holds some
// 1.5 KB a triangle; a face record and its checks some hundreds of bytes, for 3 bytes of "{}"), so a document past
// these is refused while it is read: no array grows past its bound, and the meshes' totals are checked after each.
inline constexpr std::size_t MAX_DOCUMENT_POSITIONS = 6'000'000;  // and as many UVs
inline constexpr std::size_t MAX_DOCUMENT_FACES = 2'000'000;
inline constexpr std::size_t MAX_DOCUMENT_TRIANGLES = 2'000'000;
inline constexpr std::size_t MAX_DOCUMENT_MATERIALS = 65'536;  // and material slots of one mesh
// The pixels of all stored textures together: four of the largest side.
inline constexpr std::uint64_t MAX_DOCUMENT_TEXTURE_PIXELS = std::uint64_t{4} * MAX_TEXTURE_SIDE * MAX_TEXTURE_SIDE;

// Compact UTF-8 without a byte-order mark; the reserve sizes the one buffer for large scenes.
std::string WriteDocument(const MeshEditorStateSerializer& document, std::size_t reserve = 0);

// None for a text that holds no record (empty, or null). Otherwise the parsed root, with every mesh checked (indexes
// in range, whole triangles, one UV per position, no material index below -1) and every texture's PNG header within
// MAX_TEXTURE_SIDE; anything else throws InvalidDataException naming the member path.
std::optional<MeshEditorStateSerializer> ReadDocument(std::string_view text);

}  // namespace Tavrin
