/*
 * Discovers importer classes by reflection, keeps one per extension and runs imports through it.
 * OnCreate registers the model and calls Discover, which creates each importer and passes it to
 * Store, where Replaces settles clashes. An import by extension looks the importer up with Find
 * and then takes one of two paths: a task importer is awaited, while a frame importer runs as a
 * routine whose end completes a task. Both paths get their destination from TargetPathOf.
 */
#include "view_models/ImporterModel.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "core/IOC.h"
#include "core/KnownAssemblies.h"
#include "editor_shell/IProjectTree.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/IProjectAsync.h"
#include "view_models/base/IProjectTreeModel.h"

namespace Arbelt::DaRevadi::Models {

namespace {

// The lambda takes unsigned char because tolower is undefined for negative char values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Gives the map its key form: "PNG" and ".Png" both become ".png". Find lowers the case but adds
// no dot, so lookups must pass ".png" and not "png".
std::string NormalisedExt(const std::string& ext) {
  std::string lower = Lower(ext);
  return lower.starts_with('.') ? lower : "." + lower;
}

// A file name from outside may hold anything; the import still goes on, under a name the store accepts.
std::string SafeItemName(std::string name) {
  // A true result from CheckUserName means the name is refused; accepted names go through
  // untouched.
  if (!QvSL::ProjectItem::CheckUserName(name)) return name;
  for (char& c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) c = '_';
  }
  // Separators are already underscores here, so a refused " .a/b " ends as "a_b".
  const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!name.empty() && (name.front() == '.' || isBlank(name.front()))) name.erase(name.begin());
  while (!name.empty() && isBlank(name.back())) name.pop_back();
  if (name.size() > 255) name.resize(255);
  // Cleaning can leave nothing, as with a refused name of dots only, or a name still refused; both
  // become "Imported".
  return name.empty() || QvSL::ProjectItem::CheckUserName(name) ? "Imported" : name;
}

std::shared_ptr<QvSL::ProjectItem> TargetFolder() {
  if (auto* treeModel = QvCommon::IOC::Resolve<IProjectTreeModel>()) {
    if (auto selected = treeModel->SelectedItem()) return selected;
  }
  if (auto* tree = QvCommon::IOC::Resolve<IProjectTree>()) {
    if (auto selected = tree->SelectedItem()) return selected;
  }
  auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>();
  // Without a project the folder is null, and TargetPathOf then returns the bare item name.
  return project ? project->State().RootFolder() : nullptr;
}

}  // namespace

std::string ImporterModel::TargetPathOf(const std::string& path) {
  // stem() drops only the last extension: "a.tar.gz" gives "a.tar".
  std::string name = SafeItemName(std::filesystem::path(path).stem().string());
  std::shared_ptr<QvSL::ProjectItem> folder = TargetFolder();
  std::string target = (folder ? folder->RelativePath(false) : std::string()) + "/" + name;
  // An empty folder path would leave "/Tree"; stripping the leading slashes makes it "Tree", while
  // "Models/Tree" stays as it is.
  target.erase(0, target.find_first_not_of('/'));
  return target;
}

// ---- Life ----

void ImporterModel::OnCreate() {
  if (!QvCommon::IOC::IsFallbackRegistered<IImporterModel>()) QvCommon::IOC::RegisterFallback<IImporterModel>(this);
  Discover();
}

void ImporterModel::OnDestroy() {
  QvCommon::IOC::UnregisterFallback<IImporterModel>(this);
  m_extToFileImporter.clear();
  m_extensions.clear();
  m_icons.clear();
}

// ---- Discovery ----

void ImporterModel::Discover() {
  const Reflection::TypeInfo& description = Reflection::TypeOf<IFileImporterDescription>();
  for (const std::string& module : QvCommon::KnownAssemblies::Names()) {
    const std::vector<const Reflection::TypeInfo*> types = Reflection::Registry::TypesOf(module);
    if (types.empty()) {
      VornEngine::Debug::LogWarning("Could not load module " + module + ": it has no registered types");
      continue;
    }
    for (const Reflection::TypeInfo* type : types) {
      if (!type->IsClass() || type->IsAbstract() || !description.IsAssignableFrom(*type)) continue;
      // The try wraps a single type, so one importer that fails to construct is logged and the
      // search goes on.
      try {
        std::shared_ptr<IFileImporterDescription> importer = type->Create().SharedAs<IFileImporterDescription>();
        if (!importer) throw VornEngine::InvalidOperationException(type->FullName() + " has no default constructor");
        std::string ext = NormalisedExt(importer->FileExt());
        Store(std::move(ext), std::move(importer));
      } catch (const std::exception& e) {
        VornEngine::Debug::LogError(std::string("Unable to instantiate File Importer ") + e.what());
      }
    }
  }
}

