#pragma once
// A record type name paired with an asset.

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvSL {

struct FilePathRecord {
  std::string PeristentTypeName;  // spelled so in stored files
  VornEngine::Ref<VornEngine::Object> File;
};

}  // namespace Arbelt::QvSL
