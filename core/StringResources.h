#pragma once
// A string table as stored: the XML form of this record, one file per base name and locale.

#include <vector>

#include "core/StringResource.h"

namespace Arbelt::QvCommon {

struct StringResources {
  std::vector<StringResource> Resources;

  bool operator==(const StringResources&) const = default;
};

}  // namespace Arbelt::QvCommon
