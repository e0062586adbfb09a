/*
 * Maps characters, slot numbers and slot names onto one another by fixed ranges: capitals from 0,
 * small letters from 26, digits from 52 and signs from 62. The name table, the sign table and the
 * arithmetic in SlotOf and CharacterOf share this order, so a change to one must be made in the
 * others. The asset destroys its glyph templates when it is itself destroyed.
 */
#include "generators/Font3D.h"

#include "platform/engine/Object.h"

namespace Tavrin {

// SlotNamed compares these exactly, so their spelling is part of the lookup. With a name too few
// the array would still compile and end in an empty view.
const std::array<std::string_view, Font3D::kSlotCount> Font3D::kSlotNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t",
    "u", "v", "w", "x", "y", "z", "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
    "exclamation", "quote", "pound", "dollar", "percent", "uparrow", "ampersand", "astrix", "openbracket",
    "closebracket", "minus", "underscore", "add", "equals", "opencurlybracket", "closecurlybracket",
    "opensquarebracket", "closesquarebracket", "colon", "semicolon", "apostrophe", "at", "openpointybracket",
    "closepointybracket", "comma", "fullstop", "question", "slash", "backslash", "seperator", "space"};

namespace {

// The signs after the digits, in slot order, as the characters that select them.
constexpr char16_t kSigns[] = {u'!', u'"', u'\u00A3', u'$', u'%', u'^', u'&', u'*', u'(', u')', u'-', u'_', u'+', u'=',
                               u'{', u'}', u'[', u']', u':', u';', u'\'', u'@', u'<', u'>', u',', u'.', u'?', u'/',
                               u'\\', u'|', u' '};
static_assert(26 + 26 + 10 + std::size(kSigns) == Font3D::kSlotCount);

}  // namespace

int Font3D::SlotOf(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return 26 + (c - u'a');
  if (c >= u'0' && c <= u'9') return 52 + (c - u'0');
  for (std::size_t i = 0; i < std::size(kSigns); ++i) {
    // The dollar sign is at index 3 and gets slot 65; the space, at index 30, gets 92.
    if (kSigns[i] == c) return 62 + static_cast<int>(i);
  }
  return -1;
}

char16_t Font3D::CharacterOf(int slot) {
  if (slot < 26) return static_cast<char16_t>(u'A' + slot);
  if (slot < 52) return static_cast<char16_t>(u'a' + (slot - 26));
  if (slot < 62) return static_cast<char16_t>(u'0' + (slot - 52));
  return kSigns[slot - 62];
}

int Font3D::SlotNamed(std::string_view name) {
  for (int i = 0; i < kSlotCount; ++i) {
    if (kSlotNames[i] == name) return i;
  }
  return -1;
}

void Font3D::OnDestroy() {
  for (auto& slot : slots) {
    if (slot) VornEngine::Object::DestroyImmediate(slot.Get());
  }
}

}  // namespace Tavrin
