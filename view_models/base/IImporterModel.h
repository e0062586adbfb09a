#pragma once
// Imports outside files into the project; the editor registers it as a fallback service. Extensions are lower case
// with their leading "."; Icons is parallel to Extensions.

#include <string>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Task.h"
#include "view_models/base/FileImporter.h"

namespace VornEngine {
class Sprite;
}

namespace Arbelt::DaRevadi::Models {

class IImporterModel {
 public:
  virtual ~IImporterModel() = default;

  virtual const std::vector<std::string>& Extensions() const = 0;
  virtual const std::vector<VornEngine::Sprite*>& Icons() const = 0;
  // The task importer of the extension (any case, with its "."); none for a frame-routine one or an unknown one.
  virtual IFileImporterAsync* GetImporter(const std::string& ext) = 0;
  // An unknown extension fails with ArgumentException "Importer for <path> not found".
  virtual VornEngine::Task<> ImportAsync(std::string path, std::string ext,
                                         VornEngine::CancellationToken cancelToken) = 0;
  virtual VornEngine::Task<> ImportAsync(std::string path, IFileImporterAsync& importer,
                                         VornEngine::CancellationToken cancelToken) = 0;
};

}  // namespace Arbelt::DaRevadi::Models
