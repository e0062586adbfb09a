#pragma once
// The record of one project, saved as the project's meta file. The storage fills Name and LastWriteTime.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/formats/DateTime.h"
#include "project_store/base/QvSLVersion.h"

namespace Arbelt::QvSL {

class ProjectInfo {
 public:
  // The counter new asset identifiers are made from; it starts at 1 so no asset gets 0.
  std::int32_t AssetIdentifier = 1;
  std::int32_t BundleIdentifier = 0;
  // The store version that wrote the project.
  std::optional<std::string> Version = QvSLVersion::Version.ToString();
  std::optional<std::string> Name;
  Formats::DateTime LastWriteTime;
  // Why the saved record could not be read, when it could not: the storage lists such a project with it and opens it
  // with its counters rebuilt from what the project holds. Never saved.
  std::optional<std::string> ReadError;
};

}  // namespace Arbelt::QvSL
