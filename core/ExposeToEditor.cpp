/*
 * Connects a scene object to the editor: engine steps and setters become class-wide events, and
 * queries answer from the transform tree and from renderers cached at creation. OnCreate runs
 * Init, fixes the effective bounds type and looks up the renderers that Bounds later chooses from.
 * Soft deletion combines a flag, save marks on the exposed subtree and the object's active state.
 * A marker hidden in the hierarchy keeps quiet about its creation, enabling, first frame, movement
 * and destruction, but still announces parent, component and soft-delete changes.
 */
#include "core/ExposeToEditor.h"

#include <algorithm>
#include <cmath>

#include "core/TransformExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::QvCommon {

using VornEngine::HideFlags;

namespace {

VornEngine::Bounds MeshBounds(const VornEngine::Mesh* mesh) { return mesh ? mesh->Bounds() : VornEngine::Bounds(); }

// A renderer without a sprite throws, whereas a missing mesh merely gives a default box, so
// callers of Bounds must expect the exception for sprite objects.
VornEngine::Bounds SpriteBounds(const VornEngine::SpriteRenderer& renderer) {
  const VornEngine::Sprite* sprite = renderer.Sprite();
  if (!sprite) throw VornEngine::MissingReferenceException("The sprite renderer has no sprite.");
  return sprite->Bounds();
}

// Objects left exactly hidden and not saved belong to the system that hid them; clearing the soft-delete marks
// must not expose them.
void SetDoNotSave(VornEngine::Object& object, bool value) {
  const HideFlags flags = object.HideFlags();
  if (value) {
    object.SetHideFlags(flags | HideFlags::NotSaved);
  } else if (flags != HideFlags::HiddenAndNotSaved) {
    object.SetHideFlags(flags & ~HideFlags::NotSaved);
  }
}

}  // namespace

ExposeToEditor& ExposeToEditor::operator=(const ExposeToEditor& other) {
  // Where the original is in its life (woken, paused, mid re-parenting) is its own; the clone starts afresh.
  ScriptBehaviour::operator=(other);
  BoundsObject = other.BoundsObject;
  BoundsType = other.BoundsType;
  CustomBounds = other.CustomBounds;
  CanTransform = other.CanTransform;
  CanInspect = other.CanInspect;
  CanDuplicate = other.CanDuplicate;
  CanDelete = other.CanDelete;
  CanRename = other.CanRename;
  CanCreatePrefab = other.CanCreatePrefab;
  ShowSelectionGizmo = other.ShowSelectionGizmo;
  CanSelect = other.CanSelect;
  CanSnap = other.CanSnap;
  AddColliders = other.AddColliders;
  m_colliders = other.m_colliders;
  // Written directly instead of through SetMarkAsDestroyed, so copying raises no event and touches
  // neither the save marks nor the active state.
  m_markAsDestroyed = other.m_markAsDestroyed;
  // Holds only until OnCreate sets it again from BoundsType.
  m_effectiveBoundsType = other.m_effectiveBoundsType;
  m_localEulerAngles = other.m_localEulerAngles;
  return *this;
}

// ---- Class-wide events ----

#define TAVRIN_CLASS_EVENT(Type, Name) \
  Type& ExposeToEditor::Name() {       \
    static Type event;                 \
    return event;                      \
  }
