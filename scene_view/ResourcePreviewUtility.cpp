/*
 * Turns an asset into a new preview texture, with CreatePreview choosing the route by the object's
 * runtime type. Scene objects and materials both end in Snapshot, which wakes the snapshot
 * camera's object for one shot; a material is first put on a sphere. Textures and sprites need no
 * camera shot: their pixels are copied and resampled. OnCreate has to run first, because it sets
 * up the camera object, the sphere and the substitute shader. The preview size is stored in the
 * snapshot component, so the routes share it.
 */
#include "scene_view/ResourcePreviewUtility.h"

#include <cmath>
#include <numbers>
#include <typeinfo>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/TextureExtensions.h"
#include "core/TextureScale.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"

namespace Arbelt::QvCommon {

using VornEngine::Texture2D;
using VornEngine::TextureFormat;
using VornEngine::Vector3;

namespace {

// A unit-diameter UV sphere: what materials are shown on.
VornEngine::Mesh* CreateSphereMesh() {
  constexpr int kRings = 16;
  constexpr int kSegments = 24;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<VornEngine::Vector2> uvs;
  // Both loops include their last step, giving 17 × 25 = 425 vertices. Segment 24 lies where
  // segment 0 does but carries u = 1 instead of 0; with a shared vertex the last strip would run
  // the texture backwards from 23/24 to 0.
  for (int ring = 0; ring <= kRings; ++ring) {
    const float v = static_cast<float>(ring) / kRings;
    const float polar = v * std::numbers::pi_v<float>;
    for (int segment = 0; segment <= kSegments; ++segment) {
      const float u = static_cast<float>(segment) / kSegments;
      const float azimuth = u * 2 * std::numbers::pi_v<float>;
      // Ring 0 is the bottom pole (0, -1, 0) and ring 16 the top, so v grows upwards with the
      // texture. The vector has length 1 and therefore serves as the normal, and halved as the
      // position.
      const Vector3 normal{std::sin(polar) * std::cos(azimuth), -std::cos(polar), std::sin(polar) * std::sin(azimuth)};
      normals.push_back(normal);
      vertices.push_back(normal * 0.5f);
      uvs.push_back({u, v});
    }
  }
  std::vector<int> triangles;
  for (int ring = 0; ring < kRings; ++ring) {
    for (int segment = 0; segment < kSegments; ++segment) {
      // A row holds kSegments + 1 = 25 vertices, and b is the vertex one ring above a. Ring 1,
      // segment 2 gives a = 27 and b = 52, hence the triangles 27, 52, 28 and 28, 52, 53.
      const int a = ring * (kSegments + 1) + segment;
      const int b = a + kSegments + 1;
      // Clockwise seen from outside, the engine's front faces: wound the other way, the near half was culled and the
      // preview showed the inside of the far half, lit from behind, a dark disc.
      triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetName("Sphere");
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetUVs(0, uvs);
  mesh->SetTriangles(triangles, 0);
  return mesh;
}

// Decides how TexturePreview gets its copy: a readable texture in one of these four formats is
// copied pixel by pixel into a texture of the same format, any other goes through DeCompress.
bool DirectlyUsable(const Texture2D& texture) {
  const TextureFormat format = texture.Format();
  return texture.IsReadable() && (format == TextureFormat::ARGB32 || format == TextureFormat::RGBA32 ||
                                  format == TextureFormat::RGB24 || format == TextureFormat::Alpha8);
}

}  // namespace

// ---- Lifecycle ----

void ResourcePreviewUtility::OnCreate() {
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  m_unlitTexShader = VornEngine::Shader::Find("Unlit/Texture");
  // A camera assigned in the scene settings is kept with its own settings; the block below builds
  // one only when none is set.
  if (!m_objectToTextureCamera) {
    // Without an editor the layer comes from default-constructed settings, so previews can be made
    // outside it too.
    const int layer = m_editor ? m_editor->CameraLayerSettings().ResourcePreviewLayer : CameraLayerSettings().ResourcePreviewLayer;
    auto* snapshotObject = VornEngine::SceneObject::Create("Object To Texture");
    // Inactive from the start, so the camera does not render every frame; Snapshot switches the
    // object on for the duration of one shot.
    snapshotObject->SetActive(false);
    snapshotObject->Transform()->SetParent(Transform(), false);
    auto* camera = snapshotObject->AddComponent<VornEngine::Camera>();
    camera->SetNearClipPlane(0.01f);
    camera->SetOrthographic(true);
    camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 0});
    camera->SetStereoTargetEye(VornEngine::StereoTargetEyeMask::None);
    // A mask has one bit per layer: layer 5 would give 1 << 5 = 32, and the camera then sees that
    // layer alone.
    camera->SetCullingMask(1 << layer);
    m_objectToTextureCamera = snapshotObject->AddComponent<ObjectToTexture>();
    m_objectToTextureCamera->Camera = camera;
    m_objectToTextureCamera->objectImageLayer = layer;
    // Lights of the scene must not light the previews; lights made later are their owners' business.
    for (VornEngine::Light* light : VornEngine::Light::AllLights()) light->SetCullingMask(light->CullingMask() & ~(1 << layer));
    // Made after the loop above, which goes through the lights existing at that moment and would
    // take the preview layer away from this one as well.
    auto* lightObject = VornEngine::SceneObject::Create("Directional light");
    lightObject->SetLayer(layer);
    lightObject->Transform()->SetParent(snapshotObject->Transform(), false);
    lightObject->Transform()->SetLocalRotation(VornEngine::Quaternion::Euler(30, 0, 0));
    auto* light = lightObject->AddComponent<VornEngine::Light>();
    light->SetType(VornEngine::LightType::Directional);
    light->SetCullingMask(1 << layer);
  }
  // The sphere is made even when the camera was assigned in the scene. It hangs under this
  // component rather than under the camera's object, and stays inactive so that the scene's
  // cameras do not draw it.
  m_materialPreviewSphere = VornEngine::SceneObject::Create("Sphere");
  m_materialPreviewSphere->Transform()->SetParent(Transform(), false);
  m_materialPreviewSphere->Transform()->SetPosition(Vector3::zero);
  m_materialPreviewSphere->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(CreateSphereMesh());
  m_materialPreviewRenderer = m_materialPreviewSphere->AddComponent<VornEngine::MeshRenderer>();
  m_materialPreviewSphere->SetActive(false);
}

// The reference is tested because the sphere, being a child of this object, may already be gone.
void ResourcePreviewUtility::OnDestroy() {
  if (m_materialPreviewSphere) Destroy(m_materialPreviewSphere.Get());
}

// ---- Settings ----

int ResourcePreviewUtility::PreviewWidth() const {
  return m_objectToTextureCamera ? m_objectToTextureCamera->snapshotTextureWidth : 0;
}

// The size is held by the snapshot component, so without one a new value is dropped and the getter
// keeps returning 0.
void ResourcePreviewUtility::SetPreviewWidth(int width) {
  if (m_objectToTextureCamera) m_objectToTextureCamera->snapshotTextureWidth = width;
}

int ResourcePreviewUtility::PreviewHeight() const {
  return m_objectToTextureCamera ? m_objectToTextureCamera->snapshotTextureHeight : 0;
}

void ResourcePreviewUtility::SetPreviewHeight(int height) {
  if (m_objectToTextureCamera) m_objectToTextureCamera->snapshotTextureHeight = height;
}

VornEngine::Camera* ResourcePreviewUtility::Camera() const {
  return m_objectToTextureCamera ? m_objectToTextureCamera->GetComponent<VornEngine::Camera>() : nullptr;
}

// ---- Previews ----

bool ResourcePreviewUtility::CanCreatePreview(const VornEngine::Object* object) const {
  // Null has to be turned away first, since typeid on a dereferenced null pointer throws.
  if (!object) return false;
  // Has to accept the same types as the branches of CreatePreview. Classes derived from Material
  // pass, whereas scene objects, textures and sprites must match exactly. True does not promise a
  // picture: a sprite whose atlas is unreadable still yields null.
  return typeid(*object) == typeid(VornEngine::SceneObject) || dynamic_cast<const VornEngine::Material*>(object) ||
         typeid(*object) == typeid(Texture2D) || typeid(*object) == typeid(VornEngine::Sprite);
}

// The texture is an intermediate owned here, so it is destroyed once encoded. No preview gives an
// empty vector.
std::vector<std::byte> ResourcePreviewUtility::CreatePreviewData(VornEngine::Object* object, bool instantiate) {
  Texture2D* preview = CreatePreview(object, instantiate);
  if (!preview) return {};
  std::vector<std::byte> png = preview->EncodeToPNG();
  DestroyImmediate(preview);
  return png;
}

Texture2D* ResourcePreviewUtility::CreatePreview(VornEngine::Object* object, bool instantiate) {
  if (!object) return nullptr;
  // The cast picks the SceneObject overload. Passing the plain Object pointer would call this same
  // function again without end.
  if (typeid(*object) == typeid(VornEngine::SceneObject))
    return CreatePreview(static_cast<VornEngine::SceneObject*>(object), instantiate);
  if (auto* material = dynamic_cast<VornEngine::Material*>(object)) return MaterialPreview(*material);
  if (typeid(*object) == typeid(Texture2D)) return TexturePreview(static_cast<Texture2D&>(*object));
  if (typeid(*object) == typeid(VornEngine::Sprite)) return SpritePreview(static_cast<VornEngine::Sprite&>(*object));
  return nullptr;
}

Texture2D* ResourcePreviewUtility::CreatePreview(VornEngine::SceneObject* object, bool instantiate) {
  if (!m_objectToTextureCamera || !object) return nullptr;
  const Vector3& turn = m_objectToTextureCamera->defaultRotation;
  return Snapshot(*object, VornEngine::Quaternion::Euler(turn.x, turn.y, turn.z), instantiate);
}

// Both SetActive calls must enclose the shot: a return between them would leave the camera object
// active and rendering with the scene. The fallback prefab is handed along for objects that show
// nothing.
Texture2D* ResourcePreviewUtility::Snapshot(VornEngine::SceneObject& object, const VornEngine::Quaternion& rotation,
                                            bool instantiate) {
  if (!m_objectToTextureCamera) return nullptr;
  ObjectToTexture& snapshot = *m_objectToTextureCamera;
  snapshot.SceneObject()->SetActive(true);
  Texture2D* texture = snapshot.TakeObjectSnapshot(&object, m_fallbackPrefab.Get(), snapshot.defaultPosition, rotation,
                                                   m_previewObjectScale, m_previewScale, instantiate);
  snapshot.SceneObject()->SetActive(false);
  return texture;
}

Texture2D* ResourcePreviewUtility::MaterialPreview(VornEngine::Material& material) {
  if (!m_materialPreviewRenderer) return nullptr;
  VornEngine::Shader* ownShader = material.Shader();
  // A shader named like "Particles/Additive" is replaced by the unlit texture shader for the shot.
  // The material itself is altered, not a copy, so every path after the swap has to reach the line
  // that puts its own shader back.
  const bool swapped = ownShader && ownShader->Name().starts_with("Particles/");
  if (swapped) material.SetShader(m_unlitTexShader.Get());
  m_materialPreviewRenderer->SetSharedMaterial(&material);
  m_materialPreviewSphere->Transform()->SetPosition(Vector3::zero);
  // Upright, so the material's texture reads as it is: turned like an object, the sphere was framed by its turned
  // bounding box and filled little more than half the preview.
  Texture2D* texture = Snapshot(*m_materialPreviewSphere, VornEngine::Quaternion::identity, false);
  if (swapped) material.SetShader(ownShader);
  return texture;
}

Texture2D* ResourcePreviewUtility::TexturePreview(Texture2D& texture) const {
  // Always a copy: resizing the asset itself would destroy its pixels.
  Texture2D* copy = nullptr;
  if (DirectlyUsable(texture)) {
    copy = Texture2D::Create(texture.Width(), texture.Height(), texture.Format(), false);
    copy->SetPixels32(texture.GetPixels32());
    copy->Apply();
  } else {
    copy = TextureExtensions::DeCompress(texture);
  }
  const int previewWidth = PreviewWidth();
  const int previewHeight = PreviewHeight();
  // Keeps the texture's proportions at the preview height; the preview width cancels out and sets
  // no limit. A 200 × 100 texture with a 64 × 64 preview gives 12800 / 6400 = 2, so a width of
  // 128. The lower bound of 1 prevents a division by zero when the preview width is 0.
  const float ratio = static_cast<float>(texture.Width() * previewHeight) /
                      static_cast<float>(std::max(previewWidth * texture.Height(), 1));
  // Rounds to the nearest whole pixel instead of cutting off: 100 × 300 at 64 × 64 gives about
  // 21.33, so 21.
  const int width = static_cast<int>(std::nearbyint(ratio * static_cast<float>(previewWidth)));
  TextureScale::Bilinear(*copy, width, previewHeight);
  return copy;
}

// Copies the sprite's rectangle out of its atlas, then stretches it to exactly the preview width
// and height, so proportions are not kept as they are for textures. Null when the atlas is missing
// or unreadable, or when the rectangle is less than one whole pixel wide or high.
Texture2D* ResourcePreviewUtility::SpritePreview(const VornEngine::Sprite& sprite) const {
  Texture2D* atlas = sprite.Texture();
  if (!atlas || !atlas->IsReadable()) return nullptr;
  const VornEngine::Rect rect = sprite.TextureRect();
  const int width = static_cast<int>(rect.width);
  const int height = static_cast<int>(rect.height);
  if (width < 1 || height < 1) return nullptr;
  Texture2D* cutOut = Texture2D::Create(width, height, TextureFormat::RGBA32, false);
  // Fractions are cut off, as for the size above. With the corner at (64, 32), pixel (3, 5) of the
  // cut-out comes from (67, 37) in the atlas.
  const int x0 = static_cast<int>(rect.x);
  const int y0 = static_cast<int>(rect.y);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) cutOut->SetPixel(x, y, atlas->GetPixel(x0 + x, y0 + y));
  cutOut->Apply();
  // Resampled to the preview size: re-initialising would leave the pixels undefined.
  TextureScale::Bilinear(*cutOut, PreviewWidth(), PreviewHeight());
  return cutOut;
}

}  // namespace Arbelt::QvCommon
