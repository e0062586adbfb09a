#pragma once
// Renders a template object into a small texture through a snapshot camera: previews of assets and components.
// The object is framed by its bounds and drawn alone on its own layer; the template is left as it was.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Texture2D.h"

namespace Arbelt::QvCommon {

class ObjectToTexture : public VornEngine::ScriptBehaviour {
 public:
  // ---- Settings ----
  // The snapshot camera; without one the camera on the same object is taken at creation. It is kept disabled so
  // that it draws only when a snapshot asks.
  VornEngine::Ref<VornEngine::Camera> Camera;
  // The layer the object is moved to while it is drawn (0..31).
  int objectImageLayer = 0;
  // Scripts of a copy are destroyed before they can run: a preview must not act.
  bool DestroyScripts = true;
  int snapshotTextureWidth = 128;
  int snapshotTextureHeight = 128;
  VornEngine::Vector3 defaultPosition{0.0f, 0.0f, 0.0f};
  // Euler degrees.
  VornEngine::Vector3 defaultRotation{26.0f, 135.0f, -24.0f};
  VornEngine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};

  // ---- Snapshots ----
  // A new texture of the snapshot size, or null when the object has no visible renderer. No camera, or a layer
  // outside 0..31, throws InvalidOperationException; no template throws ArgumentNullException. With instantiate a
  // copy is drawn (the fallback instead when the copy shows nothing); without it the template itself is drawn and
  // then restored.
  VornEngine::Texture2D* TakeObjectSnapshot(VornEngine::SceneObject* objectPrefab, VornEngine::SceneObject* fallback);
  VornEngine::Texture2D* TakeObjectSnapshot(VornEngine::SceneObject* objectPrefab, VornEngine::SceneObject* fallback,
                                            const VornEngine::Vector3& position);
  VornEngine::Texture2D* TakeObjectSnapshot(VornEngine::SceneObject* objectPrefab, VornEngine::SceneObject* fallback,
                                            const VornEngine::Vector3& position,
                                            const VornEngine::Quaternion& rotation,
                                            const VornEngine::Vector3& scale);
  VornEngine::Texture2D* TakeObjectSnapshot(VornEngine::SceneObject* objectPrefab, VornEngine::SceneObject* fallback,
                                            const VornEngine::Vector3& position,
                                            const VornEngine::Quaternion& rotation, const VornEngine::Vector3& scale,
                                            float previewScale, bool instantiate);

 protected:
  void OnCreate() override;

 private:
  // What a drawn template gives back afterwards.
  struct TemplateState {
    bool activeSelf = false;
    VornEngine::Ref<VornEngine::Transform> parent;
    int siblingIndex = 0;
    VornEngine::Vector3 localPosition;
    VornEngine::Quaternion localRotation;
    VornEngine::Vector3 localScale;
    // Every object of the subtree with its own layer, in pre-order.
    std::vector<std::pair<VornEngine::Ref<VornEngine::SceneObject>, int>> layers;
  };
  static TemplateState Remember(VornEngine::SceneObject& object);
  static void Restore(VornEngine::SceneObject& object, const TemplateState& state);

  VornEngine::SceneObject* InstantiateCopy(VornEngine::SceneObject& objectPrefab, VornEngine::SceneObject* fallback,
                                           const VornEngine::Vector3& position,
                                           const VornEngine::Quaternion& rotation);
  VornEngine::Texture2D* Render(VornEngine::SceneObject& object, const VornEngine::Vector3& scale,
                                float previewScale);
};

}  // namespace Arbelt::QvCommon
