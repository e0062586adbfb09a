/*
 * Keeps a handle's model in step with the window camera's renderers cache and the window's
 * graphics layer. Enabling the model, or changing its size or margin while it is shown, runs
 * UpdateModel, which takes its renderers out of the cache and puts the active ones back; disabling
 * takes them out. Waking and changing windows set the layer on the whole hierarchy. The static
 * helpers at the end colour materials and build skinned renderers for derived models.
 */
#include "handles/BaseHandleModel.h"

#include "handles/HandleWindowRendering.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/BoneWeight.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/IRenderersCache.h"

namespace Arbelt::QvHandles {

namespace {

// Visits the object itself and then each child in turn, so parts at any depth get the same layer.
void SetLayerInHierarchy(VornEngine::Transform* transform, int layer) {
  transform->SceneObject()->SetLayer(layer);
  for (int i = 0; i < transform->ChildCount(); ++i) SetLayerInHierarchy(transform->GetChild(i), layer);
}

}  // namespace

// ---- Appearance ----

std::shared_ptr<QvHColors> BaseHandleModel::Colors() const {
  if (m_colorsOverride) return m_colorsOverride;
  if (m_appearance && m_appearance->Colors()) return m_appearance->Colors();
  // This fallback is a new table on every call, so changes made to it are not seen by the next
  // caller.
  return std::make_shared<QvHColors>();
}

void BaseHandleModel::SetModelScale(float value) {
  if (m_modelScale == value) return;
  m_modelScale = value;
  if (IsShown()) UpdateModel();
}

void BaseHandleModel::SetSelectionMargin(float value) {
  if (m_selectionMargin == value) return;
  m_selectionMargin = value;
  if (IsShown()) UpdateModel();
}

void BaseHandleModel::SetWindow(QvCommon::RuntimeWindow* window) {
  // Compared before the base call, which takes the new window. A null window leaves the parts on
  // the layer they already have.
  const bool changed = window != Window();
  QvEComponent::SetWindow(window);
  if (changed && window) ApplyLayer();
}

bool BaseHandleModel::IsShown() const { return Enabled() && SceneObject()->ActiveInHierarchy(); }

// ---- Model ----

void BaseHandleModel::UpdateModel() {
  QvCommon::IQvECamera* camera = HandleWindowRendering::FindCamera(Window());
  QvCommon::IRenderersCache* cache = camera ? camera->RenderersCache() : nullptr;
  if (!cache || !SceneObject()->ActiveInHierarchy()) return;
  const std::vector<VornEngine::Renderer*> renderers = GetRenderers();
  // Takes out inactive renderers too: a part hidden since the last call is still in the cache and
  // would go on being drawn.
  cache->Remove(renderers);
  // The cache draws whatever it holds: only the parts now shown go back in.
  std::vector<VornEngine::Renderer*> shown;
  for (VornEngine::Renderer* renderer : renderers) {
    if (renderer->SceneObject()->ActiveInHierarchy()) shown.push_back(renderer);
  }
  cache->Add(shown, false, true);
  cache->Refresh();
}

std::vector<VornEngine::Renderer*> BaseHandleModel::GetRenderers() const {
  return SceneObject()->GetComponentsInChildren<VornEngine::Renderer>(true);
}

void BaseHandleModel::SetLock(std::shared_ptr<QvCommon::LockObject> lock) {
  m_lockObj = lock ? std::move(lock) : std::make_shared<QvCommon::LockObject>();
}

RuntimeHandleAxis BaseHandleModel::HitTest(const VornEngine::Ray& /*ray*/, float& distance) {
  distance = VornEngine::Mathf::Infinity;
  return RuntimeHandleAxis::None;
}

// ---- Engine steps ----

void BaseHandleModel::AwakeOverride() { ApplyLayer(); }

void BaseHandleModel::OnEnable() { UpdateModel(); }

void BaseHandleModel::OnDisable() { RemoveFromRenderersCache(); }

void BaseHandleModel::ApplyLayer() {
  SetLayerInHierarchy(Transform(),
                      HandleWindowRendering::GraphicsLayer(Editor(), Window(), "BaseHandleModel", m_layerErrorLogged));
}

void BaseHandleModel::RemoveFromRenderersCache() {
  QvCommon::IQvECamera* camera = HandleWindowRendering::FindCamera(Window());
  QvCommon::IRenderersCache* cache = camera ? camera->RenderersCache() : nullptr;
  if (!cache) return;
  // GetRenderers includes inactive parts, which matters here because the object may already be
  // inactive when it is disabled.
  cache->Remove(GetRenderers());
  cache->Refresh();
}

// ---- Colouring ----

void BaseHandleModel::PaintAxisPart(VornEngine::Material* material, VornEngine::Color32 colour, bool locked,
                                    const QvHColors& colors) {
  if (!material) return;
  const VornEngine::Color32 shown = locked ? colors.DisabledColor : colour;
  material->SetColor(static_cast<VornEngine::Color>(shown));
  // A fully transparent part that still wrote depth would hide what is drawn behind it, so a
  // locked part with alpha 0 stops writing depth.
  material->SetFloat("_ZWrite", locked && shown.a == 0 ? 0.0f : 1.0f);
}

void BaseHandleModel::Paint(VornEngine::Material* material, VornEngine::Color32 colour) {
  if (material) material->SetColor(static_cast<VornEngine::Color>(colour));
}

std::vector<VornEngine::Material*> BaseHandleModel::OwnMaterials(VornEngine::Renderer* renderer) {
  return renderer ? renderer->Materials() : std::vector<VornEngine::Material*>{};
}

}  // namespace Arbelt::QvHandles

namespace Arbelt::QvHandles {

// Binds each vertex wholly to one bone. With submeshBones {2, 0}, the vertices used by submesh 0
// follow bones[2] and those of submesh 1 follow bones[0]. A vertex shared by two submeshes follows
// the later one. The weights and bind poses are written into the given mesh itself, so it should
// not be shared with a renderer that uses other bones.
VornEngine::SkinnedMeshRenderer* BaseHandleModel::AddBoneRenderer(VornEngine::SceneObject* object,
                                                                  VornEngine::Mesh* mesh,
                                                                  const std::vector<VornEngine::Material*>& materials,
                                                                  const std::vector<VornEngine::Transform*>& bones,
                                                                  const std::vector<int>& submeshBones) {
  std::vector<VornEngine::BoneWeight> weights(static_cast<std::size_t>(mesh->VertexCount()));
  for (int submesh = 0; submesh < mesh->SubMeshCount() && submesh < static_cast<int>(submeshBones.size()); ++submesh) {
    for (int index : mesh->IndexData(submesh)) {
      VornEngine::BoneWeight& weight = weights[static_cast<std::size_t>(index)];
      weight.boneIndex0 = submeshBones[static_cast<std::size_t>(submesh)];
      weight.weight0 = 1;
    }
  }
  std::vector<VornEngine::Matrix4x4> bindposes;
  // Takes a vertex from the object's space into the bone's space. While the bone has not moved,
  // its own matrix undoes this and the mesh appears exactly where the object puts it.
  for (const VornEngine::Transform* bone : bones)
    bindposes.push_back(bone->WorldToLocalMatrix() * object->Transform()->LocalToWorldMatrix());
  mesh->SetBoneWeights(weights);
  mesh->SetBindposes(bindposes);
  auto* renderer = object->AddComponent<VornEngine::SkinnedMeshRenderer>();
  renderer->SetSharedMesh(mesh);
  renderer->SetSharedMaterials(materials);
  renderer->SetBones(bones);
  return renderer;
}

}  // namespace Arbelt::QvHandles
