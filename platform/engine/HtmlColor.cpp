/*
 * Converts between colour text and Color by way of 8-bit channels. Parsing turns hex digits or a
 * name into one packed RGBA number, red in the top byte, and unpacks it only once it is known to
 * be valid. Printing goes through Color32 and writes its bytes.
 */
#include "platform/engine/HtmlColor.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <optional>

#include "platform/engine/Color32.h"

namespace VornEngine {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgba;
};

constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 0xFF0000FF}, {"cyan", 0x00FFFFFF}, {"blue", 0x0000FFFF}, {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF}, {"white", 0xFFFFFFFF}, {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"black", 0x000000FF}, {"orange", 0xFFA500FF}, {"brown", 0xA52A2AFF}, {"maroon", 0x800000FF},
    {"green", 0x008000FF}, {"olive", 0x808000FF}, {"navy", 0x000080FF}, {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF}, {"magenta", 0xFF00FFFF},
}};

// Changes ASCII letters only, so matching does not depend on the locale.
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToLower(a[i]) != ToLower(b[i])) return false;
  }
  return true;
}

std::optional<std::uint32_t> HexDigit(char c) {
  c = ToLower(c);
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  return std::nullopt;
}

// The digits after '#' as RGBA bytes. Short forms repeat each digit (F -> FF); a missing alpha is opaque.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
  std::size_t count = digits.size();
  // Eight digits at most, so the shifts below never push a digit out of the 32 bits.
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  bool shortForm = count <= 4;
  std::uint32_t rgba = 0;
  for (char c : digits) {
    std::optional<std::uint32_t> digit = HexDigit(c);
    if (!digit) return std::nullopt;
    // Multiplying by 17 repeats a digit: 8 becomes 136, or 0x88. So "F80" gives 0xFF8800, and the
    // opaque alpha added below makes it 0xFF8800FF.
    rgba = shortForm ? (rgba << 8) | (*digit * 17) : (rgba << 4) | *digit;
  }
  bool hasAlpha = count == 4 || count == 8;
  return hasAlpha ? rgba : (rgba << 8) | 0xFF;
}

Color FromRgba(std::uint32_t rgba) {
  // Each cast keeps the low eight bits: 0xFFA500FF becomes 255, 165, 0, 255.
  return Color32{static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                 static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
}

}  // namespace

// ---- Parsing ----

bool TryParseHtmlString(std::string_view text, Color& color) {
  std::optional<std::uint32_t> rgba;
  if (!text.empty() && text.front() == '#') {
    rgba = ParseHex(text.substr(1));
  } else {
    // Text without '#' is compared with names only, so bare hex digits fail, as does empty text.
    for (const NamedColor& named : kNamedColors) {
      if (EqualsIgnoringCase(text, named.name)) rgba = named.rgba;
    }
  }
  if (!rgba) return false;
  color = FromRgba(*rgba);
  return true;
}

// ---- Printing ----

std::string ToHtmlStringRGB(const Color& color) {
  Color32 c = color;
  // Two digits per channel, padded with zero: 10 prints as "0A". Alpha is dropped, so parsing the
  // result after a '#' gives an opaque colour.
  return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

std::string ToHtmlStringRGBA(const Color& color) {
  Color32 c = color;
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace VornEngine
