/*
 * Turns the utility's preview texture into a full-size sprite with a centred pivot and hands it to
 * the image, after releasing the former pair; the first frame and the space key share this path.
 */
#include "samples/editor_examples/CreatePreviewExample.h"

#include "core/IOC.h"
#include "core/Tapwell.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Tavrin::Samples {

void CreatePreviewExample::CreatePreview() {
  auto* previews = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IResourcePreviewUtility>();
  DestroyPreview();
  // A missing utility, a refused object and a failed creation all end in null here, so the sprite
  // stays null and the image is cleared below.
  VornEngine::Texture2D* texture =
      previews && previews->CanCreatePreview(m_object.Get()) ? previews->CreatePreview(m_object.Get(), true) : nullptr;
  if (texture != nullptr) {
    m_previewTexture = texture;
    m_previewSprite = VornEngine::Sprite::Create(
        texture, VornEngine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
        {0.5f, 0.5f});
  }
  if (VornEngine::UI::Image* image = m_image.Get()) image->SetSprite(m_previewSprite.Get());
}

void CreatePreviewExample::OnUpdate() {
  if (Arbelt::QvCommon::Tapwell::GetKeyDown(VornEngine::KeyCode::Space)) CreatePreview();
}

void CreatePreviewExample::DestroyPreview() {
  // The sprite goes before the texture it draws from, and empty refs are skipped.
  if (VornEngine::Sprite* sprite = m_previewSprite.Get()) VornEngine::Object::Destroy(sprite);
  if (VornEngine::Texture2D* texture = m_previewTexture.Get()) VornEngine::Object::Destroy(texture);
  m_previewSprite = nullptr;
  m_previewTexture = nullptr;
}

}  // namespace Tavrin::Samples
