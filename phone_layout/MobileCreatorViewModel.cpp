/*
 * Builds the tree of things that can be created and makes the chosen one in the scene. InitCache
 * joins the menu paths of the known objects with the project's templates into m_cache, which
 * GetChildren serves as a tree or, under a filter, as a flat list. OnEnable also captures the ray
 * and plane of the tap that opened the creator. OnCreateGameObject instantiates a known object at
 * once or loads a template asynchronously, and both ways end in Place, which reports the creation.
 */
#include "phone_layout/MobileCreatorViewModel.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "core/IOC.h"
#include "core/Pointer.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/GameObjectsAsset.h"
#include "platform/graphics/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/IProjectAsyncExtensions.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;
using GameObject = VornEngine::SceneObject;

namespace {

// Prefix of template paths; OnCreateGameObject uses it to tell them from menu paths.
constexpr const char* kAssets = "/Assets";

// Yields at least one segment, so back() on the result is valid: "3D/Cube" gives "3D" and "Cube",
// and an empty path gives one empty segment.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
    segments.push_back(path.substr(start, slash - start));
  segments.push_back(path.substr(start));
  return segments;
}

}  // namespace

// ---- Filter ----

bool MobileCreatorViewModel::HasChildren(const Item& item) {
  // Under a filter the list is flat, so no row may offer to expand.
  return IsFilterTextEmpty() && item && item->HasChildren();
}

// Parent before children, depth first.
void MobileCreatorViewModel::CollectMatches(const Item& node, std::vector<Item>& result) const {
  // Children are visited whether or not their parent matches, so a match inside a folder that does
  // not match is still found.
  if (MatchesFilter(node->DisplayName())) result.push_back(node);
  for (const Item& child : node->Children()) CollectMatches(child, result);
}

std::optional<std::vector<MobileCreatorViewModel::Item>> MobileCreatorViewModel::GetChildren(const Item& item) {
  // A null item stands for the level above the roots.
  if (IsFilterTextEmpty()) return item ? item->Children() : m_cache;
  // Flat: the same list whatever node is asked for, and nothing expands.
  std::vector<Item> result;
  for (const Item& root : m_cache) CollectMatches(root, result);
  return result;
}

// ---- Tree ----

std::string MobileCreatorViewModel::Localized(const std::string& id) const {
  QvCommon::ILocalization* localization = Localization();
  std::optional<std::string> text = localization ? localization->GetString(id) : std::nullopt;
  // An id without a translation is shown as it is, which also suits names given by users.
  return text ? *text : id;
}

// Without the asset it returns before touching m_cache, so an earlier tree survives.
void MobileCreatorViewModel::InitCache() {
  QvCommon::ISettingsComponent* settings = m_settings.Get();
  GameObjectsAsset* known = settings ? settings->KnownGameObjects() : nullptr;
  if (!known) {
    VornEngine::Debug::LogWarning("m_settings.KnownGameObjects == null || m_settings.KnownGameObjects.MenuPath == null");
    return;
  }
  std::map<std::string, Item> nodes;
  // The map sorts by path; this list keeps the order of first appearance, which the roots then
  // follow.
  std::vector<Item> order;
  const auto nodeFor = [&](const std::string& path, const std::string& name) {
    // Indexing inserts an empty entry for a new path, so each path gets one node, however many
    // menu paths run through it.
    Item& node = nodes[path];
    if (!node) {
      node = std::make_shared<CreatorItemViewModel>(path, Localized(name));
      order.push_back(node);
    }
    return node;
  };
  for (const std::string& path : known->MenuPath()) {
    const std::vector<std::string> segments = Split(path);
    Item current = nodeFor(path, segments.back());
    std::string parentPath = path;
    for (std::size_t k = segments.size() - 1; k >= 1; --k) {
      // Cuts the last segment and its slash: "3D/Basic/Cube" has 13 characters, less 4 and 1
      // leaves "3D/Basic", and the next round leaves "3D".
      parentPath.resize(parentPath.size() - segments[k].size() - 1);
      Item parent = nodeFor(parentPath, segments[k - 1]);
      CreatorItemViewModel::Adopt(parent, current);
      current = std::move(parent);
    }
  }
  // Must come before the roots are picked, because it adds nodes and gives them parents.
  AddTemplates(nodes, order);
  m_cache.clear();
  for (const Item& node : order)
    if (!node->Parent()) m_cache.push_back(node);
}

