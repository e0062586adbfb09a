#pragma once
// One entry of a string table.

#include <string>

namespace Arbelt::QvCommon {

struct StringResource {
  std::string Id;
  std::string Value;

  bool operator==(const StringResource&) const = default;
};

}  // namespace Arbelt::QvCommon
