#pragma once
// The importer model: finds every importer class of the known modules once, at creation, keeps one importer per
// extension by priority, and imports a file into the folder selected in the project window. It registers itself
// as the fallback IImporterModel while it lives, unless another one is.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/TaskCompletionSource.h"
#include "view_models/base/IImporterModel.h"

namespace Arbelt::DaRevadi::Models {

class ImporterModel : public VornEngine::ScriptBehaviour, public IImporterModel {
 public:
  const std::vector<std::string>& Extensions() const override { return m_extensions; }
  const std::vector<VornEngine::Sprite*>& Icons() const override { return m_icons; }
  IFileImporterAsync* GetImporter(const std::string& ext) override;
  VornEngine::Task<> ImportAsync(std::string path, std::string ext, VornEngine::CancellationToken cancelToken) override;
  VornEngine::Task<> ImportAsync(std::string path, IFileImporterAsync& importer,
                                 VornEngine::CancellationToken cancelToken) override;

  // Where the file lands: the project window's selected folder (the tree model's, else the tree window's, else the
  // root) + "/" + the file's name without extension, made safe as an item name.
  static std::string TargetPathOf(const std::string& path);
  // Whether a newcomer for an extension takes it from the importer holding it: the holder stays when its priority
  // is greater than the newcomer's plus one for a task importer (plus nothing for a frame-routine one).
  static bool Replaces(const IFileImporterDescription& holder, const IFileImporterDescription& newcomer);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Discover();
  void Store(std::string ext, std::shared_ptr<IFileImporterDescription> importer);
  IFileImporterDescription* Find(const std::string& ext) const;
  VornEngine::Routine RunFrameImport(std::string path, IFileImporter& importer, VornEngine::TaskCompletionSource<> done);

  std::map<std::string, std::shared_ptr<IFileImporterDescription>> m_extToFileImporter;
  std::vector<std::string> m_extensions;
  std::vector<VornEngine::Sprite*> m_icons;
};

}  // namespace Arbelt::DaRevadi::Models