// Each event is a function-local static, built on first use, so code that subscribes during static
// initialisation finds it ready whatever the order of the source files.
TAVRIN_CLASS_EVENT(ExposeToEditorEvent, AwakedEvent)
TAVRIN_CLASS_EVENT(ExposeToEditorEvent, DestroyingEvent)
TAVRIN_CLASS_EVENT(ExposeToEditorEvent, DestroyedEvent)
TAVRIN_CLASS_EVENT(ExposeToEditorEvent, MarkAsDestroyedChangingEvent)
TAVRIN_CLASS_EVENT(ExposeToEditorEvent, MarkAsDestroyedChangedEvent)
TAVRIN_CLASS_EVENT(ExposeToEditorEvent, NameChangedEvent)
TAVRIN_CLASS_EVENT(ExposeToEditorEvent, TransformChangedEvent)
TAVRIN_CLASS_EVENT(ExposeToEditorEvent, StartedEvent)
TAVRIN_CLASS_EVENT(ExposeToEditorEvent, EnabledEvent)
TAVRIN_CLASS_EVENT(ExposeToEditorEvent, DisabledEvent)
TAVRIN_CLASS_EVENT(ExposeToEditorChangeEvent<ExposeToEditor*>, ParentChangedEvent)
TAVRIN_CLASS_EVENT(ExposeToEditorArgEvent<VornEngine::Component*>, ComponentAddedEvent)
TAVRIN_CLASS_EVENT(ExposeToEditorArgEvent<VornEngine::Component*>, ComponentDestroyedEvent)
using ReloadEvent = ExposeToEditorArgsEvent<VornEngine::Component*, bool>;
// Needs the alias above: the comma between the template arguments would otherwise split them into
// two macro arguments.
TAVRIN_CLASS_EVENT(ReloadEvent, ReloadComponentEditorEvent)
#undef TAVRIN_CLASS_EVENT

// ---- Picking colliders and renderers ----

VornEngine::SpriteRenderer* ExposeToEditor::SpriteRenderer() const { return m_spriteRenderer.Get(); }
VornEngine::MeshFilter* ExposeToEditor::MeshFilter() const { return m_filter.Get(); }
VornEngine::SkinnedMeshRenderer* ExposeToEditor::SkinnedMeshRenderer() const { return m_skinned.Get(); }

// ---- Soft delete ----

void ExposeToEditor::SetMarkAsDestroyed(bool value) {
  if (m_markAsDestroyed == value) return;
  // The flag and the save marks change before the first event, so its handlers already read the
  // new value while the active state is still the old one. The second event follows once SetActive
  // has run.
  m_markAsDestroyed = value;
  SetDoNotSaveMarks(this, value);
  MarkAsDestroyedChangingEvent().Raise(this);
  SceneObject()->SetActive(!value);
  MarkAsDestroyedChangedEvent().Raise(this);
}

void ExposeToEditor::SetDoNotSaveMarks(ExposeToEditor* marker, bool value) {
  SetDoNotSave(*marker->SceneObject(), value);
  SetDoNotSave(*marker, value);
  // Passes true so that children already soft-deleted are marked as well. The walk goes from
  // marker to direct child marker and does not look below a child that has none.
  for (ExposeToEditor* child : marker->GetChildren(true)) SetDoNotSaveMarks(child, value);
}

// ---- Hierarchy ----

ExposeToEditor* ExposeToEditor::GetParent(bool includeDestroyed) const {
  const VornEngine::Transform* parent = Transform()->Parent();
  if (!parent) return nullptr;
  auto* marker = parent->SceneObject()->GetComponent<ExposeToEditor>();
  if (marker && !includeDestroyed && marker->MarkAsDestroyed()) return nullptr;
  return marker;
}

std::vector<ExposeToEditor*> ExposeToEditor::GetChildren(bool includeDestroyed) const {
  std::vector<ExposeToEditor*> children;
  const VornEngine::Transform* transform = Transform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    auto* marker = transform->GetChild(i)->SceneObject()->GetComponent<ExposeToEditor>();
    if (marker && (includeDestroyed || !marker->MarkAsDestroyed())) children.push_back(marker);
  }
  return children;
}

// Applies the same test as GetChildren but stops at the first match and builds no list.
bool ExposeToEditor::HasChildren(bool includeDestroyed) const {
  const VornEngine::Transform* transform = Transform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    auto* marker = transform->GetChild(i)->SceneObject()->GetComponent<ExposeToEditor>();
    if (marker && (includeDestroyed || !marker->MarkAsDestroyed())) return true;
  }
  return false;
}

