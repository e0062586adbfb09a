/*
 * Puts editor cameras on the scene objects of rendering cameras and tracks them in two places:
 * those drawing a shared cache in that cache's Data entry, those asked for by camera event in
 * m_cameras. Registering a camera and creating a shared cache mirror each other: each walks what
 * the other has stored and calls Bind, so a camera and a cache get paired whichever came first.
 * Teardown runs by camera in UnregisterCamera, or by cache through DestroyData.
 */
#include "scene_view/QvEGraphics.h"

#include <algorithm>

#include "core/IOC.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

using VornEngine::Camera;
using VornEngine::CameraEvent;

namespace {

// Deactivates the object for the lifetime of the guard, so components added meanwhile run their creation step
// only when it is restored, after they were set up.
class InactiveScope {
 public:
  // Stores the object's own active flag, so an object that was already off stays off afterwards.
  // Guards can therefore nest: the inner one records false and leaves the switching on to the
  // outer one.
  explicit InactiveScope(VornEngine::SceneObject& object) : m_object(&object), m_wasActive(object.ActiveSelf()) {
    m_object->SetActive(false);
  }
  ~InactiveScope() {
    if (m_object) m_object->SetActive(m_wasActive);
  }
  InactiveScope(const InactiveScope&) = delete;
  InactiveScope& operator=(const InactiveScope&) = delete;

 private:
  VornEngine::Ref<VornEngine::SceneObject> m_object;
  bool m_wasActive;
};

}  // namespace

// ---- Lifecycle ----

void QvEGraphics::OnCreate() { IOC::RegisterFallback<IQvEGraphics>(this); }

void QvEGraphics::OnDestroy() { IOC::UnregisterFallback<IQvEGraphics>(this); }

// ---- Registry ----

void QvEGraphics::RegisterCamera(Camera* camera) {
  if (!camera) return;
  for (Data& data : m_meshesCache) Bind(*camera, data, static_cast<MeshesCache*>(data.CacheComponent.Get()), nullptr);
  for (Data& data : m_renderersCache)
    Bind(*camera, data, nullptr, static_cast<RenderersCache*>(data.CacheComponent.Get()));
  // For a camera already in the map this changes nothing, so editor cameras handed out earlier by
  // GetOrCreateCamera survive a second registration.
  m_cameras.try_emplace(CameraKey(camera));
}

void QvEGraphics::UnregisterCamera(Camera* camera) {
  if (!camera) return;
  // Shared-cache bindings are removed before the registry is consulted, so they go even if the
  // camera has no entry in m_cameras.
  for (Data& data : m_meshesCache) UnbindFrom(*camera, data);
  for (Data& data : m_renderersCache) UnbindFrom(*camera, data);
  auto it = m_cameras.find(CameraKey(camera));
  if (it == m_cameras.end()) return;
  for (auto& [cameraEvent, qveCamera] : it->second)
    if (qveCamera) qveCamera->Destroy();
  m_cameras.erase(it);
}

IQvECamera* QvEGraphics::GetOrCreateCamera(Camera* camera, CameraEvent cameraEvent) {
  auto it = m_cameras.find(CameraKey(camera));
  if (!camera || it == m_cameras.end()) return nullptr;
  // Indexing inserts an empty reference for an event not asked for before. The test below then
  // covers both that case and an editor camera that has since been destroyed, and stores the
  // replacement in the same slot.
  VornEngine::Ref<QvECamera>& entry = it->second[cameraEvent];
  if (!entry) entry = static_cast<QvECamera*>(CreateCamera(camera, cameraEvent, true, true));
  return entry.Get();
}

// The result is not recorded here; only GetOrCreateCamera puts it in m_cameras, where
// UnregisterCamera will find it. The guard ends on return, after event and caches are set.
IQvECamera* QvEGraphics::CreateCamera(Camera* camera, CameraEvent cameraEvent, bool createMeshesCache,
                                      bool createRenderersCache) {
  if (!camera) return nullptr;
  InactiveScope inactive(*camera->SceneObject());
  auto* qveCamera = camera->SceneObject()->AddComponent<QvECamera>();
  qveCamera->SetEvent(cameraEvent);
  if (createMeshesCache) qveCamera->CreateMeshesCache();
  if (createRenderersCache) qveCamera->CreateRenderersCache();
  return qveCamera;
}

