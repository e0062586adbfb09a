/*
 * Records mesh and renderer draws into a command buffer attached to a camera at a chosen event.
 * OnCreate finds the camera, attaches a buffer unless an override is set, records once and then
 * subscribes; from there each refresh event of a cache leads to RefreshCommandBuffer, which
 * records the caches' current contents. Changing the event or the override swaps buffers without
 * recording, so a refresh has to follow before the new buffer shows anything.
 */
#include "scene_view/base/QvECamera.h"

#include "platform/engine/Color.h"

namespace Arbelt::QvCommon {

using VornEngine::CameraEvent;

namespace {

constexpr const char* kCommandBufferName = "QvECameraCommandBuffer";

// After image effects the scene's depth would hide editor graphics, so recording starts with a depth-only clear.
bool ClearsDepthFirst(CameraEvent cameraEvent) {
  return cameraEvent == CameraEvent::AfterImageEffects || cameraEvent == CameraEvent::AfterImageEffectsOpaque;
}

void RecordMeshes(VornEngine::CommandBuffer& buffer, const IMeshesCache& cache) {
  for (const std::shared_ptr<RenderMeshesBatch>& batch : cache.Batches()) {
    VornEngine::Mesh* mesh = batch->Mesh.Get();
    VornEngine::Material* material = batch->Material.Get();
    // The references may have died since the batch was built, or the mesh was never given a
    // material.
    if (!mesh || !material) continue;
    const int submeshes = mesh->SubMeshCount();
    // For 100 matrices and 2 submeshes, instancing records 2 calls and the other path 200.
    if (material->EnableInstancing()) {
      for (int submesh = 0; submesh < submeshes; ++submesh)
        buffer.DrawMeshInstanced(mesh, submesh, material, -1, batch->Matrices());
    } else {
      for (const VornEngine::Matrix4x4& matrix : batch->Matrices())
        for (int submesh = 0; submesh < submeshes; ++submesh) buffer.DrawMesh(mesh, matrix, material, submesh, -1);
    }
  }
}

// An empty slot draws nothing unless the override fills it.
void RecordRenderers(VornEngine::CommandBuffer& buffer, const IRenderersCache& cache) {
  VornEngine::Material* materialOverride = cache.MaterialOverride();
  for (const VornEngine::Ref<VornEngine::Renderer>& renderer : cache.Renderers()) {
    if (!renderer) continue;
    const std::vector<VornEngine::Material*> materials = renderer->SharedMaterials();
    for (int i = 0; i < static_cast<int>(materials.size()); ++i) {
      // The override replaces the material of each slot but not the slot count, so a renderer with
      // three slots is still drawn three times.
      VornEngine::Material* material = materialOverride ? materialOverride : materials[i];
      if (material) buffer.DrawRenderer(renderer.Get(), material, i, -1);
    }
  }
}

}  // namespace

// Being local to the function, the event exists as soon as it is asked for, whatever the order of
// static initialisation.
VornEngine::Event<IQvECamera*>& QvECamera::Created() {
  static VornEngine::Event<IQvECamera*> event;
  return event;
}

VornEngine::Event<IQvECamera*>& QvECamera::Destroyed() {
  static VornEngine::Event<IQvECamera*> event;
  return event;
}

// ---- Lifecycle ----

void QvECamera::OnCreate() {
  m_camera = GetComponent<VornEngine::Camera>();
  if (!m_commandBufferOverride) CreateOwnBuffer();
  RefreshCommandBuffer();
  // SubscribeToCaches returns early until this is set, so cache setters called before creation do
  // not subscribe.
  m_createStepDone = true;
  SubscribeToCaches();
  Created().Raise(this);
}

void QvECamera::OnDestroy() {
  // Connections are dropped first, so nothing the caches raise while going away can start a
  // recording on this component.
  m_renderersCacheConnection = VornEngine::ScopedConnection();
  m_meshesCacheConnection = VornEngine::ScopedConnection();
  if (m_destroyMeshesCache && m_meshesCache) m_meshesCache->Destroy();
  if (m_destroyRenderersCache && m_renderersCache) m_renderersCache->Destroy();
  if (m_camera) DetachOwnBuffer(m_cameraEvent);
  Destroyed().Raise(this);
}

void QvECamera::Destroy() {
  if (m_destroyMeshesCache && m_meshesCache) m_meshesCache->Destroy();
  if (m_destroyRenderersCache && m_renderersCache) m_renderersCache->Destroy();
  VornEngine::Object::Destroy(this);
}

// ---- Buffer ----

std::shared_ptr<VornEngine::CommandBuffer> QvECamera::CommandBuffer() const {
  return m_commandBufferOverride ? m_commandBufferOverride : m_commandBuffer;
}

void QvECamera::SetCommandBufferOverride(std::shared_ptr<VornEngine::CommandBuffer> commandBuffer) {
  m_commandBufferOverride = std::move(commandBuffer);
  if (m_commandBufferOverride) {
    DetachOwnBuffer(m_cameraEvent);
  } else {
    CreateOwnBuffer();
  }
}

void QvECamera::SetEvent(CameraEvent cameraEvent) {
  const CameraEvent attachedAt = m_cameraEvent;
  m_cameraEvent = cameraEvent;
  // The stored event is used once the own buffer is made again.
  if (m_commandBufferOverride) return;
  // The buffer has to be removed from the event it was attached at, hence the saved value. It must
  // also be gone before the next call, since CreateOwnBuffer does nothing while a buffer exists.
  DetachOwnBuffer(attachedAt);
  CreateOwnBuffer();
}

void QvECamera::CreateOwnBuffer() {
  if (m_commandBuffer || !m_camera) return;
  m_commandBuffer = std::make_shared<VornEngine::CommandBuffer>();
  m_commandBuffer->SetName(kCommandBufferName);
  m_camera->AddCommandBuffer(m_cameraEvent, m_commandBuffer);
}

void QvECamera::DetachOwnBuffer(CameraEvent attachedAt) {
  if (!m_commandBuffer) return;
  if (m_camera) m_camera->RemoveCommandBuffer(attachedAt, m_commandBuffer);
  m_commandBuffer.reset();
}

void QvECamera::RefreshCommandBuffer() {
  if (!m_camera) return;
  std::shared_ptr<VornEngine::CommandBuffer> buffer = m_commandBufferOverride;
  if (!buffer) {
    buffer = m_commandBuffer;
    if (!buffer) return;
    // Without this each refresh would add the same draws again. Only the own buffer is emptied; an
    // override is recorded into as it stands, so clearing it is up to whoever supplied it.
    buffer->Clear();
    if (ClearsDepthFirst(m_cameraEvent)) buffer->ClearRenderTarget(true, false, VornEngine::Color{0, 0, 0, 1});
  }
  if (m_meshesCache) RecordMeshes(*buffer, *m_meshesCache);
  if (m_renderersCache) RecordRenderers(*buffer, *m_renderersCache);
  // Raised last, when the buffer already holds the new draws.
  m_commandBufferRefresh.Raise(this);
}

// ---- Caches ----

void QvECamera::SubscribeToCaches() {
  if (!m_createStepDone) return;
  // Replacing the connections ends the old subscriptions, so a replaced cache no longer triggers
  // recording and a kept one is not subscribed twice. Nothing is recorded here: a new cache is
  // drawn after its next refresh event or a direct RefreshCommandBuffer.
  m_renderersCacheConnection = VornEngine::ScopedConnection();
  m_meshesCacheConnection = VornEngine::ScopedConnection();
  using Handler = VornEngine::Event<>::Handler;
  if (m_renderersCache)
    m_renderersCacheConnection = m_renderersCache->Refreshed().Subscribe(
        Handler::Bind(this, &QvECamera::RefreshCommandBuffer));
  if (m_meshesCache)
    m_meshesCacheConnection =
        m_meshesCache->Refreshing().Subscribe(Handler::Bind(this, &QvECamera::RefreshCommandBuffer));
}

void QvECamera::SetRenderersCache(QvCommon::RenderersCache* cache) {
  // Setting the cache already in use must not destroy it, hence the comparison.
  if (m_destroyRenderersCache && m_renderersCache && m_renderersCache.Get() != cache) m_renderersCache->Destroy();
  m_renderersCache = cache;
  SubscribeToCaches();
}

void QvECamera::SetMeshesCache(QvCommon::MeshesCache* cache) {
  if (m_destroyMeshesCache && m_meshesCache && m_meshesCache.Get() != cache) m_meshesCache->Destroy();
  m_meshesCache = cache;
  SubscribeToCaches();
}

void QvECamera::CreateMeshesCache() {
  if (m_destroyMeshesCache && m_meshesCache) m_meshesCache->Destroy();
  m_meshesCache = SceneObject()->AddComponent<QvCommon::MeshesCache>();
  // Marks the cache as owned, so that replacing it or destroying this component destroys it too.
  m_destroyMeshesCache = true;
  SubscribeToCaches();
}

void QvECamera::CreateRenderersCache() {
  if (m_destroyRenderersCache && m_renderersCache) m_renderersCache->Destroy();
  m_renderersCache = SceneObject()->AddComponent<QvCommon::RenderersCache>();
  m_destroyRenderersCache = true;
  SubscribeToCaches();
}

}  // namespace Arbelt::QvCommon
