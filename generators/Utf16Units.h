#pragma once
// UTF-8 text walked as UTF-16 units, the way the 3D text writers read their strings: each unit with the UTF-8 text
// of its character. An ill-formed byte reads as U+FFFD; a character beyond the BMP gives two (surrogate) units.

#include <string>
#include <vector>

namespace Tavrin {

struct Utf16Unit {
  char16_t unit;
  std::string text;
};

std::vector<Utf16Unit> Utf16Units(const std::string& text);

}  // namespace Tavrin