// ---- Shared caches ----

IMeshesCache* QvEGraphics::CreateSharedMeshesCache(CameraEvent cameraEvent) {
  auto* cache = SceneObject()->AddComponent<MeshesCache>();
  cache->SetRefreshMode(CacheRefreshMode::Manual);
  // The reference stays valid through the loop because Bind grows data.QvECameras, not the list
  // that holds data.
  Data& data = m_meshesCache.emplace_back(Data{cache, {}, cameraEvent});
  for (auto& [camera, events] : m_cameras)
    if (camera) Bind(*camera, data, cache, nullptr);
  return cache;
}

IRenderersCache* QvEGraphics::CreateSharedRenderersCache(CameraEvent cameraEvent) {
  auto* cache = SceneObject()->AddComponent<RenderersCache>();
  Data& data = m_renderersCache.emplace_back(Data{cache, {}, cameraEvent});
  for (auto& [camera, events] : m_cameras)
    if (camera) Bind(*camera, data, nullptr, cache);
  return cache;
}

void QvEGraphics::DestroySharedMeshesCache(IMeshesCache* cache) {
  // Entries store the engine component, so the interface pointer is cast across to it. A null or
  // unrelated cache becomes null or an unknown pointer, and Find returns end().
  auto it = Find(m_meshesCache, dynamic_cast<VornEngine::Component*>(cache));
  if (it == m_meshesCache.end()) return;
  DestroyData(*it);
  m_meshesCache.erase(it);
}

void QvEGraphics::DestroySharedRenderersCache(IRenderersCache* cache) {
  auto it = Find(m_renderersCache, dynamic_cast<VornEngine::Component*>(cache));
  if (it == m_renderersCache.end()) return;
  DestroyData(*it);
  m_renderersCache.erase(it);
}

// ---- Helpers ----

void QvEGraphics::Bind(Camera& camera, Data& data, MeshesCache* meshes, RenderersCache* renderers) {
  InactiveScope inactive(*camera.SceneObject());
  auto* qveCamera = camera.SceneObject()->AddComponent<QvECamera>();
  qveCamera->SetEvent(data.Event);
  if (meshes) qveCamera->SetMeshesCache(meshes);
  if (renderers) qveCamera->SetRenderersCache(renderers);
  data.QvECameras.emplace_back(qveCamera);
}

void QvEGraphics::UnbindFrom(Camera& camera, Data& data) {
  // Walks backwards because erasing shifts the later elements down. With three entries, erasing
  // index 1 moves the old index 2 into its place, already checked, and the walk goes on at 0. The
  // test comes before the decrement, so an empty list ends at once despite the unsigned index.
  for (auto i = data.QvECameras.size(); i-- > 0;) {
    VornEngine::Ref<QvECamera>& qveCamera = data.QvECameras[i];
    if (qveCamera && qveCamera->SceneObject() == camera.SceneObject()) {
      qveCamera->Destroy();
      data.QvECameras.erase(data.QvECameras.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

// Destroys the cache and the editor cameras drawing it but leaves the entry in its list; the
// caller erases it next.
void QvEGraphics::DestroyData(Data& data) {
  if (data.CacheComponent) VornEngine::Object::Destroy(data.CacheComponent.Get());
  for (VornEngine::Ref<QvECamera>& qveCamera : data.QvECameras)
    if (qveCamera) qveCamera->Destroy();
}

std::vector<QvEGraphics::Data>::iterator QvEGraphics::Find(std::vector<Data>& list,
                                                           const VornEngine::Component* cache) {
  // The null test keeps a null argument from matching an entry whose own component reference has
  // become empty.
  return std::find_if(list.begin(), list.end(),
                      [cache](const Data& data) { return cache && data.CacheComponent.Get() == cache; });
}

}  // namespace Arbelt::QvCommon
