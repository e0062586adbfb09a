#include "core/ObjectToTexture.h"

#include <cmath>
#include <string_view>

#include "core/GameObjectExtensions.h"
#include "platform/engine/Component.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Renderer.h"

namespace Arbelt::QvCommon {

using VornEngine::Quaternion;
using VornEngine::Texture2D;
using VornEngine::Transform;
using VornEngine::Vector3;

namespace {

constexpr std::string_view kEngineNamespace = "VornEngine.";
constexpr int kDepthBits = 24;

// Drawn when enabled and active up to the root, whose own active state the snapshot sets.
bool IsVisible(const VornEngine::Renderer& renderer, const VornEngine::SceneObject& root) {
  if (!renderer.Enabled()) return false;
  for (const Transform* t = renderer.Transform(); t && t->SceneObject() != &root; t = t->Parent()) {
    if (!t->SceneObject()->ActiveSelf()) return false;
  }
  return true;
}

bool HasVisibleRenderer(const VornEngine::SceneObject& root) {
  for (const VornEngine::Renderer* renderer : root.GetComponentsInChildren<VornEngine::Renderer>(true)) {
    if (IsVisible(*renderer, root)) return true;
  }
  return false;
}

void SetLayerInSubtree(Transform& transform, int layer) {
  transform.SceneObject()->SetLayer(layer);
  for (int i = 0; i < transform.ChildCount(); ++i) SetLayerInSubtree(*transform.GetChild(i), layer);
}

void RememberLayers(Transform& transform, std::vector<std::pair<VornEngine::Ref<VornEngine::SceneObject>, int>>& layers) {
  layers.emplace_back(transform.SceneObject(), transform.SceneObject()->Layer());
  for (int i = 0; i < transform.ChildCount(); ++i) RememberLayers(*transform.GetChild(i), layers);
}

// Only the engine's own components stay on a copy: the others would act as if the preview were a real object.
void DestroyScriptsOf(VornEngine::SceneObject& copy) {
  for (VornEngine::Component* component : copy.GetComponentsInChildren<VornEngine::Component>(true)) {
    const VornEngine::EngineTypeInfo& type = component->TypeInfo();
    if (type.isScript && !type.fullName.starts_with(kEngineNamespace)) VornEngine::Object::DestroyImmediate(component);
  }
}

}  // namespace

void ObjectToTexture::OnCreate() {
  if (!Camera) Camera = SceneObject()->GetComponent<VornEngine::Camera>();
  if (Camera) Camera->SetEnabled(false);
}

// ---- Snapshots ----

Texture2D* ObjectToTexture::TakeObjectSnapshot(VornEngine::SceneObject* objectPrefab, VornEngine::SceneObject* fallback) {
  return TakeObjectSnapshot(objectPrefab, fallback, defaultPosition);
}

Texture2D* ObjectToTexture::TakeObjectSnapshot(VornEngine::SceneObject* objectPrefab, VornEngine::SceneObject* fallback,
                                               const Vector3& position) {
  return TakeObjectSnapshot(objectPrefab, fallback, position, Quaternion::Euler(defaultRotation), defaultScale);
}

Texture2D* ObjectToTexture::TakeObjectSnapshot(VornEngine::SceneObject* objectPrefab, VornEngine::SceneObject* fallback,
                                               const Vector3& position, const Quaternion& rotation,
                                               const Vector3& scale) {
  return TakeObjectSnapshot(objectPrefab, fallback, position, rotation, scale, 1.0f, true);
}

Texture2D* ObjectToTexture::TakeObjectSnapshot(VornEngine::SceneObject* objectPrefab, VornEngine::SceneObject* fallback,
                                               const Vector3& position, const Quaternion& rotation,
                                               const Vector3& scale, float previewScale, bool instantiate) {
  if (!Camera) throw VornEngine::InvalidOperationException("Object Image Camera must be set");
  if (objectImageLayer < 0 || objectImageLayer > 31) {
    throw VornEngine::InvalidOperationException("Object Image Layer must specify a valid layer between 0 and 31");
  }
  if (!objectPrefab) throw VornEngine::ArgumentNullException("Value cannot be null.", "objectPrefab");

  if (instantiate) {
    VornEngine::SceneObject* copy = InstantiateCopy(*objectPrefab, fallback, position, rotation);
    Texture2D* texture = nullptr;
    try {
      if (HasVisibleRenderer(*copy)) texture = Render(*copy, scale, previewScale);
    } catch (...) {
      VornEngine::Object::DestroyImmediate(copy);
      throw;
    }
    VornEngine::Object::DestroyImmediate(copy);
    return texture;
  }

  const TemplateState state = Remember(*objectPrefab);
  objectPrefab->SetActive(true);
  VornEngine::Transform& transform = *objectPrefab->Transform();
  transform.SetParent(nullptr, false);
  transform.SetPositionAndRotation(position, rotation);
  Texture2D* texture = nullptr;
  try {
    if (HasVisibleRenderer(*objectPrefab)) texture = Render(*objectPrefab, scale, previewScale);
  } catch (...) {
    Restore(*objectPrefab, state);
    throw;
  }
  Restore(*objectPrefab, state);
  return texture;
}

VornEngine::SceneObject* ObjectToTexture::InstantiateCopy(VornEngine::SceneObject& objectPrefab, VornEngine::SceneObject* fallback,
                                              const Vector3& position, const Quaternion& rotation) {
  // Inactive while copied, so that no script of the copy starts before it is gone.
  const bool wasActive = objectPrefab.ActiveSelf();
  objectPrefab.SetActive(false);
  VornEngine::SceneObject* copy = nullptr;
  try {
    copy = VornEngine::Object::Instantiate(
        &objectPrefab, position, rotation * Quaternion::Inverse(objectPrefab.Transform()->Rotation()));
  } catch (...) {
    objectPrefab.SetActive(wasActive);
    throw;
  }
  if (DestroyScripts) DestroyScriptsOf(*copy);
  objectPrefab.SetActive(wasActive);
  if (!HasVisibleRenderer(*copy) && fallback) {
    VornEngine::Object::DestroyImmediate(copy);
    copy = VornEngine::Object::Instantiate(fallback, position, rotation);
  }
  return copy;
}

// Frames the object by its bounds, then draws it alone into a temporary target and reads that back.
Texture2D* ObjectToTexture::Render(VornEngine::SceneObject& object, const Vector3& scale, float previewScale) {
  VornEngine::Transform& transform = *object.Transform();
  transform.SetLocalScale(scale);
  // Active first: the bounds count active renderers only.
  object.SetActive(true);
  const VornEngine::Bounds bounds = GameObjectExtensions::CalculateBounds(&object);
  const float m = std::fmax(bounds.extents.x, std::fmax(bounds.extents.y, bounds.extents.z));
  VornEngine::Camera& camera = *Camera;
  const float distance =
      std::fabs(m / VornEngine::Mathf::Sin(camera.FieldOfView() * VornEngine::Mathf::Deg2Rad / 2.0f));
  transform.SetLocalScale(transform.LocalScale() * previewScale);

  // The bounds centre is a world point that already holds the object's position.
  camera.Transform()->SetPosition(bounds.center - distance * camera.Transform()->Forward());
  camera.SetOrthographicSize(m);
  SetLayerInSubtree(transform, objectImageLayer);

  const int width = snapshotTextureWidth;
  const int height = snapshotTextureHeight;
  VornEngine::RenderTexture* previousActive = VornEngine::RenderTexture::Active();
  VornEngine::RenderTexture* previousTarget = camera.TargetTexture();
  VornEngine::RenderTexture* target = VornEngine::RenderTexture::GetTemporary(width, height, kDepthBits);
  camera.SetTargetTexture(target);
  camera.Render();
  camera.SetTargetTexture(previousTarget);
  VornEngine::RenderTexture::SetActive(target);
  Texture2D* texture = Texture2D::Create(width, height);
  texture->ReadPixels(VornEngine::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
  texture->Apply();
  VornEngine::RenderTexture::SetActive(previousActive);
  VornEngine::RenderTexture::ReleaseTemporary(target);
  return texture;
}

// ---- The drawn template ----

ObjectToTexture::TemplateState ObjectToTexture::Remember(VornEngine::SceneObject& object) {
  VornEngine::Transform& transform = *object.Transform();
  TemplateState state;
  state.activeSelf = object.ActiveSelf();
  state.parent = transform.Parent();
  state.siblingIndex = transform.GetSiblingIndex();
  state.localPosition = transform.LocalPosition();
  state.localRotation = transform.LocalRotation();
  state.localScale = transform.LocalScale();
  RememberLayers(transform, state.layers);
  return state;
}

// Each object gets its own layer back: a subtree on mixed layers must not come back flattened to one.
void ObjectToTexture::Restore(VornEngine::SceneObject& object, const TemplateState& state) {
  VornEngine::Transform& transform = *object.Transform();
  object.SetActive(state.activeSelf);
  transform.SetParent(state.parent.Get(), false);
  transform.SetSiblingIndex(state.siblingIndex);
  transform.SetLocalPosition(state.localPosition);
  transform.SetLocalRotation(state.localRotation);
  transform.SetLocalScale(state.localScale);
  for (const auto& [member, layer] : state.layers) {
    if (member) member->SetLayer(layer);
  }
}

}  // namespace Arbelt::QvCommon
