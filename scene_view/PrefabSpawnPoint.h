#pragma once
// A palette entry that shows one template (its preview and name) and lets the user drag a copy of it into the scene
// window. While the drag lasts the copy rides a drag plane through the scene's secondary pivot and sits on the first
// surface under the pointer that is not part of itself; the drop registers it as created and selects it, as one
// undo step.

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VornEngine {
class Camera;
class SceneObject;
class Transform;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class ExposeToEditor;
class IQvE;
class Pointer;
class RuntimeWindow;

class PrefabSpawnPoint : public VornEngine::ScriptBehaviour,
                         public VornEngine::UI::IInitializePotentialDragHandler,
                         public VornEngine::UI::IBeginDragHandler,
                         public VornEngine::UI::IDragHandler,
                         public VornEngine::UI::IEndDragHandler {
 public:
  PrefabSpawnPoint() = default;
  // Clones take the scene settings only: the preview and a copy being dragged belong to the original.
  PrefabSpawnPoint& operator=(const PrefabSpawnPoint& other);

  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::SceneObject> m_prefab;
  // Either may be missing.
  VornEngine::Ref<VornEngine::UI::Image> m_preview;
  VornEngine::Ref<VornEngine::UI::Text> m_prefabName;
  // Multiplies every copy's local scale, per axis.
  VornEngine::Vector3 m_prefabScale{1, 1, 1};

  // ---- State ----
  const VornEngine::Vector3& PrefabScale() const { return m_prefabScale; }
  // The copy being dragged, between drag begin and drag end.
  VornEngine::SceneObject* PrefabInstance() const { return m_prefabInstance.Get(); }
  void SetPrefabInstance(VornEngine::SceneObject* instance) { m_prefabInstance = instance; }
  RuntimeWindow* Scene() const { return m_scene.Get(); }
  VornEngine::Texture2D* Texture() const { return m_texture.Get(); }

  // ---- Drag ----
  void OnInitializePotentialDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override;

 protected:
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- Placement ----
  // Horizontal through the pivot, or vertical across the view when the camera looks (almost) horizontally.
  virtual VornEngine::Plane GetDragPlane(const VornEngine::Camera& camera, const Pointer& pointer,
                                         const VornEngine::Vector3& pivot) const;
  // The pointer's ray against the drag plane ahead of its origin; the zero vector and false on a miss. The
  // rotation is always the identity.
  virtual bool GetPointOnDragPlane(const VornEngine::Camera& camera, const Pointer& pointer,
                                   VornEngine::Vector3& point, VornEngine::Quaternion& rotation) const;
  // A copy without a parent, its local scale multiplied by m_prefabScale.
  virtual VornEngine::SceneObject* InstantiatePrefab(VornEngine::SceneObject& prefab,
                                                     const VornEngine::Vector3& point,
                                                     const VornEngine::Quaternion& rotation);
  // The copy's marker, added when missing.
  virtual QvCommon::ExposeToEditor* ExposeToEditor(VornEngine::SceneObject& instance);

 private:
  // The scene window's camera and pointer; false when either is gone.
  bool ScenePointer(VornEngine::Camera*& camera, Pointer*& pointer) const;
  bool IsPartOfInstance(VornEngine::Transform* transform) const;
  // Whether the event comes from the finger (or button) that began the drag under way.
  bool OwnsDrag(const VornEngine::UI::PointerEventData& eventData) const;

  // The preview and the sprite that shows it in m_preview; both made for this entry and destroyed with it.
  VornEngine::Ref<VornEngine::Texture2D> m_texture;
  VornEngine::Ref<VornEngine::Sprite> m_sprite;
  VornEngine::Ref<VornEngine::SceneObject> m_prefabInstance;
  std::unordered_set<VornEngine::Ref<VornEngine::Transform>> m_prefabInstanceTransforms;
  // The pointer that began the drag under way; none while idle.
  std::optional<std::int32_t> m_dragPointerId;
  VornEngine::Plane m_dragPlane;
  InterfaceRef<IQvE> m_editor;
  VornEngine::Ref<RuntimeWindow> m_scene;
};

}  // namespace Arbelt::QvCommon
