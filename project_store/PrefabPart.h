#pragma once
// One object stored inside an object-template asset, under either identifier scheme (the 64-bit and the Guid
// fields); only the part identifier travels through an asset's embedded ids.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/formats/Guid.h"

namespace Arbelt::QvSL {

class PrefabPart {
 public:
  std::int64_t PartID = 0;
  std::int64_t ParentID = 0;
  std::optional<std::string> Name;
  Formats::Guid TypeGuid;
  Formats::Guid PartGUID;
  Formats::Guid ParentGUID;
};

}  // namespace Arbelt::QvSL