// Adds a row for each scene object asset and links it upwards through its folders. Without a
// loaded project the tree holds the known objects only.
void MobileCreatorViewModel::AddTemplates(std::map<std::string, Item>& nodes, std::vector<Item>& order) {
  QvSL::IProjectAsync* project = m_project.Get();
  const std::shared_ptr<QvSL::ProjectItem> root = project ? project->State().RootFolder() : nullptr;
  if (!root) return;
  const Reflection::TypeInfo* sceneObject = &Reflection::TypeOf<GameObject>();
  for (const std::shared_ptr<QvSL::ProjectItem>& asset : root->Flatten(true, false)) {
    if (project->Utils().ToType(asset) != sceneObject) continue;
    // Templates stay out of the map: two of one name in different folders are different rows.
    Item current = std::make_shared<CreatorItemViewModel>(std::string(kAssets) + "/" + asset->RelativePath(false),
                                                          Localized(asset->Name().value_or("")));
    for (std::shared_ptr<QvSL::ProjectItem> folder = asset->Parent.lock(); folder; folder = folder->Parent.lock()) {
      // Folders do go into the map, so templates in one folder share its row.
      const std::string key = folder->ToString();
      Item& node = nodes[key];
      if (!node) {
        node = std::make_shared<CreatorItemViewModel>(key, Localized(folder->Name().value_or("")));
        order.push_back(node);
      }
      CreatorItemViewModel::Adopt(node, current);
      current = node;
      // The root folder gets a row of its own before the climb stops, so templates hang below it.
      if (folder == root) break;
    }
  }
}

// ---- Life ----

void MobileCreatorViewModel::OnEnable() {
  MobileFilteredViewModel::OnEnable();
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(IOC::Resolve<QvSL::IProjectAsync>());
  m_settings = QvCommon::InterfaceRef<QvCommon::ISettingsComponent>(IOC::Resolve<QvCommon::ISettingsComponent>());
  if (QvCommon::ISettingsComponent* settings = m_settings.Get()) {
    m_knownGameObjectsChanged = settings->KnownGameObjectsChanged().Subscribe(
        [this](QvCommon::ISettingsComponent*, GameObjectsAsset*, GameObjectsAsset*) {
          // The tree is rebuilt first, since the binding reads its rows from m_cache.
          InitCache();
          BindData();
        });
  }
  m_placement = QvCommon::InterfaceRef<Models::IPlacementModel>(IOC::Resolve<Models::IPlacementModel>());
  // Needs the settings and the project resolved above, as it reads both.
  InitCache();
  // The tap that opened the creator is the last pointer event of the active scene window.
  QvCommon::IQvStudio* editor = Editor();
  QvCommon::RuntimeWindow* window = editor ? editor->ActiveWindow() : nullptr;
  // When the active window is not a scene, any open scene window stands in; without one the ray
  // and plane keep their earlier values.
  if (!window || window->WindowType() != QvCommon::RuntimeWindowType::Scene)
    window = editor ? editor->GetWindow(QvCommon::RuntimeWindowType::Scene) : nullptr;
  if (!window) return;
  // Taken now because choosing a row moves the pointer away from the tapped place.
  if (QvCommon::Pointer* pointer = window->Pointer()) m_ray = pointer->Ray();
  VornEngine::Camera* camera = window->Camera();
  // The placement model asks the active window for its selection, and the creator's own window may be the active
  // one by now: without a plane the object still goes under the tap or to the pivot.
  if (Models::IPlacementModel* placement = m_placement.Get(); placement && camera) {
    try {
      m_dragPlane = placement->GetDragPlane(camera->Transform());
    } catch (const VornEngine::InvalidOperationException&) {
      m_dragPlane = VornEngine::Plane();
    }
  }
}

void MobileCreatorViewModel::OnDisable() {
  // A template still loading belongs to a tap the creator no longer stands for.
  EndLoad();
  m_knownGameObjectsChanged.Reset();
  m_settings = nullptr;
  m_placement = nullptr;
  m_project = nullptr;
}

