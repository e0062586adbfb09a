#pragma once
// The base of importers that write one asset of their TargetType into the open project. An asset of that type
// already at the target path is kept: the import goes to a unique path beside it.

#include <string>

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
  // Without an open project store: InvalidOperationException.
  VornEngine::Task<> ImportAsync(std::string filePath, std::string targetPath,
                                 VornEngine::CancellationToken cancelToken) override;

 protected:
  virtual VornEngine::Task<> ImportAsync(std::string filePath, std::string targetPath, QvSL::IProjectAsync& project,
                                         VornEngine::CancellationToken cancelToken) = 0;
};

}  // namespace Arbelt::DaRevadi::Models
