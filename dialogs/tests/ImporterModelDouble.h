#pragma once
// An importer model for the import dialogs' tests: one importable extension, ".txt"; each import is recorded and
// ends when the test completes it, so busy can be seen while one runs.

#include <string>
#include <vector>

#include "platform/engine/TaskCompletionSource.h"
#include "view_models/base/IImporterModel.h"

namespace Arbelt::DaRevadi::Testing {

class ImporterModelDouble : public Models::IImporterModel {
 public:
  const std::vector<std::string>& Extensions() const override { return m_extensions; }
  const std::vector<VornEngine::Sprite*>& Icons() const override { return m_icons; }
  Models::IFileImporterAsync* GetImporter(const std::string&) override { return nullptr; }
  VornEngine::Task<> ImportAsync(std::string path, std::string ext, VornEngine::CancellationToken) override {
    imports.push_back(path + " " + ext);
    pending = VornEngine::TaskCompletionSource<>();
    return pending.GetTask();
  }
  VornEngine::Task<> ImportAsync(std::string, Models::IFileImporterAsync&, VornEngine::CancellationToken) override {
    return VornEngine::Task<>::CompletedTask();
  }
  std::vector<std::string> imports;
  VornEngine::TaskCompletionSource<> pending;

 private:
  std::vector<std::string> m_extensions{".txt"};
  std::vector<VornEngine::Sprite*> m_icons{nullptr};
};

}  // namespace Arbelt::DaRevadi::Testing
