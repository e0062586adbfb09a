#pragma once
// Shows a snapshot of a template on a UI image: a camera is made from CameraPrefab for the one render and gone
// afterwards; the texture lives as long as this component.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"

namespace Arbelt::QvCommon {

class TakeSnapshot : public VornEngine::ScriptBehaviour {
 public:
  // ---- Settings ----
  VornEngine::Ref<VornEngine::SceneObject> CameraPrefab;
  VornEngine::Ref<VornEngine::SceneObject> TargetPrefab;
  VornEngine::Ref<VornEngine::SceneObject> FallbackPrefab;
  VornEngine::Vector3 Scale{1.0f, 1.0f, 1.0f};
  VornEngine::Ref<VornEngine::UI::Image> TargetImage;

  // The last texture made; null before the first run or when the template showed nothing.
  VornEngine::Texture2D* Texture() const { return m_texture.Get(); }

  // Replaces the previous texture by a new snapshot of TargetPrefab and shows it on TargetImage.
  void Run();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void DestroyTexture();

  VornEngine::Ref<VornEngine::Texture2D> m_texture;
  VornEngine::Ref<VornEngine::Sprite> m_sprite;
};

}  // namespace Arbelt::QvCommon