// The sibling index doubles as an index into the given roots, so these must be in sibling order.
// For a root at index 2 of 5, entries 3 and 4 are tested; null entries and objects without a
// marker are skipped, and null is returned when none qualifies.
ExposeToEditor* ExposeToEditor::NextSibling(const std::vector<VornEngine::SceneObject*>& rootGameObjects) const {
  const VornEngine::Transform* parent = Transform()->Parent();
  const int count = parent ? parent->ChildCount() : static_cast<int>(rootGameObjects.size());
  for (int i = Transform()->GetSiblingIndex() + 1; i < count; ++i) {
    const VornEngine::SceneObject* sibling =
        parent ? parent->GetChild(i)->SceneObject() : rootGameObjects[static_cast<std::size_t>(i)];
    auto* marker = sibling ? sibling->GetComponent<ExposeToEditor>() : nullptr;
    if (marker && !marker->MarkAsDestroyed()) return marker;
  }
  return nullptr;
}

// ---- Bounds ----

VornEngine::Bounds ExposeToEditor::Bounds() const {
  const VornEngine::SceneObject* boundsObject = BoundsObject.Get();
  auto* rect = boundsObject ? dynamic_cast<const VornEngine::UI::RectTransform*>(boundsObject->Transform()) : nullptr;
  const VornEngine::Mesh* filterMesh = m_filter ? m_filter->SharedMesh() : nullptr;
  const VornEngine::Mesh* skinnedMesh = m_skinned ? m_skinned->SharedMesh() : nullptr;
  // Uses the type fixed in OnCreate, so a later change to BoundsType has no effect here.
  switch (m_effectiveBoundsType) {
    case QvCommon::BoundsType::Any:
      // Any takes the first source available, in this order: filter mesh, skinned mesh, sprite,
      // rect transform, custom box. A mesh filter without a mesh counts as absent, so the search
      // moves on.
      if (filterMesh) return MeshBounds(filterMesh);
      if (skinnedMesh) return MeshBounds(skinnedMesh);
      if (m_spriteRenderer) return SpriteBounds(*m_spriteRenderer);
      if (rect) return TransformExtensions::CalculateRelativeRectTransformBounds(rect);
      return CustomBounds;
    case QvCommon::BoundsType::Mesh:
      return MeshBounds(filterMesh);
    case QvCommon::BoundsType::SkinnedMesh:
      return MeshBounds(skinnedMesh);
    case QvCommon::BoundsType::Custom:
      return CustomBounds;
    case QvCommon::BoundsType::Sprite:
      return m_spriteRenderer ? SpriteBounds(*m_spriteRenderer) : VornEngine::Bounds();
    case QvCommon::BoundsType::RectTransform:
      return rect ? TransformExtensions::CalculateRelativeRectTransformBounds(rect) : VornEngine::Bounds();
    case QvCommon::BoundsType::None:
      break;
  }
  return VornEngine::Bounds();
}

VornEngine::Bounds ExposeToEditor::CalculateBounds(float minBoundsSize) const {
  VornEngine::Transform* transform = Transform();
  const std::vector<VornEngine::Renderer*> renderers = SceneObject()->GetComponentsInChildren<VornEngine::Renderer>();
  const VornEngine::Vector3 scale = transform->LocalScale();
  // Although the method is const, the real transform is set to unit scale while the renderers are
  // measured, because their boxes are read as they stand at that moment. The saved scale must be
  // put back before returning.
  transform->SetLocalScale({1, 1, 1});
  VornEngine::Bounds bounds;
  if (renderers.empty()) {
    // Only this case uses minBoundsSize: with no renderers the result is a flat square of that
    // size, without depth, centred on the object.
    bounds = VornEngine::Bounds(transform->Position(), {minBoundsSize, minBoundsSize, 0});
  } else {
    // Starting from the first renderer's box keeps a default-constructed box out of the union.
    bounds = renderers.front()->Bounds();
    for (const VornEngine::Renderer* renderer : renderers) bounds.Encapsulate(renderer->Bounds());
  }
  transform->SetLocalScale(scale);
  return bounds;
}

// ---- Placement ----

