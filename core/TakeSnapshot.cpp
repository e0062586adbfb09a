/*
 * Renders TargetPrefab through a temporary camera object and puts the resulting texture on
 * TargetImage as a sprite. Run builds the camera, replaces the owned texture and sprite, then
 * destroys the camera object; OnDestroy releases the pair. The first frame calls Run only when
 * TargetImage is set, but Run also works without one, leaving the result in Texture().
 */
#include "core/TakeSnapshot.h"

#include "core/ObjectToTexture.h"
#include "platform/engine/Rect.h"
#include "platform/graphics/Camera.h"

namespace Arbelt::QvCommon {

void TakeSnapshot::OnFirstFrame() {
  if (TargetImage) Run();
}

void TakeSnapshot::OnDestroy() { DestroyTexture(); }

void TakeSnapshot::Run() {
  VornEngine::SceneObject* cameraObject = CameraPrefab ? VornEngine::Object::Instantiate(CameraPrefab.Get())
                                                       : VornEngine::SceneObject::Create("Snapshot Camera");
  // Both exits destroy the camera object, so a throwing snapshot leaves no stray camera behind.
  try {
    auto* camera = cameraObject->GetComponent<VornEngine::Camera>();
    if (!camera) camera = cameraObject->AddComponent<VornEngine::Camera>();
    camera->SetOrthographic(true);
    auto* snapshot = cameraObject->GetComponent<ObjectToTexture>();
    if (!snapshot) snapshot = cameraObject->AddComponent<ObjectToTexture>();
    // A camera already assigned on the prefab's ObjectToTexture wins over the one found above.
    if (!snapshot->Camera) snapshot->Camera = camera;
    snapshot->Camera->SetEnabled(false);
    snapshot->defaultScale = Scale;

    // Released before the new render, so Texture() is null if the snapshot throws or yields
    // nothing.
    DestroyTexture();
    m_texture = snapshot->TakeObjectSnapshot(TargetPrefab.Get(), FallbackPrefab.Get());
    if (m_texture && TargetImage) {
      const VornEngine::Rect whole{0.0f, 0.0f, static_cast<float>(m_texture->Width()),
                                   static_cast<float>(m_texture->Height())};
      m_sprite = VornEngine::Sprite::Create(m_texture.Get(), whole, {0.5f, 0.5f});
      TargetImage->SetSprite(m_sprite.Get());
    }
  } catch (...) {
    VornEngine::Object::Destroy(cameraObject);
    throw;
  }
  VornEngine::Object::Destroy(cameraObject);
}

// The sprite goes with its texture: it would show nothing once the texture is gone.
void TakeSnapshot::DestroyTexture() {
  VornEngine::Object::Destroy(m_sprite.Get());
  VornEngine::Object::Destroy(m_texture.Get());
  m_sprite = nullptr;
  m_texture = nullptr;
}

}  // namespace Arbelt::QvCommon
