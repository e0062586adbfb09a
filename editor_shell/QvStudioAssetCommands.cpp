// The asset commands of the editor runtime: saving and deleting assets and renewing their previews, with the
// previews of the assets that depend on them.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/QvStudio.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "project_store/ProjectItem.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Arbelt::QvCommon {

namespace {

// The thumbnail the store keeps for an object; none without a preview maker or an object.
QvSL::PreviewBytes PreviewOf(IResourcePreviewUtility* previews, VornEngine::Object* object) {
  if (!previews || !object) return std::nullopt;
  const std::vector<std::byte> data = previews->CreatePreviewData(object, true);
  std::vector<std::uint8_t> bytes(data.size());
  std::transform(data.begin(), data.end(), bytes.begin(), [](std::byte b) { return std::to_integer<std::uint8_t>(b); });
  return bytes;
}

}  // namespace

QvSL::IProjectAsync& QvStudio::RequireProject() const {
  if (!m_project) throw VornEngine::InvalidOperationException("Project is not initialized");
  return *m_project.Get();
}

VornEngine::Task<QvSL::ProjectItems> QvStudio::SaveAssetsAsync(std::vector<VornEngine::Object*> assets) {
  InterfaceRef<QvSL::IProjectAsync> project(&RequireProject());
  QvSL::ProjectItems items;
  QvSL::VornObjects known;
  for (VornEngine::Object* asset : assets) {
    if (auto item = project->Utils().ToProjectItem(asset)) {
      items.push_back(std::move(item));
      known.emplace_back(asset);
    }
  }
  if (items.empty()) co_return items;

  co_await project->SaveAsync(items, known, false, {});
  IResourcePreviewUtility* previews = IOC::Resolve<IResourcePreviewUtility>();
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->SetPreview(PreviewOf(previews, known[i].Get()));
  co_await project->SavePreviewsAsync(items, {});
  co_await UpdateDependentPreviewsAsync(project, items);
  co_return items;
}

VornEngine::Task<QvSL::ProjectItems> QvStudio::DeleteAssetsAsync(QvSL::ProjectItems projectItems) {
  InterfaceRef<QvSL::IProjectAsync> project(&RequireProject());
  QvSL::ProjectItems assetItems;
  QvSL::ProjectItems folders;
  for (const auto& item : projectItems) {
    if (!item) continue;
    QvSL::ProjectItems& into = item->IsFolder() ? folders : assetItems;
    if (std::find(into.begin(), into.end(), item) == into.end()) into.push_back(item);
  }

  // The undo history must not keep objects the store is about to destroy.
  IRuntimeUndo* undo = Undo();
  const Reflection::TypeInfo& objectType = Reflection::TypeOf<VornEngine::Object>();
  for (const auto& item : assetItems) {
    Reflection::Value boxed = project->Utils().FromProjectItem(item, objectType);
    VornEngine::Object* object = boxed.EngineObject();
    if (!object || !undo) continue;
    if (auto* sceneObject = dynamic_cast<VornEngine::SceneObject*>(object)) {
      for (VornEngine::Component* component : sceneObject->GetComponentsInChildren<VornEngine::Component>(true)) {
        undo->Erase(component, nullptr);
        if (dynamic_cast<VornEngine::Transform*>(component)) undo->Erase(component->SceneObject(), nullptr);
      }
    } else {
      undo->Erase(object, nullptr);
    }
  }

  QvSL::ProjectItems toDelete = assetItems;
  toDelete.insert(toDelete.end(), folders.begin(), folders.end());
  co_await project->DeleteAsync(toDelete, {});
  co_await VornEngine::Dispatcher::Yield();
  if (!assetItems.empty()) co_await UpdateDependentPreviewsAsync(project, assetItems);
  co_return projectItems;
}

VornEngine::Task<std::shared_ptr<QvSL::ProjectItem>> QvStudio::UpdatePreviewAsync(VornEngine::Object* object) {
  InterfaceRef<QvSL::IProjectAsync> project(&RequireProject());
  VornEngine::Ref<VornEngine::Object> target(object);
  LockReleaser lock = co_await project->LockAsync({});
  if (!project) co_return nullptr;
  std::shared_ptr<QvSL::ProjectItem> item = project->Utils().ToProjectItem(target.Get());
  if (item) item->SetPreview(PreviewOf(IOC::Resolve<IResourcePreviewUtility>(), target.Get()));
  co_return item;
}

VornEngine::Task<> QvStudio::UpdateDependentPreviewsAsync(InterfaceRef<QvSL::IProjectAsync> project,
                                                         QvSL::ProjectItems items) {
  if (!project) co_return;
  QvSL::ProjectItems dependents = project->Utils().GetProjectItemsDependentOn(std::move(items));
  std::erase_if(dependents, [&](const auto& item) { return !item || project->Utils().IsScene(item); });
  if (dependents.empty()) co_return;

  QvSL::VornObjects loaded = co_await project->LoadAsync(dependents, {});
  if (!project) co_return;
  IResourcePreviewUtility* previews = IOC::Resolve<IResourcePreviewUtility>();
  for (std::size_t i = 0; i < dependents.size(); ++i) {
    VornEngine::Object* object = i < loaded.size() ? loaded[i].Get() : nullptr;
    dependents[i]->SetPreview(PreviewOf(previews, object));
  }
  co_await project->SavePreviewsAsync(dependents, {});
}

}  // namespace Arbelt::QvCommon