// Keeps m_extensions and m_icons parallel: the icon at an index belongs to the extension at that
// index. Both grow together, and a null icon is stored too, so the indices stay aligned. A
// replacement overwrites the icon in place and keeps the extension's position.
void ImporterModel::Store(std::string ext, std::shared_ptr<IFileImporterDescription> importer) {
  auto found = m_extToFileImporter.find(ext);
  if (found != m_extToFileImporter.end() && !Replaces(*found->second, *importer)) return;
  const std::string iconPath = importer->IconPath();
  VornEngine::Sprite* icon = iconPath.empty() ? nullptr : VornEngine::Resources::Load<VornEngine::Sprite>(iconPath);
  const auto position = std::find(m_extensions.begin(), m_extensions.end(), ext);
  if (position == m_extensions.end()) {
    m_extensions.push_back(ext);
    m_icons.push_back(icon);
  } else {
    m_icons[static_cast<std::size_t>(position - m_extensions.begin())] = icon;
  }
  // Moves ext away, so it has to follow the uses above.
  m_extToFileImporter[std::move(ext)] = std::move(importer);
}

bool ImporterModel::Replaces(const IFileImporterDescription& holder, const IFileImporterDescription& newcomer) {
  // The bonus counts for a task newcomer only: the holder's own kind does not matter.
  const int bonus = dynamic_cast<const IFileImporterAsync*>(&newcomer) ? 1 : 0;
  // Equality favours the newcomer, so of two equal frame importers the one found later wins.
  // Against a holder of priority 5, a task newcomer of 4 takes over (5 <= 5) and a frame newcomer
  // of 4 does not.
  return holder.Priority() <= newcomer.Priority() + bonus;
}

// The pointer is borrowed: the map owns the importer until Store replaces it or OnDestroy clears
// the map.
IFileImporterDescription* ImporterModel::Find(const std::string& ext) const {
  auto found = m_extToFileImporter.find(Lower(ext));
  return found == m_extToFileImporter.end() ? nullptr : found->second.get();
}

// ---- Imports ----

IFileImporterAsync* ImporterModel::GetImporter(const std::string& ext) {
  // Null comes back both for an unknown extension and for one held by a frame importer.
  return dynamic_cast<IFileImporterAsync*>(Find(ext));
}

VornEngine::Task<> ImporterModel::ImportAsync(std::string path, std::string ext,
                                              VornEngine::CancellationToken cancelToken) {
  IFileImporterDescription* importer = Find(ext);
  // Tested first, so an importer offering both interfaces runs as a task.
  if (auto* async = dynamic_cast<IFileImporterAsync*>(importer)) return ImportAsync(std::move(path), *async, cancelToken);
  if (auto* frames = dynamic_cast<IFileImporter*>(importer)) {
    VornEngine::TaskCompletionSource<> done;
    StartRoutine(RunFrameImport(std::move(path), *frames, done));
    return done.GetTask();
  }
  // The failure travels in the returned task, so the caller meets it on awaiting rather than at
  // the call.
  return VornEngine::Task<>::FromException(
      std::make_exception_ptr(VornEngine::ArgumentException("Importer for " + path + " not found")));
}

VornEngine::Task<> ImporterModel::ImportAsync(std::string path, IFileImporterAsync& importer,
                                              VornEngine::CancellationToken cancelToken) {
  // Worked out before path is moved into the importer's call.
  std::string target = TargetPathOf(path);
  co_await importer.ImportAsync(std::move(path), std::move(target), cancelToken);
}

VornEngine::Routine ImporterModel::RunFrameImport(std::string path, IFileImporter& importer,
                                                  VornEngine::TaskCompletionSource<> done) {
  // A routine stopped with the model (its object deactivated or destroyed) never reaches its end: the task is
  // cancelled then rather than left waiting for ever.
  struct CancelUnlessDone {
    VornEngine::TaskCompletionSource<>& done;
    // Runs on normal completion too, where the task is already settled and the Try form changes
    // nothing.
    ~CancelUnlessDone() { done.TrySetCanceled(); }
  } guard{done};
  std::exception_ptr failure;
  try {
    // The target is computed inside the routine, so an exception from TargetPathOf also ends up in
    // the task.
    co_yield importer.Import(path, TargetPathOf(path));
  } catch (...) {
    failure = std::current_exception();
  }
  // The task is settled only after the try block, with the stored exception or as a success.
  if (failure) {
    done.TrySetException(failure);
  } else {
    done.TrySetResult();
  }
}

}  // namespace Arbelt::DaRevadi::Models
