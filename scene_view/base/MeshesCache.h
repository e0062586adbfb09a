#pragma once
// Meshes drawn by editor cameras at the places of transforms, batched per mesh, plus explicit matrix batches.
// Adding or removing changes nothing drawn until the next Refresh(false, ...); Refresh(true, ...) only brings the
// matrices of the existing batches up to date. Every refresh raises Refreshing, which re-records the cameras.
// The component is enabled exactly when the mode is not Manual, so only then does it check transforms per frame.

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "scene_view/base/IMeshesCache.h"

namespace Arbelt::QvCommon {

class MeshesCache : public VornEngine::ScriptBehaviour, public IMeshesCache {
 public:
  // A batch of one mesh at the current places of a list of transforms.
  class RenderTransformedMeshesBatch : public RenderMeshesBatch {
   public:
    RenderTransformedMeshesBatch(VornEngine::Mesh* mesh, VornEngine::Material* material);
    std::vector<VornEngine::Ref<VornEngine::Transform>> Transforms;
    // Drops dead transforms, then one matrix per transform, its local-to-world matrix.
    void Refresh() override;
  };

  // The last seen pose of one cached transform.
  struct PRS {
    VornEngine::Vector3 Position;
    VornEngine::Quaternion Rotation;
    VornEngine::Vector3 LocalScale;
  };

  MeshesCache() = default;
  // Caches are built at run time and never copied with their object.
  MeshesCache& operator=(const MeshesCache&) = delete;

  // ---- IMeshesCache ----
  VornEngine::Event<>& Refreshing() override { return m_refreshing; }
  CacheRefreshMode RefreshMode() const override { return m_refreshMode; }
  void SetRefreshMode(CacheRefreshMode mode) override;
  bool IsEmpty() const override { return m_batches.empty(); }
  const std::vector<std::shared_ptr<RenderMeshesBatch>>& Batches() const override { return m_batches; }
  // A mesh that already has an explicit batch throws ArgumentException and leaves the cache as it was.
  void AddBatch(VornEngine::Mesh* mesh, VornEngine::Material* material,
                std::vector<VornEngine::Matrix4x4> matrices) override;
  void RemoveBatch(VornEngine::Mesh* mesh) override;
  void Add(VornEngine::Mesh* mesh, VornEngine::Transform* transform) override;
  void SetMaterial(VornEngine::Mesh* mesh, VornEngine::Material* material) override;
  void Remove(VornEngine::Mesh* mesh, VornEngine::Transform* transform) override;
  // Unless batchesOnly, rebuilds the batches (one per mesh, split every maxBatchSize transforms, then the explicit
  // ones); then refreshes every batch and raises Refreshing.
  void Refresh(bool batchesOnly, int maxBatchSize) override;
  // Forgets the meshes and the drawn batches; explicit batches and the tracked poses stay.
  void Clear() override;
  void Destroy() override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct MeshData {
    VornEngine::Ref<VornEngine::Mesh> mesh;
    VornEngine::Ref<VornEngine::Material> material;
    std::vector<VornEngine::Ref<VornEngine::Transform>> transforms;
  };
  struct ExplicitBatch {
    VornEngine::Ref<VornEngine::Mesh> mesh;
    std::shared_ptr<RenderMeshesBatch> batch;
  };

  // ---- Helpers ----
  MeshData* FindData(VornEngine::Mesh* mesh);
  // Stores the pose of the first transform that moved; false when none did.
  bool StoreFirstChangedPose();

  VornEngine::Event<> m_refreshing;
  CacheRefreshMode m_refreshMode = CacheRefreshMode::Manual;
  std::vector<std::shared_ptr<RenderMeshesBatch>> m_batches;
  std::vector<VornEngine::Ref<VornEngine::Transform>> m_transforms;
  std::vector<PRS> m_prs;  // parallel to m_transforms
  // In insertion order, which is the order batches are built in.
  std::vector<MeshData> m_meshToData;
  std::vector<ExplicitBatch> m_meshToBatch;
};

}  // namespace Arbelt::QvCommon
