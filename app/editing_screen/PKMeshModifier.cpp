#include "app/editing_screen/PKMeshModifier.h"

#include <string>

#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/ShadowCastingMode.h"
#include "platform/physics/MeshCollider.h"

namespace Tavrin {

bool PKMeshModifier::StateChanged = false;

namespace {

VornEngine::ShadowCastingMode Casting(bool cast) {
  return cast ? VornEngine::ShadowCastingMode::TwoSided : VornEngine::ShadowCastingMode::Off;
}

std::string CopyName(int sx, int sy, int sz) {
  return "MirrorObject:" + std::to_string(sx) + "," + std::to_string(sy) + "," + std::to_string(sz);
}

}  // namespace

// ---- Mirror copies ----

int PKMeshModifier::MirrorCount() const { return (MirrorX ? 2 : 1) * (MirrorY ? 2 : 1) * (MirrorZ ? 2 : 1); }

void PKMeshModifier::UpdateMirror() {
  std::vector<int> xs{1}, ys{1}, zs{1};
  if (MirrorX) xs.push_back(-1);
  if (MirrorY) ys.push_back(-1);
  if (MirrorZ) zs.push_back(-1);
  RemoveMirror();
  // The collider's mesh is what the mesh keeps up to date for picking; an object without one still shows its copies
  // of the rendered mesh.
  auto* collider = GetComponent<VornEngine::MeshCollider>();
  VornEngine::MeshFilter* filter = OwnFilter();
  VornEngine::Mesh* mesh = collider && collider->SharedMesh() ? collider->SharedMesh()
                                                              : (filter ? filter->SharedMesh() : nullptr);
  VornEngine::MeshRenderer* renderer = OwnRenderer();
  const std::vector<VornEngine::Material*> materials =
      renderer ? renderer->SharedMaterials() : std::vector<VornEngine::Material*>{};
  for (int sx : xs) {
    for (int sy : ys) {
      for (int sz : zs) {
        if (sx == 1 && sy == 1 && sz == 1) continue;
        VornEngine::SceneObject* copy = VornEngine::SceneObject::Create(CopyName(sx, sy, sz));
        VornEngine::Transform* placement = copy->Transform();
        placement->SetParent(Transform(), false);
        placement->SetLocalPosition(VornEngine::Vector3::zero);
        placement->SetLocalEulerAngles(VornEngine::Vector3::zero);
        placement->SetLocalScale({static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sz)});
        auto* copyFilter = copy->AddComponent<VornEngine::MeshFilter>();
        copyFilter->SetSharedMesh(mesh);
        // Shadows stay the copy's defaults; only the visibility follows the object, so hiding it hides its copies.
        auto* copyRenderer = copy->AddComponent<VornEngine::MeshRenderer>();
        copyRenderer->SetSharedMaterials(materials);
        copyRenderer->SetEnabled(visible);
        mirrorObjects.emplace_back(copy);
        mirrorRenderers.emplace_back(copyRenderer);
        mirrorFilters.emplace_back(copyFilter);
      }
    }
  }
}

void PKMeshModifier::RemoveMirror() {
  for (const auto& copy : mirrorObjects) VornEngine::Object::Destroy(copy.Get());
  mirrorObjects.clear();
  mirrorRenderers.clear();
  mirrorFilters.clear();
}

// An edit with unchanged flags: the copies show the new mesh and materials without being made again. Their scales
// are theirs.
void PKMeshModifier::RefreshMirror() {
  VornEngine::MeshFilter* filter = OwnFilter();
  VornEngine::Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
  VornEngine::MeshRenderer* renderer = OwnRenderer();
  const std::vector<VornEngine::Material*> materials =
      renderer ? renderer->SharedMaterials() : std::vector<VornEngine::Material*>{};
  for (std::size_t i = 0; i < mirrorObjects.size(); ++i) {
    if (!mirrorObjects[i]) continue;
    mirrorObjects[i]->Transform()->SetLocalPosition(VornEngine::Vector3::zero);
    mirrorObjects[i]->Transform()->SetLocalEulerAngles(VornEngine::Vector3::zero);
    if (mirrorFilters[i]) mirrorFilters[i]->SetSharedMesh(mesh);
    if (mirrorRenderers[i]) mirrorRenderers[i]->SetSharedMaterials(materials);
  }
}

