/*
 * Fetches the bytes of an import source and picks the path an imported asset is written to. The
 * public ImportAsync finds the open project, settles a free target path and hands over to the
 * protected overload, where a derived importer does the actual work. Such an importer can call
 * DownloadBytesAsync to get its data from disk or from the web.
 */
#include "view_models/ProjectFileImporterAsync.h"

#include <memory>
#include <utility>

#include "core/IOC.h"
#include "platform/device/Files.h"
#include "platform/device/WebDownload.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/ThreadPool.h"
#include "project_store/IProjectAsync.h"

namespace Arbelt::DaRevadi::Models {

namespace {
// No importer takes more than a download may bring.
constexpr std::uint64_t kMaxLocalBytes = Device::DownloadLimits{}.maxBytes;

// Kept out of the coroutine: the compiler destroys the captures of a lambda made inside a co_await expression
// twice.
VornEngine::Task<std::vector<std::uint8_t>> ReadLocalAsync(std::string path) {
  // The lambda owns its copy of the path, since the read runs on a pool thread.
  return VornEngine::ThreadPool::RunOnPool(
      [path = std::move(path)] { return Device::Files::ReadAllBytes(path, kMaxLocalBytes); });
}
}  // namespace

VornEngine::Task<std::vector<std::uint8_t>> ProjectFileImporterAsync::DownloadBytesAsync(
    std::string filePath, VornEngine::CancellationToken cancelToken) {
  std::vector<std::uint8_t> bytes;
  // A path without a scheme is taken as a local file. This branch does not look at the cancel
  // token.
  if (!Device::WebDownload::SchemeOf(filePath)) {
    bytes = co_await ReadLocalAsync(filePath);
    co_return bytes;
  }
  // The wrapped error is stored and rethrown after the handler; the original download exception
  // travels inside it.
  std::exception_ptr failure;
  try {
    bytes = co_await Device::WebDownload::GetAsync(filePath, cancelToken);
  } catch (const Device::DownloadException& e) {
    failure = std::make_exception_ptr(WebRequestException(e.what(), std::current_exception()));
  }
  if (failure) std::rethrow_exception(failure);
  co_return bytes;
}

VornEngine::Task<> ProjectFileImporterAsync::ImportAsync(std::string filePath, std::string targetPath,
                                                         VornEngine::CancellationToken cancelToken) {
  auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>();
  if (!project) throw VornEngine::InvalidOperationException("No project store to import " + filePath + " into");
  QvSL::IProjectUtils& utils = project->Utils();
  std::shared_ptr<QvSL::ProjectItem> root = project->State().RootFolder();
  // The target path arrives without an extension: "Art/Rock" is looked up as "Art/Rock" plus the
  // extension of TargetType().
  std::shared_ptr<QvSL::ProjectItem> existing = root ? root->Get(targetPath + utils.GetExt(&TargetType())) : nullptr;
  // Only a taken path is changed, so the derived importer receives either the requested path or a
  // unique one.
  if (existing) targetPath = utils.GetUniquePath(targetPath, &TargetType(), existing->Parent.lock(), false);
  co_await ImportAsync(std::move(filePath), std::move(targetPath), *project, cancelToken);
}

}  // namespace Arbelt::DaRevadi::Models
