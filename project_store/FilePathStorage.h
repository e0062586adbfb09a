#pragma once
// A component holding record type names paired with assets.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "project_store/FilePathRecord.h"

namespace Arbelt::QvSL {

class FilePathStorage : public VornEngine::ScriptBehaviour {
 public:
  std::vector<FilePathRecord> PathRecords;
};

}  // namespace Arbelt::QvSL
