/*
 * Takes a picture of an object by moving its renderers to a private layer for a moment and
 * rendering that layer with a temporary camera and light. RenderObject gathers the renderers and
 * their joint box, places the camera so the box fits, renders into a temporary target, reads the
 * pixels back into a texture and then undoes its changes to the scene. RenderMaterial builds a
 * shape that wears the material and sends it down the same path. The settings are only read while
 * rendering, so they have to be set before the call.
 */
#include "platform/graphics/ModelPreviewRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Texture2D.h"

namespace VornEngine {

namespace {

constexpr float kFieldOfView = 30;

// A unit-diameter shape for material previews.
Mesh* MakeShape(ModelPreviewRenderer::Shape shape) {
  Mesh* mesh = Mesh::Create();
  mesh->SetHideFlags(HideFlags::HiddenAndNotSaved);
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  if (shape == ModelPreviewRenderer::Shape::Cube) {
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
      // u must not be parallel to n, or the cross product below would be zero; the two Y faces
      // therefore start from X. Each face has four vertices of its own, 24 in all, so normals are
      // not smoothed across the edges.
      Vector3 u = std::abs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
      Vector3 v = Vector3::Cross(n, u);
      int base = static_cast<int>(vertices.size());
      for (auto [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        vertices.push_back((n + u * static_cast<float>(a) + v * static_cast<float>(b)) * 0.5f);
        uvs.push_back({(a + 1) * 0.5f, (b + 1) * 0.5f});
      }
      // Clockwise seen from outside, so cross(b - a, c - a) points out.
      for (int i : {0, 3, 2, 0, 2, 1}) triangles.push_back(base + i);
    }
  } else {
    constexpr int kRings = 16;
    constexpr int kSegments = 24;
    // Both loops include their end value: the last segment repeats the first one's positions so
    // that u can reach 1 at the seam. That makes 17 rows of 25 vertices, hence the row stride of
    // kSegments + 1 in the indices below.
    for (int ring = 0; ring <= kRings; ++ring) {
      float polar = std::numbers::pi_v<float> * ring / kRings;
      for (int segment = 0; segment <= kSegments; ++segment) {
        float azimuth = 2 * std::numbers::pi_v<float> * segment / kSegments;
        vertices.push_back(Vector3{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                   std::sin(polar) * std::sin(azimuth)} *
                           0.5f);
        uvs.push_back({static_cast<float>(segment) / kSegments, 1 - static_cast<float>(ring) / kRings});
      }
    }
    for (int ring = 0; ring < kRings; ++ring) {
      for (int segment = 0; segment < kSegments; ++segment) {
        int a = ring * (kSegments + 1) + segment;
        int b = a + kSegments + 1;
        for (int i : {a, a + 1, b, a + 1, b + 1, b}) triangles.push_back(i);
      }
    }
  }
  mesh->SetVertices(vertices);
  mesh->SetUv(uvs);
  mesh->SetTriangles(triangles);
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace

Texture2D* ModelPreviewRenderer::RenderObject(SceneObject* root, Shader* shader, std::string_view tag, int width,
                                              int height, bool cloneFirst, bool skipParticles) {
  if (!root) return nullptr;
  Ref<SceneObject> clone = cloneFirst ? Object::Instantiate(root) : nullptr;
  SceneObject& subject = clone ? *clone : *root;

  std::vector<std::pair<Ref<SceneObject>, int>> layers;
  Bounds box;
  bool any = false;
  for (Renderer* renderer : subject.GetComponentsInChildren<Renderer>()) {
    // A skipped renderer neither widens the box nor has its object moved to the private layer, so
    // the camera's mask leaves it out unless its object is there for another reason.
    if (skipParticles && renderer->ExcludedFromBounds()) continue;
    SceneObject* object = renderer->SceneObject();
    // All layers are noted before any is changed. An object with two renderers is listed twice,
    // and both entries must hold its real layer for the restore to work.
    layers.emplace_back(object, object->Layer());
    if (any) {
      box.Encapsulate(renderer->Bounds());
    } else {
      box = renderer->Bounds();
      any = true;
    }
  }
  if (!any) {
    if (clone) Object::DestroyImmediate(clone.Get());
    return nullptr;
  }
  RenderTexture* target = RenderTexture::GetTemporary(width, height, 24);
  for (auto& [object, layer] : layers) object->SetLayer(kPrivateLayer);

  // Fit the box's bounding sphere into the narrower of the two view angles.
  Vector3 direction = m_viewDirection.SqrMagnitude() > 0 ? m_viewDirection.Normalized() : Vector3::forward;
  // The lower limit keeps the distance and the clip range above zero for a box without size, such
  // as that of a MeshRenderer without a mesh.
  float radius = std::max(box.extents.Magnitude(), 1e-3f);
  float halfAngle = kFieldOfView * 0.5f * std::numbers::pi_v<float> / 180;
  float aspect = static_cast<float>(width) / height;
  // The field of view is the vertical angle, so a picture taller than wide is limited by its
  // horizontal one. At 128 x 256 the aspect is 0.5 and the half angle drops from 15 to about 7.6
  // degrees; a unit cube (radius 0.87) then needs a distance of about 6.5 instead of 3.3.
  float narrowest = aspect < 1 ? std::atan(std::tan(halfAngle) * aspect) : halfAngle;
  float distance = radius / std::sin(narrowest);

  SceneObject* rig = SceneObject::Create("Preview Camera");
  rig->SetHideFlags(HideFlags::HiddenAndNotSaved);
  rig->Transform()->SetPositionAndRotation(box.center - direction * distance, Quaternion::LookRotation(direction));
  auto* camera = rig->AddComponent<Camera>();
  // Rendered here only, never by the loop.
  camera->SetEnabled(false);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(m_backgroundColor);
  camera->SetCullingMask(1 << kPrivateLayer);
  camera->SetFieldOfView(kFieldOfView);
  camera->SetNearClipPlane(std::max(distance - radius * 1.5f, distance * 0.01f));
  camera->SetFarClipPlane(distance + radius * 1.5f);
  camera->SetTargetTexture(target);
  auto* light = rig->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetCullingMask(1 << kPrivateLayer);
  if (shader) {
    camera->RenderWithReplacement(shader, tag);
  } else {
    camera->Render();
  }

  // ReadPixels reads from the active target, so ours is made active for the copy and the caller's
  // is put back afterwards.
  RenderTexture* previous = RenderTexture::Active();
  RenderTexture::SetActive(target);
  Texture2D* picture = Texture2D::Create(width, height, TextureFormat::RGBA32, false);
  picture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0, false);
  picture->Apply(false, !m_keepReadable);
  RenderTexture::SetActive(previous);

  RenderTexture::ReleaseTemporary(target);
  Object::DestroyImmediate(rig);
  for (auto& [object, layer] : layers) {
    // The reference is tested because an object may have been destroyed since its layer was noted.
    if (object) object->SetLayer(layer);
  }
  if (clone) Object::DestroyImmediate(clone.Get());
  return picture;
}

Texture2D* ModelPreviewRenderer::RenderMaterial(Material* material, Shape shape, int width, int height) {
  Ref<Mesh> mesh = MakeShape(shape);
  SceneObject* holder = SceneObject::Create("Preview Shape");
  holder->SetHideFlags(HideFlags::HiddenAndNotSaved);
  holder->AddComponent<MeshFilter>()->SetSharedMesh(mesh.Get());
  holder->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  Texture2D* picture = RenderObject(holder, nullptr, "", width, height);
  // The filter only shares the mesh, so the mesh is destroyed on its own, after the holder that
  // draws it. The material stays with the caller.
  Object::DestroyImmediate(holder);
  Object::DestroyImmediate(mesh.Get());
  return picture;
}

}  // namespace VornEngine
