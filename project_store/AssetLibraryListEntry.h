#pragma once
// One library of the list: the name of its library asset and its ordinal.

#include <cstdint>
#include <string>

namespace Arbelt::QvSL {

struct AssetLibraryListEntry {
  std::string Library;
  std::int32_t Ordinal = 0;
};

}  // namespace Arbelt::QvSL
