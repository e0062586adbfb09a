#pragma once
// Position, rotation and scale of a scene object, and its place in the tree: parent, children, sibling order.
// Every object has exactly one. World values are derived from the parent chain on demand and kept until something
// they depend on changes, so reading them again costs no arithmetic.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {

class Transform : public Component {
 public:
  Transform();
  // A clone takes over the local placement only; where it hangs in the tree is the clone's own.
  Transform& operator=(const Transform& other);

  // ---- Tree ----
  Transform* Parent() const { return m_parent; }
  // Moves under the parent (null: the root of the object's scene), appended last. worldPositionStays keeps the
  // world placement; otherwise the local values stay. A parent inside this subtree throws ArgumentException.
  void SetParent(Transform* parent, bool worldPositionStays);
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Transform* GetChild(int index) const;  // out of range throws ArgumentOutOfRangeException
  Transform* Find(const std::string& name) const;  // among direct children
  bool IsChildOf(const Transform* ancestor) const;  // itself counts
  Transform* Root() const;
  int GetSiblingIndex() const;
  // Afterwards the index is the argument clamped to [0, count - 1]; int max means last.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // ---- Local placement ----
  const Vector3& LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(const Vector3& position);
  const Quaternion& LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  const Vector3& LocalScale() const { return m_localScale; }
  void SetLocalScale(const Vector3& scale);
  Vector3 LocalEulerAngles() const;  // degrees, each in [0, 360)
  void SetLocalEulerAngles(const Vector3& degrees);

  // ---- World placement ----
  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const;  // degrees, each in [0, 360)
  void SetEulerAngles(const Vector3& degrees);
  Vector3 LossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;

  // ---- Moves ----
  // Turns so that forward points at the point, with up as close to the given up as it can be.
  void LookAt(const Vector3& point, const Vector3& up = Vector3{0, 1, 0});
  void Rotate(const Vector3& axis, float degrees);          // about a local axis
  void Rotate(const Vector3& eulerDegrees);                  // local Euler increments, z then x then y
  void Translate(const Vector3& translation);                // in local axes

  // ---- Conversions ----
  Vector3 TransformPoint(const Vector3& point) const;          // local point to world
  Vector3 TransformDirection(const Vector3& direction) const;  // rotation only
  Vector3 TransformVector(const Vector3& vector) const;        // rotation and scale
  Vector3 InverseTransformPoint(const Vector3& point) const;
  // The last step of InverseTransformPoint: a point given in the parent's space (the world's without a parent).
  Vector3 InverseTransformPointFromParent(const Vector3& inParent) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  // ---- Change tracking ----
  // Set by any change of position, rotation, scale or parent of this transform or an ancestor; cleared only by
  // the code that watches it. A new transform starts changed.
  bool HasChanged() const { return m_hasChanged; }
  void SetHasChanged(bool changed) { m_hasChanged = changed; }
  // A count that moves on with every change that may move any transform's world placement: a local change, a
  // reparent, a relink of the tree, a transform made. World values read at one count hold for as long as the count
  // stands still, so a cache of them (this transform's own, a rectangle's world plane, a collider's world box) is checked
  // in one comparison instead of a walk up the parent chain. Shared by every engine and thread.
  static std::uint64_t PlacementVersion();

 private:
  friend class ObjectWorld;
  friend class SceneObject;
  void MarkChanged();
  // For the tree's direct relinks (cloning, destroying and replacing a transform), which bypass MarkChanged.
  static void NotePlacementChange();
  std::vector<Transform*>& Siblings() const;

  // ---- World cache ----
  // Each derivation of the world values gets a stamp no other derivation ever had. A transform's values hold while
  // its own locals are untouched and its parent is the one, with the stamp, they were derived under; so a change
  // anywhere above reaches every descendant however the tree was relinked (cloning, destroying and replacing a
  // transform relink the tree directly). Each value is worked out the first time it is asked for, by exactly the
  // operations, in the order, that deriving it afresh takes, so it is bit for bit what it would be. Reading world
  // values writes the cache: like every engine object, a tree is used from one thread at a time.
  enum WorldValue : std::uint8_t {
    kPosition = 1,
    kRotation = 2,
    kLossyScale = 4,
    kLocalToWorld = 8,
    kWorldToLocal = 16,
  };
  struct WorldCache {
    std::uint64_t stamp = 0;  // 0: to be derived again
    std::uint64_t checkedAt = 0;  // the placement version at which the chain was last found unchanged
    const Transform* parent = nullptr;
    std::uint64_t parentStamp = 0;
    std::uint8_t known = 0;  // WorldValue bits
    Vector3 position;
    Quaternion rotation;
    Vector3 lossyScale;
    Matrix4x4 localToWorld;
    Matrix4x4 worldToLocal;
  };
  WorldCache& Cache() const;

  Vector3 m_localPosition{0, 0, 0};
  Quaternion m_localRotation = Quaternion::identity;
  Vector3 m_localScale{1, 1, 1};
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  bool m_hasChanged = true;
  mutable WorldCache m_cache;
};

}  // namespace VornEngine