VornEngine::Vector3 ExposeToEditor::LocalPosition() const { return Transform()->LocalPosition(); }
void ExposeToEditor::SetLocalPosition(const VornEngine::Vector3& value) { Transform()->SetLocalPosition(value); }
VornEngine::Vector3 ExposeToEditor::LocalScale() const { return Transform()->LocalScale(); }
void ExposeToEditor::SetLocalScale(const VornEngine::Vector3& value) { Transform()->SetLocalScale(value); }

VornEngine::Vector3 ExposeToEditor::GetLocalEulerAngles(bool syncWithTransform) {
  constexpr float kRadToDeg = 57.2957802f;
  const VornEngine::Quaternion remembered = VornEngine::Quaternion::Euler(m_localEulerAngles);
  // A quaternion and its negative describe the same rotation, hence the absolute value; the cap at
  // 1 keeps rounding from pushing acos out of its domain. With 370 remembered and the transform at
  // 10 degrees about the same axis, the dot product is -1, d becomes 1 and 370 is kept.
  const float d = std::min(std::abs(VornEngine::Quaternion::Dot(remembered, Transform()->LocalRotation())), 1.0f);
  // The cut-off treats differences below roughly 0.16 degrees as equal, so rounding noise does not
  // replace the remembered angles. With 370 remembered and the transform at 30, the angle is 20
  // and the transform's own angles take over if syncing is asked for.
  const float angle = d > 0.999998987f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
  if (angle != 0.0f && syncWithTransform) m_localEulerAngles = Transform()->LocalEulerAngles();
  return m_localEulerAngles;
}

void ExposeToEditor::SetLocalEulerAngles(const VornEngine::Vector3& value, bool updateLocalRotation) {
  const VornEngine::Vector3 previous = m_localEulerAngles;
  m_localEulerAngles = value;
  // Compares squared length, so a change shorter than 0.00001 is remembered but not written to the
  // transform. With updateLocalRotation false only the remembered angles change.
  if ((value - previous).SqrMagnitude() >= 1e-10f && updateLocalRotation)
    Transform()->SetLocalRotation(VornEngine::Quaternion::Euler(value));
}

// ---- State ----

bool ExposeToEditor::ActiveInHierarchy() const { return SceneObject()->ActiveInHierarchy(); }
bool ExposeToEditor::ActiveSelf() const { return SceneObject()->ActiveSelf(); }

void ExposeToEditor::SetActiveSelf(bool value) {
  if (ActiveSelf() == value) return;
  SceneObject()->SetActive(value);
  // Both names are announced because the object's own switch feeds into the hierarchy state. Under
  // an inactive parent the second value may in fact be unchanged, so listeners should read it
  // again.
  RaisePropertyChanged("ActiveSelf");
  RaisePropertyChanged("ActiveInHierarchy");
}

void ExposeToEditor::SetName(std::string name, bool ignoreHideFlags) {
  if (name == Name()) return;
  ScriptBehaviour::SetName(std::move(name));
  if (!ignoreHideFlags && IsHidden()) return;
  NameChangedEvent().Raise(this);
  RaisePropertyChanged("Name");
}

void ExposeToEditor::Init() {
  if (m_initialized) return;
  m_initialized = true;
  if (!BoundsObject) BoundsObject = VornEngine::Ref<VornEngine::SceneObject>(SceneObject());
}

bool ExposeToEditor::IsHidden() const { return VornEngine::HasFlag(HideFlags(), HideFlags::HiddenInHierarchy); }

// ---- Components ----

VornEngine::Component* ExposeToEditor::AddComponent(std::type_index type) {
  VornEngine::Component* component = SceneObject()->AddComponent(type);
  // A refused add (a second single-instance component) has nothing to announce.
  if (component) ComponentAddedEvent().Raise(this, component);
  return component;
}

void ExposeToEditor::DestroyComponent(VornEngine::Component* component) {
  if (!component || !component->IsAlive()) return;
  Destroy(component);
  // Raised after the request but before the component is gone, since destruction waits for the end
  // of the frame; handlers can still use the pointer to identify it.
  ComponentDestroyedEvent().Raise(this, component);
}

