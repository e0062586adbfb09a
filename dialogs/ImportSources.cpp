#include "dialogs/ImportSources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "view_models/base/IImporterModel.h"

namespace Arbelt::DaRevadi {

ImportSources::Importable ImportSources::FromImporterModel() {
  Importable importable;
  auto* model = QvCommon::IOC::Resolve<Models::IImporterModel>();
  if (!model) return importable;
  importable.extensions = model->Extensions();
  const std::vector<VornEngine::Sprite*>& icons = model->Icons();
  for (std::size_t i = 0; i < importable.extensions.size(); ++i) {
    importable.icons.push_back(
        {importable.extensions[i], VornEngine::Ref<VornEngine::Sprite>(i < icons.size() ? icons[i] : nullptr)});
  }
  return importable;
}

bool ImportSources::IsFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string ImportSources::ExtensionOf(const std::string& path, const std::string& fallback) {
  std::string ext = std::filesystem::path(path).extension().string();
  if (ext.empty()) return fallback;
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

VornEngine::Task<std::exception_ptr> ImportSources::Import(std::string path, std::string ext,
                                                           VornEngine::CancellationToken ct) {
  auto* model = QvCommon::IOC::Resolve<Models::IImporterModel>();
  if (!model) {
    co_return std::make_exception_ptr(VornEngine::InvalidOperationException("No importers are available"));
  }
  BusyScope busy(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  std::exception_ptr failure;
  try {
    co_await model->ImportAsync(std::move(path), std::move(ext), ct);
  } catch (...) {
    failure = std::current_exception();
  }
  co_return failure;
}

void ImportSources::Report(const std::string& path, const std::exception_ptr& failure) {
  std::string message = "Unknown error";
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
  }
  VornEngine::Debug::LogError("Unable to import " + path + ": " + message);
  if (auto* wm = QvCommon::IOC::Resolve<QvCommon::IWindowManager>()) {
    wm->MessageBox("Error", "Unable to import " + path + "\n" + message, {});
  }
}

}  // namespace Arbelt::DaRevadi
