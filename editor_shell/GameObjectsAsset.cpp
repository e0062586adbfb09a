#include "editor_shell/GameObjectsAsset.h"

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/ILocalizationExt.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "project_store/base/QvSLIgnore.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::DaRevadi {

namespace {

using VornEngine::SceneObject;

// The first canvas of the scene the store saves with it and no one hid.
VornEngine::UI::Canvas* SceneCanvas() {
  for (VornEngine::UI::Canvas* canvas : VornEngine::FindAll<VornEngine::UI::Canvas>()) {
    if (canvas->SceneObject()->GetComponentInParent<QvSL::QvSLIgnore>(true)) continue;
    if (canvas->HideFlags() != VornEngine::HideFlags::None) continue;
    return canvas;
  }
  return nullptr;
}

// Outside the standard pipeline the standard shader draws nothing: its materials take the pipeline's default.
void ReplaceStandardMaterials(SceneObject* object) {
  VornEngine::Material* replacement = QvCommon::RenderPipelineInfo::DefaultMaterial();
  for (VornEngine::Renderer* renderer : object->GetComponentsInChildren<VornEngine::Renderer>(true)) {
    std::vector<VornEngine::Material*> materials = renderer->SharedMaterials();
    for (VornEngine::Material*& material : materials) {
      if (material && material->Shader() && material->Shader()->Name() == "Standard") material = replacement;
    }
    renderer->SetSharedMaterials(materials);
  }
}

}  // namespace

std::vector<std::string> GameObjectsAsset::MenuPath() const {
  std::vector<std::string> paths;
  paths.reserve(m_prefabs.size());
  for (const Prefab& prefab : m_prefabs) paths.push_back(prefab.MenuPath);
  return paths;
}

void GameObjectsAsset::Register(SceneObject* prefab, const std::string& path) {
  m_prefabs.push_back({VornEngine::Ref<SceneObject>(prefab), nullptr, path});
  if (m_menuPathToPrefab && !AddToMap({VornEngine::Ref<SceneObject>(prefab), nullptr}, path))
    VornEngine::Debug::LogWarning("path " + path + " already registered");
}

void GameObjectsAsset::Register(Factory factory, const std::string& path) {
  m_prefabs.push_back({nullptr, factory, path});
  if (m_menuPathToPrefab && !AddToMap({nullptr, std::move(factory)}, path))
    VornEngine::Debug::LogWarning("path " + path + " already registered");
}

bool GameObjectsAsset::AddToMap(Entry entry, const std::string& path) {
  return m_menuPathToPrefab->try_emplace(path, std::move(entry)).second;
}

std::map<std::string, GameObjectsAsset::Entry>& GameObjectsAsset::MenuPathToPrefab() {
  if (!m_menuPathToPrefab) {
    m_menuPathToPrefab.emplace();
    for (const Prefab& prefab : m_prefabs) {
      if (!AddToMap({prefab.GameObject, prefab.Func}, prefab.MenuPath))
        VornEngine::Debug::LogWarning("Duplicated prefab.MenuPath " + prefab.MenuPath);
    }
  }
  return *m_menuPathToPrefab;
}

SceneObject* GameObjectsAsset::Instantiate(const std::string& path) {
  auto& map = MenuPathToPrefab();
  const auto found = map.find(path);
  if (found == map.end()) {
    VornEngine::Debug::LogWarning("GameObjectsAsset: no object is registered under " + path);
    return nullptr;
  }
  SceneObject* prefab = found->second.first.Get();
  const Factory& factory = found->second.second;
  if (!prefab && !factory) return nullptr;

  if (prefab && prefab->GetComponent<VornEngine::UI::RectTransform>()) {
    VornEngine::UI::Canvas* canvas = SceneCanvas();
    if (canvas && !prefab->GetComponent<VornEngine::UI::Canvas>())
      return Object::Instantiate(prefab, canvas->Transform(), false);
  }
  SceneObject* object = prefab ? Object::Instantiate(prefab) : factory(nullptr);
  if (!object) return nullptr;
  if (QvCommon::RenderPipelineInfo::Type() != QvCommon::RPType::Standard) ReplaceStandardMaterials(object);

  const std::size_t slash = path.rfind('/');
  const std::string id = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string name = QvCommon::ILocalizationExt::GetString(QvCommon::IOC::Resolve<QvCommon::ILocalization>(), id,
                                                           object->Name());
  if (auto* exposed = object->GetComponent<QvCommon::ExposeToEditor>()) {
    exposed->SetName(std::move(name));
  } else {
    object->SetName(std::move(name));
  }
  return object;
}

}  // namespace Arbelt::DaRevadi
