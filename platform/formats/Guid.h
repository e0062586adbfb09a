#pragma once
// A 128-bit identifier. Its text is lower-case hex: "N" is 32 digits, "D" the 8-4-4-4-12 form. Its byte form puts
// the first group as a little-endian uint32 and the next two as little-endian uint16, then eight bytes in text
// order: 00112233-4455-6677-8899-aabbccddeeff gives 33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee ff.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Formats {

class Guid {
 public:
  // ---- Making ----
  // The empty Guid, all zeros.
  Guid() = default;
  // A random (version 4) Guid from the system's secure random source.
  static Guid NewGuid();
  // 16 bytes in the byte form above.
  static Guid FromBytes(std::span<const std::uint8_t, 16> bytes);

  // ---- Text ----
  // "N" or "D" in either case, with hex digits in either case; anything else throws FormatException.
  static Guid Parse(std::string_view text);
  static std::optional<Guid> TryParse(std::string_view text);
  // format is 'N' or 'D' (ArgumentException otherwise).
  std::string ToString(char format = 'D') const;

  // ---- Bytes ----
  std::array<std::uint8_t, 16> ToBytes() const;

  // ---- Comparing ----
  bool IsEmpty() const { return *this == Guid(); }
  // Orders by the text form.
  auto operator<=>(const Guid&) const = default;
  std::size_t Hash() const;

 private:
  // The 16 bytes in text order.
  std::array<std::uint8_t, 16> m_text{};
};

}  // namespace Formats

template <>
struct std::hash<Formats::Guid> {
  std::size_t operator()(const Formats::Guid& guid) const noexcept { return guid.Hash(); }
};
