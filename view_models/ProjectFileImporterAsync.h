#pragma once
// The base of importers that write one asset of their TargetType into the open project. An asset of that type
// already at the target path is kept: the import goes to a unique path beside it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Task.h"
#include "platform/reflection/TypeInfo.h"
#include "view_models/base/FileImporter.h"

namespace Arbelt::QvSL {
class IProjectAsync;
}

namespace Arbelt::DaRevadi::Models {

class ProjectFileImporterAsync : public FileImporterAsync {
 public:
  virtual const Reflection::TypeInfo& TargetType() const = 0;
  // The bytes of a local file (a plain path) or of a web address (http and https only, within the download limits).
  // A refused or failed download fails with WebRequestException carrying the reason; a local file that cannot be
  // read fails as the file read does.
  static VornEngine::Task<std::vector<std::uint8_t>> DownloadBytesAsync(std::string filePath,
                                                                       VornEngine::CancellationToken cancelToken);
  // Without an open project store: InvalidOperationException.
  VornEngine::Task<> ImportAsync(std::string filePath, std::string targetPath,
                                 VornEngine::CancellationToken cancelToken) override;

 protected:
  virtual VornEngine::Task<> ImportAsync(std::string filePath, std::string targetPath, QvSL::IProjectAsync& project,
                                         VornEngine::CancellationToken cancelToken) = 0;
};

}  // namespace Arbelt::DaRevadi::Models
