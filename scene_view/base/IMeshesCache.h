#pragma once
// Meshes to be drawn by editor cameras: meshes at transforms, batched per mesh, and explicit matrix batches.

#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Matrix4x4.h"
#include "scene_view/base/CacheRefreshMode.h"
#include "scene_view/base/RenderMeshesBatch.h"

namespace VornEngine {
class Material;
class Mesh;
class Transform;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class IMeshesCache {
 public:
  virtual ~IMeshesCache() = default;

  // Raised after every refresh.
  virtual VornEngine::Event<>& Refreshing() = 0;
  virtual CacheRefreshMode RefreshMode() const = 0;
  virtual void SetRefreshMode(CacheRefreshMode mode) = 0;
  virtual bool IsEmpty() const = 0;
  // In drawing order.
  virtual const std::vector<std::shared_ptr<RenderMeshesBatch>>& Batches() const = 0;
  virtual void AddBatch(VornEngine::Mesh* mesh, VornEngine::Material* material,
                        std::vector<VornEngine::Matrix4x4> matrices) = 0;
  virtual void RemoveBatch(VornEngine::Mesh* mesh) = 0;
  virtual void Add(VornEngine::Mesh* mesh, VornEngine::Transform* transform) = 0;
  virtual void SetMaterial(VornEngine::Mesh* mesh, VornEngine::Material* material) = 0;
  virtual void Remove(VornEngine::Mesh* mesh, VornEngine::Transform* transform) = 0;
  virtual void Refresh(bool batchesOnly, int maxBatchSize) = 0;
  virtual void Clear() = 0;
  virtual void Destroy() = 0;
};

}  // namespace Arbelt::QvCommon
