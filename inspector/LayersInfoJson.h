#pragma once
// The stored form of a project's layer names: {"Layers":[{"Name":"Default","Index":0},...]} in list order.

#include <string>
#include <string_view>

#include "inspector/LayersInfo.h"

namespace Arbelt::DaRevadi {

class LayersInfoJson {
 public:
  static std::string Write(const LayersInfo& layers);
  // Fills the list from stored text. Layer numbers become mask bits, so an entry whose index is outside 0 to 31, is
  // taken already, or has no name is dropped with a warning naming the key. Text that is no such document throws
  // FormatException and leaves the list as it was.
  static void Read(std::string_view text, std::string_view key, LayersInfo& layers);
};

}  // namespace Arbelt::DaRevadi