// ---- Display flags ----

void PKMeshModifier::SetCastShadows(bool cast) {
  if (VornEngine::MeshRenderer* renderer = OwnRenderer()) renderer->SetShadowCastingMode(Casting(cast));
  castShadows = cast;
}

void PKMeshModifier::SetReceiveShadows(bool receive) {
  if (VornEngine::MeshRenderer* renderer = OwnRenderer()) renderer->SetReceiveShadows(receive);
  receiveShadows = receive;
}

void PKMeshModifier::SetVisible(bool shown) {
  visible = shown;
  if (auto* collider = GetComponent<VornEngine::MeshCollider>()) collider->SetEnabled(shown);
  if (VornEngine::MeshRenderer* renderer = OwnRenderer()) renderer->SetEnabled(shown);
  for (const auto& copy : mirrorRenderers) {
    if (copy) copy->SetEnabled(shown);
  }
}

void PKMeshModifier::SetValuesNextFrame(bool shown, bool cast, bool receive, bool mirrorX, bool mirrorY,
                                        bool mirrorZ) {
  visible = shown;
  castShadows = cast;
  receiveShadows = receive;
  MirrorX = mirrorX;
  MirrorY = mirrorY;
  MirrorZ = mirrorZ;
  if (VornEngine::MeshRenderer* renderer = OwnRenderer()) {
    renderer->SetEnabled(shown);
    renderer->SetReceiveShadows(receive);
    renderer->SetShadowCastingMode(Casting(cast));
  }
  StartRoutine(ApplyLoadedValuesNextFrame());
}

// A document merged into a running screen lands on modifiers past their first frame: the copies are rebuilt here,
// not left to the next change.
VornEngine::Routine PKMeshModifier::ApplyLoadedValuesNextFrame() {
  co_yield nullptr;
  VornEngine::MeshRenderer* renderer = OwnRenderer();
  if (auto* collider = GetComponent<VornEngine::MeshCollider>()) collider->SetEnabled(renderer && renderer->Enabled());
  UpdateMirror();
}

// ---- Steps ----

void PKMeshModifier::OnFirstFrame() {
  Mr = GetComponent<VornEngine::MeshRenderer>();
  Mf = GetComponent<VornEngine::MeshFilter>();
  StartRoutine(UpdateMirrorNextFrame());
}

// A loaded document shows its copies without any change signal.
VornEngine::Routine PKMeshModifier::UpdateMirrorNextFrame() {
  co_yield nullptr;
  UpdateMirror();
}

void PKMeshModifier::OnUpdate() {
  if (!StateChanged) return;
  if (!MirrorX && !MirrorY && !MirrorZ) {
    if (!mirrorObjects.empty()) RemoveMirror();
    return;
  }
  if (static_cast<int>(mirrorObjects.size()) != MirrorCount() - 1) {
    UpdateMirror();
    return;
  }
  RefreshMirror();
}

// Every modifier's per-frame step has seen the signal by now.
void PKMeshModifier::OnLateUpdate() {
  if (StateChanged) StateChanged = false;
}

// ---- Parts of the object ----

VornEngine::MeshRenderer* PKMeshModifier::OwnRenderer() const {
  return Mr ? Mr.Get() : GetComponent<VornEngine::MeshRenderer>();
}

VornEngine::MeshFilter* PKMeshModifier::OwnFilter() const { return Mf ? Mf.Get() : GetComponent<VornEngine::MeshFilter>(); }

}  // namespace Tavrin
