/*
 * Keeps transforms in a tree and turns their local position, rotation and scale into world values.
 * Setters for world values convert into the parent's space and store only local ones; a change of
 * local placement ends in MarkChanged, which raises one shared version and voids the caches of the
 * whole subtree. World getters ask Cache for a valid entry, compute what it lacks through the
 * parents and note it in the known bits. Sibling order is the order of the parent's child list or,
 * for a root, of its scene's root list.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <atomic>
#include <climits>

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneRegistry.h"

namespace VornEngine {
namespace {
// Divides axis by axis, with 0 for a zero divisor so that a flattened axis yields no infinity: {6,
// 5, 1} by {2, 0, 4} gives {3, 0, 0.25}.
Vector3 Divide(const Vector3& v, const Vector3& by) {
  auto safe = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {safe(v.x, by.x), safe(v.y, by.y), safe(v.z, by.z)};
}

// Shared by every engine, so a transform freed and another made at its address never repeat a stamp.
std::atomic<std::uint64_t> g_lastWorldStamp{0};
// Starts above every cache's initial checkedAt of 0.
std::atomic<std::uint64_t> g_placementVersion{1};
}  // namespace

Transform::Transform() { NotePlacementChange(); }

// Takes over the local placement but not the place in the tree: m_parent and m_children are left
// as they are, so the children move along.
Transform& Transform::operator=(const Transform& other) {
  Component::operator=(other);
  m_localPosition = other.m_localPosition;
  m_localRotation = other.m_localRotation;
  m_localScale = other.m_localScale;
  MarkChanged();
  return *this;
}

// ---- Tree ----

std::vector<Transform*>& Transform::Siblings() const {
  if (m_parent) return m_parent->m_children;
  VornEngine::SceneObject* object = SceneObject();
  if (object->IsTemplate()) {
    // A template's root is in no scene's list. It gets an empty scratch list, cleared on each call
    // so that nothing an earlier caller put there shows up.
    static thread_local std::vector<Transform*> none;
    none.clear();
    return none;
  }
  return Engine::Current().Scenes().Find(object->Scene().Handle())->roots;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent) return;
  if (parent && parent->IsChildOf(this)) {
    throw ArgumentException("A transform cannot become a child of its own subtree.", "parent");
  }
  ObjectWorld& world = Engine::Current().World();
  VornEngine::SceneObject* object = SceneObject();
  // The world values must be read before the relinking; afterwards they would come out through the
  // new parent.
  Vector3 position = Position();
  Quaternion rotation = Rotation();
  Vector3 scale = LossyScale();

  world.NotifyParentChanging(*object);
  VornEngine::SceneObject* oldParent = m_parent ? m_parent->SceneObject() : nullptr;
  // Siblings goes by m_parent and the scene handle, so the old list has to be fetched before
  // either changes.
  std::vector<Transform*>& oldSiblings = Siblings();
  oldSiblings.erase(std::remove(oldSiblings.begin(), oldSiblings.end(), this), oldSiblings.end());
  m_parent = parent;
  if (parent) {
    parent->m_children.push_back(this);
    int handle = parent->SceneObject()->m_sceneHandle;
    // The whole subtree moves to the new parent's scene. A transform that becomes a root keeps its
    // handle and joins the end of that scene's roots.
    object->VisitSubtree(true, [handle](const VornEngine::SceneObject& o) {
      const_cast<VornEngine::SceneObject&>(o).m_sceneHandle = handle;
      return true;
    });
  } else if (!object->IsTemplate()) {
    Engine::Current().Scenes().Find(object->m_sceneHandle)->roots.push_back(this);
  }
  // New local values cancel out the new parent: a world scale of 6 under a parent scale of 2
  // becomes a local 3. Without this the local values stay and the object jumps to wherever the new
  // parent puts them.
  if (worldPositionStays) {
    m_localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
    m_localScale = parent ? Divide(scale, parent->LossyScale()) : scale;
    m_localPosition = parent ? parent->InverseTransformPoint(position) : position;
  }
  MarkChanged();

  // Notified only now, so that listeners find the links, the scene and the placement already
  // final.
  world.NotifyParentChanged(*object);
  if (oldParent) world.NotifyChildrenChanged(*oldParent);
  if (parent) world.NotifyChildrenChanged(*parent->SceneObject());
  world.RefreshActivity(*object);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw ArgumentOutOfRangeException("The child index is out of range.", "index");
  }
  return m_children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& name) const {
  for (Transform* child : m_children) {
    if (child->Name() == name) return child;
  }
  return nullptr;
}

// A transform counts as its own child here, which is how SetParent also refuses a transform as its
// own parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->m_parent) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::Root() const {
  const Transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>& siblings = Siblings();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>& siblings = Siblings();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) return;
  siblings.erase(it);
  // The index counts places after the removal: moving A to 1 in A, B, C leaves B, C and then gives
  // B, A, C. Negative values go first and values that are too large go last.
  std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
  if (m_parent) Engine::Current().World().NotifyChildrenChanged(*m_parent->SceneObject());
}

void Transform::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

// ---- Local placement ----

void Transform::SetLocalPosition(const Vector3& position) {
  m_localPosition = position;
  MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  m_localRotation = rotation;
  MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
  m_localScale = scale;
  MarkChanged();
}

Vector3 Transform::LocalEulerAngles() const { return m_localRotation.EulerAngles(); }

void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

// ---- World placement ----

Vector3 Transform::Position() const {
  WorldCache& cache = Cache();
  if (!(cache.known & kPosition)) {
    cache.position = m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
    cache.known |= kPosition;
  }
  return cache.position;
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  WorldCache& cache = Cache();
  if (!(cache.known & kRotation)) {
    cache.rotation = m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
    cache.known |= kRotation;
  }
  return cache.rotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left.
  SetLocalRotation(m_parent ? Quaternion::Inverse(m_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const { return Rotation().EulerAngles(); }

void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

Vector3 Transform::LossyScale() const {
  WorldCache& cache = Cache();
  if (!(cache.known & kLossyScale)) {
    // From this transform outwards: the parent's lossy scale would round differently.
    Vector3 scale = m_localScale;
    // Scales multiply axis by axis and ignore rotation, so below a rotated parent with uneven
    // scale the result is only an approximation.
    for (const Transform* t = m_parent; t; t = t->m_parent) scale = Vector3::Scale(scale, t->m_localScale);
    cache.lossyScale = scale;
    cache.known |= kLossyScale;
  }
  return cache.lossyScale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::Forward() const { return Rotation() * Vector3{0, 0, 1}; }
Vector3 Transform::Right() const { return Rotation() * Vector3{1, 0, 0}; }
Vector3 Transform::Up() const { return Rotation() * Vector3{0, 1, 0}; }

Matrix4x4 Transform::LocalToWorldMatrix() const {
  WorldCache& cache = Cache();
  if (!(cache.known & kLocalToWorld)) {
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    cache.localToWorld = m_parent ? m_parent->LocalToWorldMatrix() * local : local;
    cache.known |= kLocalToWorld;
  }
  return cache.localToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
  WorldCache& cache = Cache();
  if (!(cache.known & kWorldToLocal)) {
    // The inner call finds this cache already checked at the current version, so the known bits
    // set so far survive it.
    cache.worldToLocal = LocalToWorldMatrix().Inverse();
    cache.known |= kWorldToLocal;
  }
  return cache.worldToLocal;
}

// ---- Moves ----

void Transform::LookAt(const Vector3& point, const Vector3& up) {
  Vector3 forward = point - Position();
  // A point at the transform's own position gives no direction, so the rotation stays.
  if (forward.SqrMagnitude() == 0.0f) return;
  SetRotation(Quaternion::LookRotation(forward, up));
}

void Transform::Rotate(const Vector3& axis, float degrees) {
  // Multiplying on the right turns about the transform's own axes, not the parent's.
  SetLocalRotation(m_localRotation * Quaternion::AngleAxis(degrees, axis));
}

void Transform::Rotate(const Vector3& eulerDegrees) { SetLocalRotation(m_localRotation * Quaternion::Euler(eulerDegrees)); }

// Moves along the transform's own axes in world units, as TransformDirection applies rotation but
// no scale.
void Transform::Translate(const Vector3& translation) { SetPosition(Position() + TransformDirection(translation)); }

// ---- Conversions ----

Vector3 Transform::TransformPoint(const Vector3& point) const {
  // Scale first, then rotation, then position: x = 1 with scale 2, no rotation and position 5
  // gives 7, which the parent then maps in the same way.
  Vector3 local = m_localRotation * Vector3::Scale(point, m_localScale) + m_localPosition;
  return m_parent ? m_parent->TransformPoint(local) : local;
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return Rotation() * direction; }

Vector3 Transform::TransformVector(const Vector3& vector) const {
  Vector3 local = m_localRotation * Vector3::Scale(vector, m_localScale);
  return m_parent ? m_parent->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  // Undoes the outermost ancestor first and this transform last, the reverse of TransformPoint.
  return InverseTransformPointFromParent(m_parent ? m_parent->InverseTransformPoint(point) : point);
}

Vector3 Transform::InverseTransformPointFromParent(const Vector3& inParent) const {
  // Undoes the steps backwards: 7 less position 5 is 2, and divided by scale 2 it is 1 again.
  return Divide(Quaternion::Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  Vector3 inParent = m_parent ? m_parent->InverseTransformVector(vector) : vector;
  return Divide(Quaternion::Inverse(m_localRotation) * inParent, m_localScale);
}

// ---- Change tracking ----

std::uint64_t Transform::PlacementVersion() { return g_placementVersion.load(std::memory_order_relaxed); }

void Transform::NotePlacementChange() { g_placementVersion.fetch_add(1, std::memory_order_relaxed); }

void Transform::MarkChanged() {
  NotePlacementChange();
  // An explicit stack instead of recursion, so a deep tree cannot exhaust the call stack. A stamp
  // of 0 marks a cache as void.
  std::vector<Transform*> stack{this};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->m_hasChanged = true;
    t->m_cache.stamp = 0;
    stack.insert(stack.end(), t->m_children.begin(), t->m_children.end());
  }
}

// ---- World cache ----

Transform::WorldCache& Transform::Cache() const {
  // Nothing anywhere has changed since the whole chain was last checked.
  const std::uint64_t version = PlacementVersion();
  if (m_cache.checkedAt == version && m_cache.stamp != 0) return m_cache;
  // Brings every ancestor up to date first, since a parent's new stamp is what tells this cache
  // that its values are stale.
  const std::uint64_t parentStamp = m_parent ? m_parent->Cache().stamp : 0;
  if (m_cache.stamp == 0 || m_cache.parent != m_parent || m_cache.parentStamp != parentStamp) {
    // Adding 1 makes the first stamp 1, so a valid stamp is not mistaken for the void 0. Clearing
    // the known bits makes each getter compute its value afresh when next asked.
    m_cache.stamp = g_lastWorldStamp.fetch_add(1, std::memory_order_relaxed) + 1;
    m_cache.parent = m_parent;
    m_cache.parentStamp = parentStamp;
    m_cache.known = 0;
  }
  m_cache.checkedAt = version;
  return m_cache;
}

}  // namespace VornEngine
