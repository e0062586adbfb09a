#pragma once
// Thumbnails: scene objects photographed by an off-screen orthographic snapshot camera on a layer of their own,
// materials shown on a sphere, textures scaled to the preview height, sprites cut out of their atlas. Every preview
// is a new texture the caller owns; the previewed asset is never changed.

#include <cstddef>
#include <vector>

#include "core/InterfaceRef.h"
#include "core/ObjectToTexture.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace VornEngine {
class Material;
class Sprite;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class IQvE;

class ResourcePreviewUtility : public VornEngine::ScriptBehaviour, public IResourcePreviewUtility {
 public:
  ResourcePreviewUtility() = default;
  ResourcePreviewUtility& operator=(const ResourcePreviewUtility&) = delete;

  // ---- Scene settings ----
  // Built at creation when not set.
  VornEngine::Ref<ObjectToTexture> m_objectToTextureCamera;
  // Photographed when an object shows nothing.
  VornEngine::Ref<VornEngine::SceneObject> m_fallbackPrefab;

  // ---- IResourcePreviewUtility ----
  VornEngine::Vector3 PreviewObjectScale() const override { return m_previewObjectScale; }
  void SetPreviewObjectScale(const VornEngine::Vector3& scale) override { m_previewObjectScale = scale; }
  float PreviewScale() const override { return m_previewScale; }
  void SetPreviewScale(float scale) override { m_previewScale = scale; }
  int PreviewWidth() const override;
  void SetPreviewWidth(int width) override;
  int PreviewHeight() const override;
  void SetPreviewHeight(int height) override;
  VornEngine::Camera* Camera() const override;
  // Scene objects, materials, and exactly two-dimensional textures and sprites.
  bool CanCreatePreview(const VornEngine::Object* object) const override;
  std::vector<std::byte> CreatePreviewData(VornEngine::Object* object, bool instantiate) override;
  VornEngine::Texture2D* CreatePreview(VornEngine::Object* object, bool instantiate) override;
  VornEngine::Texture2D* CreatePreview(VornEngine::SceneObject* object, bool instantiate) override;
  VornEngine::Texture2D* TakeSnapshot(VornEngine::SceneObject* object) override { return CreatePreview(object, true); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // ---- Previews by kind ----
  // The object photographed turned by `rotation`, framed by its bounds as turned.
  VornEngine::Texture2D* Snapshot(VornEngine::SceneObject& object, const VornEngine::Quaternion& rotation,
                                  bool instantiate);
  VornEngine::Texture2D* MaterialPreview(VornEngine::Material& material);
  VornEngine::Texture2D* TexturePreview(VornEngine::Texture2D& texture) const;
  VornEngine::Texture2D* SpritePreview(const VornEngine::Sprite& sprite) const;

  InterfaceRef<IQvE> m_editor;
  VornEngine::Ref<VornEngine::Shader> m_unlitTexShader;
  VornEngine::Vector3 m_previewObjectScale{1, 1, 1};
  float m_previewScale = 1;
  VornEngine::Ref<VornEngine::SceneObject> m_materialPreviewSphere;
  VornEngine::Ref<VornEngine::MeshRenderer> m_materialPreviewRenderer;
};

}  // namespace Arbelt::QvCommon
