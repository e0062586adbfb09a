#include "view_models/ProjectFileImporterAsync.h"

#include <memory>
#include <utility>

#include "core/IOC.h"
#include "platform/engine/Exceptions.h"
#include "project_store/IProjectAsync.h"

namespace Arbelt::DaRevadi::Models {

VornEngine::Task<> ProjectFileImporterAsync::ImportAsync(std::string filePath, std::string targetPath,
                                                         VornEngine::CancellationToken cancelToken) {
  auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>();
  if (!project) throw VornEngine::InvalidOperationException("No project store to import " + filePath + " into");
  QvSL::IProjectUtils& utils = project->Utils();
  std::shared_ptr<QvSL::ProjectItem> root = project->State().RootFolder();
  std::shared_ptr<QvSL::ProjectItem> existing = root ? root->Get(targetPath + utils.GetExt(&TargetType())) : nullptr;
  if (existing) targetPath = utils.GetUniquePath(targetPath, &TargetType(), existing->Parent.lock(), false);
  co_await ImportAsync(std::move(filePath), std::move(targetPath), *project, cancelToken);
}

}  // namespace Arbelt::DaRevadi::Models
