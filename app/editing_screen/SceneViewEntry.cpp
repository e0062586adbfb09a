#include "app/editing_screen/SceneViewEntry.h"

#include "app/editing_screen/PKMeshModifier.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/ModelPreviewRenderer.h"
#include "platform/ui/Image.h"

namespace Tavrin {

namespace {
constexpr int kPreviewSize = 128;
}  // namespace

void SceneViewEntry::UpdateView(int /*mode*/) {
  UpdateVisibility();
  UpdatePreview();
}

bool SceneViewEntry::IsVisible() {
  if (!Script) return false;
  VornEngine::SceneObject* object = Script->SceneObject();
  auto* modifier = object->GetComponent<PKMeshModifier>();
  if (!modifier) modifier = object->AddComponent<PKMeshModifier>();
  return modifier->visible;
}

void SceneViewEntry::UpdateVisibility() {
  if (!VisibleButton) return;
  auto* image = VisibleButton->SceneObject()->GetComponent<VornEngine::UI::Image>();
  if (image) image->SetSprite(IsVisible() ? Visible.Get() : Invisible.Get());
}

void SceneViewEntry::UpdatePreview() {
  if (!Script || !IsVisible()) return;
  VornEngine::ModelPreviewRenderer renderer;
  UpdatePreviewImage(renderer.RenderObject(Script->SceneObject(), nullptr, "", kPreviewSize, kPreviewSize));
}

void SceneViewEntry::UpdatePreviewImage(VornEngine::Texture2D* texture) {
  VornEngine::UI::Image* image = Preview.Get();
  if (!image) {
    if (texture) VornEngine::Object::Destroy(texture);
    return;
  }
  ReleasePreview();
  if (!texture) {
    image->SetEnabled(false);
    return;
  }
  m_previewTexture = texture;
  m_previewSprite = VornEngine::Sprite::Create(
      texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, {0.5f, 0.5f}, 100);
  image->SetSprite(m_previewSprite.Get());
  image->SetEnabled(true);
}

void SceneViewEntry::OnDestroy() { ReleasePreview(); }

void SceneViewEntry::ReleasePreview() {
  if (VornEngine::Sprite* sprite = m_previewSprite.Get()) VornEngine::Object::Destroy(sprite);
  if (VornEngine::Texture2D* texture = m_previewTexture.Get()) VornEngine::Object::Destroy(texture);
  m_previewSprite = nullptr;
  m_previewTexture = nullptr;
}

}  // namespace Tavrin
