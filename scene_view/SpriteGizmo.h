#pragma once
// Marks an object that shows a sprite icon for one of its components and gives it a small sphere collider hidden
// from the inspector, so that ray casts can pick the icon. Reports when that component is gone.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"
#include "platform/physics/SphereCollider.h"

namespace Arbelt::QvCommon {

class SpriteGizmo : public VornEngine::ScriptBehaviour {
 public:
  SpriteGizmo() = default;

  // ---- Events ----
  // Raised in the first frame that finds the given Component destroyed.
  VornEngine::Event<SpriteGizmo*> ComponentDestroyed;

  // ---- Icon ----
  // The icon quad drawn for this object.
  VornEngine::Ref<VornEngine::Mesh> Mesh;
  // The component that gave the icon.
  VornEngine::Ref<VornEngine::Component> Component;
  float Scale() const { return m_scale; }
  // The collider's radius is a quarter of the scale.
  void SetScale(float scale);
  VornEngine::SphereCollider* Collider() const { return m_collider.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  VornEngine::Ref<VornEngine::SphereCollider> m_collider;
  VornEngine::Ref<VornEngine::SphereCollider> m_destroyedCollider;
  // A collider the object already had stays when the icon goes; only one made here is destroyed.
  bool m_ownsCollider = false;
  float m_scale = 1;
};

}  // namespace Arbelt::QvCommon
