/*
 * Gathers the objects under a temporary root, clones that root, gives the originals back and
 * photographs the clone. The camera is aimed either at a whole terrain or at the clone's own
 * bounds, and the drawing is read back into a texture whose alpha tells covered pixels from empty
 * ones. The camera, layer and picture size are shared by all calls, so they must be set
 * beforehand. Temporary objects are removed before the texture is returned.
 */
#include "terrain/TerrainCutoutMaskRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

#include "core/IOC.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraClearFlags.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/TerrainData.h"

namespace Arbelt::QvTerrain {

using QvCommon::IOC;
using namespace VornEngine;

namespace {

// The copies' own behaviours must not run in the middle of a picture; the engine's components only draw.
bool IsUserScript(const ScriptBehaviour& script) {
  // A type missing from the table counts as a user script, so an unknown behaviour is removed
  // rather than allowed to run.
  const EngineTypeInfo* info = EngineTypeTable::Find(typeid(script));
  return !info || !std::string_view(info->fullName).starts_with("VornEngine.");
}

void DestroyUserScripts(SceneObject& copy) {
  // Inactive children are searched too, because the picture code switches objects on later.
  // Removal is immediate, so the scripts are gone before that happens.
  for (ScriptBehaviour* script : copy.GetComponentsInChildren<ScriptBehaviour>(true))
    if (IsUserScript(*script)) Object::DestroyImmediate(script);
}

}  // namespace

void TerrainCutoutMaskRenderer::OnCreate() {
  // A camera assigned beforehand is kept with its own projection; only one made here is set to
  // orthographic.
  if (!m_camera) {
    auto* camera = SceneObject()->AddComponent<VornEngine::Camera>();
    camera->SetOrthographic(true);
    m_camera = camera;
  }
  SetCamera(m_camera.Get());
  IOC::RegisterFallback<ITerrainCutoutMaskRenderer>(static_cast<ITerrainCutoutMaskRenderer*>(this));
}

void TerrainCutoutMaskRenderer::OnDestroy() {
  IOC::UnregisterFallback<ITerrainCutoutMaskRenderer>(static_cast<const ITerrainCutoutMaskRenderer*>(this));
}

void TerrainCutoutMaskRenderer::SetCamera(VornEngine::Camera* camera) {
  m_camera = camera;
  if (!camera) return;
  camera->SetEnabled(false);
  SetObjectImageLayer(m_objectImageLayer);
}

void TerrainCutoutMaskRenderer::SetObjectImageLayer(int layer) {
  m_objectImageLayer = layer;
  // Wraps any integer into 0 to 31 so the shift stays defined: 15 gives bit 15, and -1 gives bit
  // 31. The unwrapped value stays in the field, and CreateMask refuses it if it is out of range.
  if (m_camera) m_camera->SetCullingMask(static_cast<int>(1u << (((layer % 32) + 32) % 32)));
}

void TerrainCutoutMaskRenderer::SetSnapshotTextureSize(int width, int height) {
  m_snapshotTextureWidth = width;
  m_snapshotTextureHeight = height;
}

void TerrainCutoutMaskRenderer::SetLayerRecursively(VornEngine::SceneObject& object, int layer) {
  object.SetLayer(layer);
  VornEngine::Transform* transform = object.Transform();
  for (int i = 0; i < transform->ChildCount(); ++i) SetLayerRecursively(*transform->GetChild(i)->SceneObject(), layer);
}

Texture2D* TerrainCutoutMaskRenderer::CreateMask(const TerrainData* data, const std::vector<VornEngine::SceneObject*>& objects,
                                                 bool terrainScaleMask) {
  return CreateMask(data, objects, terrainScaleMask, m_defaultPosition, Quaternion::Euler(m_defaultRotation));
}

Texture2D* TerrainCutoutMaskRenderer::CreateTerrainMask(const TerrainData* data,
                                                        const std::vector<VornEngine::SceneObject*>& objects,
                                                        const Vector3& centre) {
  // Terrain scale is fixed on here, so the given centre lands in the middle of the picture.
  return CreateMask(data, objects, true, centre, Quaternion::Euler(m_defaultRotation));
}

Texture2D* TerrainCutoutMaskRenderer::CreateMask(const TerrainData* data, const std::vector<VornEngine::SceneObject*>& objects,
                                                 bool terrainScaleMask, const Vector3& position,
                                                 const Quaternion& rotation) {
  // Both checks come before the first object is moved, so a refusal leaves the scene untouched.
  if (!m_camera) throw InvalidOperationException("Object Image Camera must be set");
  if (m_objectImageLayer < 0 || m_objectImageLayer > 31)
    throw InvalidOperationException("Object Image Layer must specify a valid layer between 0 and 31");

  std::vector<std::pair<VornEngine::SceneObject*, VornEngine::Transform*>> parents;
  VornEngine::SceneObject* root = VornEngine::SceneObject::Create("Root");
  for (VornEngine::SceneObject* object : objects) {
    // A second mention would remember "Root" as the parent, and the object would go with it.
    const auto seen = [object](const auto& entry) { return entry.first == object; };
    if (!object || std::any_of(parents.begin(), parents.end(), seen)) continue;
    // The parent is noted before the move, null for a top-level object. The move keeps the world
    // pose, and so does the way back.
    parents.emplace_back(object, object->Transform()->Parent());
    object->Transform()->SetParent(root->Transform(), true);
  }
  const bool rootActive = root->ActiveSelf();
  // Cloning an inactive root gives an inactive clone, which leaves time to strip its scripts
  // before anything in it wakes.
  root->SetActive(false);
  // Placing the copy at the image of the centre puts that world point on the camera's axis.
  const Vector3 centre = position + rotation * position;
  VornEngine::SceneObject* copy =
      Object::Instantiate(root, position, rotation * Quaternion::Inverse(root->Transform()->Rotation()));
  // Runs right after the clone is made, so root is empty when it is destroyed below and takes no
  // scene object with it.
  for (const auto& [object, parent] : parents) object->Transform()->SetParent(parent, true);
  if (m_destroyScripts) DestroyUserScripts(*copy);
  root->SetActive(rootActive);

  const std::vector<Renderer*> renderers = copy->GetComponentsInChildren<Renderer>(true);
  // Without a renderer there is nothing to aim at; the clone stays inactive and the picture comes
  // out as background only.
  if (!renderers.empty()) {
    Vector3 aim = centre;
    float halfSize = 0;
    if (terrainScaleMask && data) {
      // A terrain of 400 by 400 gives 200, so the picture spans 400 units, and a pixel of a
      // 513-wide picture covers about 0.78 units. The longer side decides, which leaves empty
      // margins along the shorter one.
      halfSize = std::max(data->Size().x, data->Size().z) / 2;
    } else {
      Bounds bounds = renderers.front()->Bounds();
      for (const Renderer* renderer : renderers) bounds.Encapsulate(renderer->Bounds());
      // The largest extent in any direction is used, so extents of (2, 1, 3) give 3 and the whole
      // clone fits.
      halfSize = std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
      aim = bounds.center;
    }
    // Half the size over the sine of half the view angle: 200 with a 60 degree view gives 400. An
    // orthographic picture is not scaled by distance; this only moves the camera back from the
    // objects.
    const float distance =
        std::abs(halfSize / std::sin(m_camera->FieldOfView() / 2 * std::numbers::pi_v<float> / 180));
    copy->SetActive(true);
    for (Renderer* renderer : renderers) renderer->SceneObject()->SetActive(true);
    VornEngine::Transform* eye = m_camera->Transform();
    eye->SetPosition(aim - eye->Forward() * distance);
    m_camera->SetOrthographicSize(halfSize);
    // Only the clone changes layer, so the originals keep theirs and the culling mask shows
    // nothing but the clone and what already uses that layer.
    SetLayerRecursively(*copy, m_objectImageLayer);
  }

  Texture2D* picture = RenderPicture();
  // Immediate removal matters: a second mask made in the same frame would otherwise find this
  // clone still on the layer and draw it too.
  Object::DestroyImmediate(copy);
  Object::DestroyImmediate(root);
  return picture;
}

Texture2D* TerrainCutoutMaskRenderer::RenderPicture() {
  VornEngine::Camera& camera = *m_camera;
  // Clearing depth alone would keep whatever the target held, and a covered pixel is told by its alpha.
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.SetBackgroundColor({0, 0, 0, 0});
  // Borrowed from the pool and given back at the end; it has to outlive the pixel read below.
  RenderTexture* target = RenderTexture::GetTemporary(m_snapshotTextureWidth, m_snapshotTextureHeight, 24);
  camera.SetTargetTexture(target);
  camera.SetEnabled(true);
  camera.Render();
  camera.SetEnabled(false);
  camera.SetTargetTexture(nullptr);

  RenderTexture* previous = RenderTexture::Active();
  // ReadPixels copies from the active target, so this one is made active for the read and the
  // earlier one is restored afterwards.
  RenderTexture::SetActive(target);
  // The format needs an alpha channel, since alpha is what carries the mask. The texture is not
  // kept here, so it passes to the caller.
  Texture2D* picture = Texture2D::Create(m_snapshotTextureWidth, m_snapshotTextureHeight, TextureFormat::RGBA32, true);
  picture->ReadPixels(Rect(0, 0, static_cast<float>(m_snapshotTextureWidth), static_cast<float>(m_snapshotTextureHeight)),
                      0, 0);
  picture->Apply();
  RenderTexture::SetActive(previous);
  RenderTexture::ReleaseTemporary(target);
  return picture;
}

}  // namespace Arbelt::QvTerrain
