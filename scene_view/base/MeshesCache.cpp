/*
 * Keeps lists of which transforms show which mesh and turns them into draw batches. Adding,
 * removing and setting materials only edit those lists; a full Refresh builds m_batches from them,
 * has each batch compute its matrices and raises the event. While the component is enabled,
 * OnUpdate repeats only the matrix part, either each frame or when a stored pose differs from its
 * transform. Poses and tracked transforms match index for index, so the two lists must change
 * together.
 */
#include "scene_view/base/MeshesCache.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Exceptions.h"

namespace Arbelt::QvCommon {

using VornEngine::Ref;
using VornEngine::Vector3;

namespace {

// Handed over by the per-frame check, whose refreshes do not rebuild batches, so the size has no
// effect there.
constexpr int kFrameCheckBatchSize = 128;

template <class T>
void EraseFirst(std::vector<Ref<T>>& list, const T* item) {
  auto it = std::find_if(list.begin(), list.end(), [item](const Ref<T>& r) { return r == item; });
  if (it != list.end()) list.erase(it);
}

// Positions and scales count as equal when less than 1e-5 apart (squared: 1e-10), rotations when
// the quaternions' dot product exceeds 0.999999, roughly 0.16 degrees. A not-a-number component
// makes its comparison false, so such a pose never matches.
bool SamePose(const VornEngine::Transform& transform, const MeshesCache::PRS& prs) {
  const VornEngine::Quaternion r = transform.Rotation();
  const float dot = r.x * prs.Rotation.x + r.y * prs.Rotation.y + r.z * prs.Rotation.z + r.w * prs.Rotation.w;
  return (transform.Position() - prs.Position).SqrMagnitude() < 1e-10f && dot > 0.999999f &&
         (transform.LocalScale() - prs.LocalScale).SqrMagnitude() < 1e-10f;
}

}  // namespace

// ---- Batches ----

MeshesCache::RenderTransformedMeshesBatch::RenderTransformedMeshesBatch(VornEngine::Mesh* mesh,
                                                                        VornEngine::Material* material)
    : RenderMeshesBatch(mesh, material, {}) {}

void MeshesCache::RenderTransformedMeshesBatch::Refresh() {
  // Runs from the back so that an erase does not shift the entries still to be visited.
  for (std::size_t i = Transforms.size(); i-- > 0;)
    if (!Transforms[i]) Transforms.erase(Transforms.begin() + static_cast<std::ptrdiff_t>(i));
  // With an unchanged count the old storage is reused and overwritten.
  if (m_matrices.size() != Transforms.size()) m_matrices = std::vector<VornEngine::Matrix4x4>(Transforms.size());
  for (std::size_t i = 0; i < Transforms.size(); ++i) m_matrices[i] = Transforms[i]->LocalToWorldMatrix();
}

// ---- Lifecycle ----

void MeshesCache::OnCreate() { SetEnabled(m_refreshMode != CacheRefreshMode::Manual); }

void MeshesCache::OnUpdate() {
  if (m_refreshMode == CacheRefreshMode::Always) {
    Refresh(true, kFrameCheckBatchSize);
  } else if (m_refreshMode == CacheRefreshMode::OnTransformChange && StoreFirstChangedPose()) {
    Refresh(true, kFrameCheckBatchSize);
  }
}

// Later movers are picked up in later frames: one refresh updates every matrix anyway.
bool MeshesCache::StoreFirstChangedPose() {
  // After three transforms are added, three checks in a row each store one pose and report a
  // change; the fourth reports none if nothing moved meanwhile.
  for (std::size_t i = 0; i < m_transforms.size(); ++i) {
    VornEngine::Transform* transform = m_transforms[i].Get();
    if (!transform || SamePose(*transform, m_prs[i])) continue;
    m_prs[i] = PRS{transform->Position(), transform->Rotation(), transform->LocalScale()};
    return true;
  }
  return false;
}

// ---- Contents ----

void MeshesCache::SetRefreshMode(CacheRefreshMode mode) {
  m_refreshMode = mode;
  SetEnabled(mode != CacheRefreshMode::Manual);
}

// The result points into the vector, so it holds only until an entry is added or erased.
MeshesCache::MeshData* MeshesCache::FindData(VornEngine::Mesh* mesh) {
  auto it = std::find_if(m_meshToData.begin(), m_meshToData.end(), [mesh](const MeshData& d) { return d.mesh == mesh; });
  return it == m_meshToData.end() ? nullptr : &*it;
}

void MeshesCache::AddBatch(VornEngine::Mesh* mesh, VornEngine::Material* material,
                           std::vector<VornEngine::Matrix4x4> matrices) {
  const bool known = std::any_of(m_meshToBatch.begin(), m_meshToBatch.end(),
                                 [mesh](const ExplicitBatch& b) { return b.mesh == mesh; });
  if (known) throw VornEngine::ArgumentException("An item with the same key has already been added.");
  m_meshToBatch.push_back({mesh, std::make_shared<RenderMeshesBatch>(mesh, material, std::move(matrices))});
}

void MeshesCache::RemoveBatch(VornEngine::Mesh* mesh) {
  auto it = std::find_if(m_meshToBatch.begin(), m_meshToBatch.end(),
                         [mesh](const ExplicitBatch& b) { return b.mesh == mesh; });
  if (it != m_meshToBatch.end()) m_meshToBatch.erase(it);
}

// The pose starts as not-a-number so that the first check sees the transform as moved.
void MeshesCache::Add(VornEngine::Mesh* mesh, VornEngine::Transform* transform) {
  // A mesh first seen here gets an entry without a material. SetMaterial may come before or after,
  // but QvECamera skips a batch that has none.
  MeshData* data = FindData(mesh);
  if (!data) data = &m_meshToData.emplace_back(MeshData{mesh, nullptr, {}});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  m_transforms.emplace_back(transform);
  m_prs.push_back(PRS{Vector3{nan, nan, nan}, VornEngine::Quaternion::identity, Vector3{1, 1, 1}});
  data->transforms.emplace_back(transform);
}

void MeshesCache::SetMaterial(VornEngine::Mesh* mesh, VornEngine::Material* material) {
  if (MeshData* data = FindData(mesh)) {
    data->material = material;
  } else {
    m_meshToData.push_back(MeshData{mesh, material, {}});
  }
}

void MeshesCache::Remove(VornEngine::Mesh* mesh, VornEngine::Transform* transform) {
  MeshData* data = FindData(mesh);
  if (!data) return;
  EraseFirst(data->transforms, transform);
  auto it = std::find_if(m_transforms.begin(), m_transforms.end(),
                         [transform](const Ref<VornEngine::Transform>& t) { return t == transform; });
  if (it != m_transforms.end()) {
    // The pose goes first, while the iterator can still give the index.
    m_prs.erase(m_prs.begin() + (it - m_transforms.begin()));
    m_transforms.erase(it);
  }
  // The last transform takes the mesh's entry with it, material included, so a later Add needs
  // SetMaterial again.
  if (data->transforms.empty())
    m_meshToData.erase(m_meshToData.begin() + (data - m_meshToData.data()));
}

void MeshesCache::Refresh(bool batchesOnly, int maxBatchSize) {
  if (!batchesOnly) {
    m_batches.clear();
    for (const MeshData& data : m_meshToData) {
      if (!data.mesh) continue;
      auto batch = std::make_shared<RenderTransformedMeshesBatch>(data.mesh.Get(), data.material.Get());
      m_batches.push_back(batch);
      for (const Ref<VornEngine::Transform>& transform : data.transforms) {
        // With a limit of 128, 300 transforms give batches of 128, 128 and 44. Testing before the
        // push means a full batch is followed by a new one only when another transform needs it.
        if (static_cast<int>(batch->Transforms.size()) >= maxBatchSize) {
          batch = std::make_shared<RenderTransformedMeshesBatch>(data.mesh.Get(), data.material.Get());
          m_batches.push_back(batch);
        }
        batch->Transforms.push_back(transform);
      }
    }
    for (const ExplicitBatch& explicitBatch : m_meshToBatch)
      if (explicitBatch.mesh) m_batches.push_back(explicitBatch.batch);
  }
  // Matrices are computed before the event is raised, because QvECamera records from them inside
  // its handler.
  for (const std::shared_ptr<RenderMeshesBatch>& batch : m_batches) batch->Refresh();
  m_refreshing.Raise();
}

// Raises no event, so a camera keeps what it has recorded until its next recording.
void MeshesCache::Clear() {
  m_meshToData.clear();
  m_batches.clear();
}

void MeshesCache::Destroy() { VornEngine::Object::Destroy(this); }

}  // namespace Arbelt::QvCommon