void ExposeToEditor::ReloadComponentEditor(VornEngine::Component* component, bool force) {
  ReloadComponentEditorEvent().Raise(this, component, force);
}

// ---- Engine steps ----

void ExposeToEditor::OnCreate() {
  Init();
  // Set before the early returns below, so a hidden or wrongly parented marker also counts as
  // awaked although AwakedEvent is never raised for it.
  m_isAwaked = true;
  m_effectiveBoundsType = BoundsType;
  if (VornEngine::SceneObject* boundsObject = BoundsObject.Get()) {
    m_filter = VornEngine::Ref<VornEngine::MeshFilter>(boundsObject->GetComponent<VornEngine::MeshFilter>());
    m_skinned = VornEngine::Ref<VornEngine::SkinnedMeshRenderer>(
        boundsObject->GetComponent<VornEngine::SkinnedMeshRenderer>());
    // The sprite renderer is looked up only when the object has neither kind of mesh component.
    // With one present, the Sprite bounds type therefore yields a default box.
    if (!m_filter && !m_skinned)
      m_spriteRenderer =
          VornEngine::Ref<VornEngine::SpriteRenderer>(boundsObject->GetComponent<VornEngine::SpriteRenderer>());
  }
  if (IsHidden()) return;
  const VornEngine::Transform* parent = Transform()->Parent();
  // A parent must carry a marker or the hierarchy root tag; otherwise the object is only logged
  // and its creation is not announced. An object without a parent passes.
  if (parent && !parent->SceneObject()->GetComponent<ExposeToEditor>() &&
      !parent->SceneObject()->CompareTag(HierarchyRootTag)) {
    VornEngine::Debug::LogWarning(Name() + ": parent GameObject is not exposed to editor");
    return;
  }
  AwakedEvent().Raise(this);
}

void ExposeToEditor::OnEnable() {
  if (!IsHidden()) EnabledEvent().Raise(this);
}

void ExposeToEditor::OnDisable() {
  if (!IsHidden()) DisabledEvent().Raise(this);
}

void ExposeToEditor::OnFirstFrame() {
  if (!IsHidden()) StartedEvent().Raise(this);
}

void ExposeToEditor::OnUpdate() {
  // Unwatched, the flag stays for whoever else reads it.
  if (!TransformChangedEvent().HasSubscribers()) return;
  VornEngine::Transform* transform = Transform();
  if (!transform->HasChanged()) return;
  // Cleared before the event, so that a move made by a handler is not wiped out and can be seen
  // next frame. It is cleared for a hidden marker too, which then raises nothing.
  transform->SetHasChanged(false);
  if (!IsHidden()) TransformChangedEvent().Raise(this);
}

void ExposeToEditor::OnDestroy() {
  // Shutting down or going to the background is no deletion: nobody must react as to one.
  if (m_isPaused || IsHidden()) return;
  DestroyingEvent().Raise(this);
  DestroyedEvent().Raise(this);
}

// Soft-deleted parents are included here and in OnParentChanged, so moving into or out of one is
// still reported.
void ExposeToEditor::OnBeforeParentChange() { m_oldParent = VornEngine::Ref<ExposeToEditor>(GetParent(true)); }

void ExposeToEditor::OnParentChanged() {
  ExposeToEditor* oldParent = m_oldParent.Get();
  ExposeToEditor* newParent = GetParent(true);
  // Compares markers, not transforms: a move between two unexposed parents gives null on both
  // sides and raises nothing.
  if (oldParent != newParent) ParentChangedEvent().Raise(this, oldParent, newParent);
  m_oldParent = VornEngine::Ref<ExposeToEditor>();
}

// Focus, pause and quitting all write the same flag, so the latest call decides whether OnDestroy
// announces a deletion.
void ExposeToEditor::OnFocusChanged(bool focused) { m_isPaused = !focused; }
void ExposeToEditor::OnPauseChanged(bool paused) { m_isPaused = paused; }
void ExposeToEditor::OnQuitting() { m_isPaused = true; }

}  // namespace Arbelt::QvCommon
