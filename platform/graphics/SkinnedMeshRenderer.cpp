/*
 * Skins a mesh on the CPU and hands the render loop either the shared mesh or a private, deformed
 * copy of it. DrawnMesh drives the work: ReadSkin caches the bind poses and weights, SkinMatrices
 * combines those bind poses with the current bones, and the blended result is written into the
 * copy. ReadSkin therefore has to run before SkinMatrices. The cached state is mutable because
 * drawing is const, and BakeMesh takes the same path, so a snapshot matches what is drawn.
 */
#include "platform/graphics/SkinnedMeshRenderer.h"

#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/HideFlags.h"

namespace VornEngine {

namespace {

// One UV channel with its number of components.
void CopyUVs(const Mesh& from, Mesh& to, int channel) {
  // The data comes as Vector4 whatever the channel's dimension, so channels of two or three
  // components are narrowed to reach the SetUVs overload of that size.
  const std::vector<Vector4>& uvs = from.UVData(channel);
  switch (from.UVDimension(channel)) {
    case 2:
      to.SetUVs(channel, std::vector<Vector2>(uvs.begin(), uvs.end()));
      break;
    case 3:
      to.SetUVs(channel, std::vector<Vector3>(uvs.begin(), uvs.end()));
      break;
    case 4:
      to.SetUVs(channel, uvs);
      break;
    default:
      break;  // unset
  }
}

// Everything drawn of the mesh into a cleared target. Cleared first, so the source's index format is always
// accepted; the data views read unreadable meshes too.
void CopyContents(const Mesh& mesh, Mesh& target) {
  target.SetIndexFormat(mesh.IndexFormat());
  target.SetVertices(mesh.VertexData());
  target.SetNormals(mesh.NormalData());
  target.SetTangents(mesh.TangentData());
  target.SetColors(mesh.ColorData());
  for (int channel = 0; channel < Mesh::kUVChannelCount; ++channel) CopyUVs(mesh, target, channel);
  // The count is set before the indices because each SetIndices call names its submesh by number.
  target.SetSubMeshCount(mesh.SubMeshCount());
  for (int submesh = 0; submesh < mesh.SubMeshCount(); ++submesh) {
    target.SetIndices(mesh.IndexData(submesh), mesh.GetTopology(submesh), submesh);
  }
}

// The weighted blend of the bone matrices of one vertex.
Matrix4x4 Blend(const std::vector<Matrix4x4>& matrices, const BoneWeight& w) {
  const std::pair<int, float> parts[] = {
      {w.boneIndex0, w.weight0}, {w.boneIndex1, w.weight1}, {w.boneIndex2, w.weight2}, {w.boneIndex3, w.weight3}};
  // Weights 0.75 and 0.25 give 0.75 of the first matrix plus 0.25 of the second. The sum is not
  // divided by the total, so the weights are expected to add up to 1.
  Matrix4x4 sum = Matrix4x4::zero;
  float total = 0;
  for (const auto& [index, weight] : parts) {
    if (weight == 0) continue;
    const Matrix4x4& m =
        index >= 0 && index < static_cast<int>(matrices.size()) ? matrices[static_cast<std::size_t>(index)]
                                                                : Matrix4x4::identity;
    for (int i = 0; i < 16; ++i) sum[i] += m[i] * weight;
    total += weight;
  }
  // A vertex without weights stays where it is; the zero matrix would pull it to the origin.
  return total == 0 ? Matrix4x4::identity : sum;
}

}  // namespace

// The cached skin data and the copy are left out: two renderers sharing one copy would overwrite
// each other's vertices, and destroying either would destroy it for both.
SkinnedMeshRenderer& SkinnedMeshRenderer::operator=(const SkinnedMeshRenderer& other) {
  Renderer::operator=(other);
  m_mesh = other.m_mesh;
  m_localBounds = other.m_localBounds;
  m_rootBone = other.m_rootBone;
  m_bones = other.m_bones;
  m_forceMatrixRecalculationPerRender = other.m_forceMatrixRecalculationPerRender;
  m_quality = other.m_quality;
  m_updateWhenOffscreen = other.m_updateWhenOffscreen;
  m_skinnedMotionVectors = other.m_skinnedMotionVectors;
  return *this;
}

void SkinnedMeshRenderer::SetBones(const std::vector<VornEngine::Transform*>& bones) {
  // Nothing needs invalidating here, as the next DrawnMesh computes matrices from the new list and
  // compares them with the last ones.
  m_bones.assign(bones.begin(), bones.end());
}

std::vector<VornEngine::Transform*> SkinnedMeshRenderer::BoneTransforms() const {
  std::vector<VornEngine::Transform*> bones;
  bones.reserve(m_bones.size());
  // A bone that is gone keeps its slot, so positions still match the bone indices of the weights.
  for (const Ref<VornEngine::Transform>& bone : m_bones) bones.push_back(bone.Get());
  return bones;
}

void SkinnedMeshRenderer::ReadSkin(Mesh& mesh) const {
  if (m_skinSource.Get() == &mesh && m_skinVersion == mesh.Version()) return;
  m_skinSource = &mesh;
  m_skinVersion = mesh.Version();
  // An unreadable mesh leaves both lists empty, which makes DrawnMesh fall back to the shared
  // mesh.
  m_bindposes = mesh.IsReadable() ? mesh.Bindposes() : std::vector<Matrix4x4>{};
  m_weights = mesh.IsReadable() ? mesh.BoneWeights() : std::vector<BoneWeight>{};
  m_skinnedMatrices.clear();  // the copy is remade from the new contents
  if (m_skinned) {
    m_skinned->Clear();
    // This puts the copy back into the bind pose. The matrices emptied above cannot equal a new,
    // non-empty set, so DrawnMesh skins it again.
    CopyContents(mesh, *m_skinned);
  }
}

std::vector<Matrix4x4> SkinnedMeshRenderer::SkinMatrices() const {
  const Matrix4x4 toRenderer = Transform()->WorldToLocalMatrix();
  std::vector<Matrix4x4> matrices;
  matrices.reserve(m_bindposes.size());
  for (std::size_t i = 0; i < m_bindposes.size(); ++i) {
    const VornEngine::Transform* bone = i < m_bones.size() ? m_bones[i].Get() : nullptr;
    // Read from right to left: mesh to bone space, to world, to the renderer's space. With the
    // renderer at x = 10, a bone at x = 12 and a bind pose that shifts by -1, a vertex at x = 1
    // goes to 0, then 12, then 2.
    matrices.push_back(bone ? toRenderer * bone->LocalToWorldMatrix() * m_bindposes[i] : Matrix4x4::identity);
  }
  return matrices;
}

Mesh* SkinnedMeshRenderer::DrawnMesh() const {
  Mesh* mesh = SharedMesh();
  if (!mesh || m_bones.empty()) return mesh;
  ReadSkin(*mesh);
  if (m_bindposes.empty() || m_weights.empty()) return mesh;
  std::vector<Matrix4x4> matrices = SkinMatrices();
  // Unchanged matrices mean the copy is still current, so an idle pose costs no vertex work.
  if (m_skinned && matrices == m_skinnedMatrices) return m_skinned.Get();
  if (!m_skinned) {
    m_skinned = Object::Instantiate(mesh);
    m_skinned->SetName(mesh->Name() + " (Skinned)");
    m_skinned->SetHideFlags(HideFlags::HiddenAndNotSaved);
  }
  // Normals through each bone's inverse transpose, so that stretched bones keep them perpendicular.
  std::vector<Matrix4x4> normalMatrices;
  normalMatrices.reserve(matrices.size());
  for (const Matrix4x4& m : matrices) normalMatrices.push_back(m.Inverse().Transpose());
  // Each skinning starts from the shared mesh's bind pose and not from the copy's last result;
  // otherwise the movement would add up from draw to draw.
  const std::vector<Vector3>& vertices = mesh->VertexData();
  const std::vector<Vector3>& normals = mesh->NormalData();
  std::vector<Vector3> skinnedVertices(vertices.size());
  std::vector<Vector3> skinnedNormals(normals.size());
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    // Relies on the mesh having one weight entry per vertex, in vertex order.
    const BoneWeight& weight = m_weights[v];
    skinnedVertices[v] = Blend(matrices, weight).MultiplyPoint3x4(vertices[v]);
    if (v < normals.size()) skinnedNormals[v] = Blend(normalMatrices, weight).MultiplyVector(normals[v]).Normalized();
  }
  m_skinned->SetVertices(skinnedVertices);
  if (!normals.empty()) m_skinned->SetNormals(skinnedNormals);
  // Moved only now, since the loop above still reads the matrices.
  m_skinnedMatrices = std::move(matrices);
  return m_skinned.Get();
}

void SkinnedMeshRenderer::OnDestroy() {
  // The copy was instantiated by this renderer alone, so it goes too; the shared mesh is left as
  // it is.
  if (m_skinned) Object::Destroy(m_skinned.Get());
}

void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh) {
  m_mesh = mesh;
  // This replaces bounds set earlier through SetLocalBounds, so custom bounds have to be set after
  // the mesh. A null mesh keeps the previous ones.
  if (mesh) m_localBounds = mesh->Bounds();
}

void SkinnedMeshRenderer::BakeMesh(Mesh* target) const {
  if (!target) throw ArgumentNullException("Value cannot be null.", "target");
  const Mesh* mesh = DrawnMesh();
  // Without this return, Clear would wipe the very mesh that is about to be copied.
  if (mesh == target) return;  // already what is drawn
  target->Clear();
  if (mesh) CopyContents(*mesh, *target);
}

VornEngine::Bounds SkinnedMeshRenderer::Bounds() const {
  const VornEngine::Transform* placement = RootBone() ? RootBone() : Transform();
  return WorldBox(placement->LocalToWorldMatrix(), m_localBounds);
}

}  // namespace VornEngine