void MobileCreatorViewModel::OnUpdate() {
  // m_busy is set only while a template loads, so at other times this costs one test.
  if (!m_busy || VornEngine::Time::RealSinceStart() - m_loadStarted < kLoadTimeout) return;
  VornEngine::Debug::LogWarning("The object template did not load in time; nothing was created.");
  EndLoad();
}

// ---- Creation ----

void MobileCreatorViewModel::OnCreateGameObject() {
  const Item item = SelectedItem();
  // Folders cannot be created, and a second choice is ignored while a template is loading.
  if (!item || item->HasChildren() || m_busy) return;
  const std::string& path = item->Path();
  if (path.starts_with(kAssets)) {
    static_cast<void>(CreateFromTemplate(path));
    return;
  }
  QvCommon::ISettingsComponent* settings = m_settings.Get();
  GameObjectsAsset* known = settings ? settings->KnownGameObjects() : nullptr;
  // If nothing could be instantiated, IsObjectCreated stays false and the creator remains open for
  // another choice.
  if (GameObject* object = known ? known->Instantiate(path) : nullptr) Place(object);
}

// The path is taken by value: the coroutine outlives the call, and the item it came from may be
// gone after the wait.
VornEngine::Task<> MobileCreatorViewModel::CreateFromTemplate(std::string path) {
  QvSL::IProjectAsync* project = m_project.Get();
  if (!project) co_return;
  // Tested after the wait, before any member is read, because this object may have been destroyed
  // in the meantime.
  const VornEngine::Ref<VornEngine::Object> self(this);
  m_busy = std::make_unique<BusyScope>(Editor());
  m_loadStarted = VornEngine::Time::RealSinceStart();
  // Remembers which load this is, to be compared with the current one after the wait.
  const int load = m_load;
  VornEngine::Task<VornEngine::Ref<VornEngine::Object>> task;
  // A load that throws at once becomes a failed task, so both kinds of failure are logged in one
  // place below.
  try {
    // "/Assets/Models/Chair" names "Models/Chair" below the root.
    task = QvSL::IProjectAsyncExtensions::LoadAsync(*project, path.substr(std::string(kAssets).size() + 1),
                                                    &Reflection::TypeOf<GameObject>());
  } catch (...) {
    task = VornEngine::Task<VornEngine::Ref<VornEngine::Object>>::FromException(std::current_exception());
  }
  co_await task.WhenCompleted();
  // Given up, or the creator went away: the tap this load stood for is stale, so nothing is made of it.
  if (!self || load != m_load) co_return;
  // Comes before the result is looked at, so a failed load or one of another type ends the same
  // way.
  EndLoad();
  if (!task.IsCompletedSuccessfully()) {
    if (std::exception_ptr error = task.Exception()) VornEngine::Debug::LogException(error);
    co_return;
  }
  auto* prefab = dynamic_cast<GameObject*>(task.Result().Get());
  if (!prefab) co_return;
  GameObject* copy = VornEngine::Object::Instantiate(prefab);
  // The copy takes the template's own name in place of the one it got on instantiation.
  copy->SetName(prefab->Name());
  Place(copy);
}

void MobileCreatorViewModel::Place(GameObject* object) {
  if (Models::IPlacementModel* placement = m_placement.Get()) {
    VornEngine::Vector3 point;
    // Tries what the ray hits first, then its crossing with the drag plane. If neither gives a
    // point, the overload without one is used.
    if (placement->GetHitPoint(m_ray, point) || placement->GetPointOnDragPlane(m_dragPlane, m_ray, point))
      placement->AddGameObjectToScene(object, point, true);
    else
      placement->AddGameObjectToScene(object, true);
  }
  SetIsObjectCreated(true);
}

void MobileCreatorViewModel::SetIsObjectCreated(bool value) {
  // Repeated creations raise the property change once.
  if (m_isObjectCreated == value) return;
  m_isObjectCreated = value;
  RaisePropertyChanged("IsObjectCreated");
}

}  // namespace Arbelt::DaRevadi
