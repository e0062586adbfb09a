/*
 * Runs the common life of a handle: it keeps the selection, decides where the handle sits, carries
 * a drag over to the selected transforms and has the handle drawn. For several targets in Center
 * mode, or at least one in Custom mode, SetTargets puts a CommonCenter object with one proxy per
 * target in their place, and RefreshCenter copies the proxies' poses back. BeginDrag, OnUpdate and
 * EndDrag make up a drag, with undo recording opened and closed at its ends. Drawing goes through
 * a Model if there is one, otherwise through the camera's command buffer.
 */
#include "handles/BaseHandle.h"

#include <algorithm>
#include <cmath>

#include "core/ExposeToEditor.h"
#include "core/GameObjectExtensions.h"
#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/ITouchInput.h"
#include "core/LockAxes.h"
#include "core/Pointer.h"
#include "core/RuntimeTools.h"
#include "core/TransformUtility.h"
#include "handles/BaseHandleInput.h"
#include "handles/HandleWindowRendering.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/physics/MeshCollider.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/QvECamera.h"

namespace Arbelt::QvHandles {

using VornEngine::Mathf;
using VornEngine::Quaternion;
using VornEngine::Ref;
using VornEngine::Vector3;

namespace {

// Compared with squared lengths, so it stands for a distance of 1e-5.
constexpr float kSqrTolerance = 1e-10f;
// A quaternion dot is the cosine of half the angle between two rotations, so turns below roughly
// 0.16 degrees count as no change.
constexpr float kRotationDot = 0.999999f;

// Held in a function so that it exists by the time the first handle registers. Entries are weak
// and may have died, so a reader has to test each one; AwakeOverride and OnDestroyOverride sweep
// out the dead.
std::vector<Ref<BaseHandle>>& Registry() {
  static std::vector<Ref<BaseHandle>> handles;
  return handles;
}

// Drops dead references, so the result can be shorter than the list and its indexes need not match
// it.
std::vector<VornEngine::Transform*> Raw(const TransformArray& list) {
  std::vector<VornEngine::Transform*> raw;
  for (const Ref<VornEngine::Transform>& t : list) {
    if (t) raw.push_back(t.Get());
  }
  return raw;
}

// Used for static targets, which must not be moved, turned or scaled by a handle.
void SetMoveRotateScaleLocks(QvCommon::LockObject& lock) {
  lock.SetPositionX(true);
  lock.SetPositionY(true);
  lock.SetPositionZ(true);
  lock.SetRotationX(true);
  lock.SetRotationY(true);
  lock.SetRotationZ(true);
  lock.SetRotationFree(true);
  lock.SetRotationScreen(true);
  lock.SetScaleX(true);
  lock.SetScaleY(true);
  lock.SetScaleZ(true);
}

}  // namespace

// ---- Class-wide ----

const std::vector<Ref<BaseHandle>>& BaseHandle::AllHandles() { return Registry(); }

// Returns what must be added to each coordinate to reach the nearest grid line, not the snapped
// point: with grid 0.5, 1.3 rounds to 1.5 and gives 0.2. The grid size is a divisor and must not
// be zero.
Vector3 BaseHandle::GetGridOffset(float gridSize, const Vector3& v) {
  const auto offset = [gridSize](float c) { return Mathf::Round(c / gridSize) * gridSize - c; };
  return {offset(v.x), offset(v.y), offset(v.z)};
}

// ---- State ----

void BaseHandle::SetSelectedAxis(RuntimeHandleAxis axis) {
  // Hovering calls this every frame; leaving early avoids recording the command buffer again for
  // an unchanged axis.
  if (axis == m_selectedAxis) return;
  m_selectedAxis = axis;
  if (Model) {
    Model->Select(axis);
  } else {
    TryRefreshCommandBuffer();
  }
}

// ---- Locks ----

void BaseHandle::SetSharedLockObject(std::shared_ptr<QvCommon::LockObject> value) {
  m_sharedLockObject = std::move(value);
  QvCommon::RuntimeTools* tools = Tools();
  // Ties the lock to the editor-wide one each time it is replaced; a fresh lock object would
  // otherwise ignore the global locks.
  if (m_sharedLockObject && tools && tools->LockAxes()) m_sharedLockObject->SetGlobalLock(tools->LockAxes());
  if (Model && !ModelIsTemplate()) Model->SetLock(m_sharedLockObject);
}

// Keeps the assigned lock apart from the one in force. In the XYZ3D mode both are the same object;
// in a flat mode the locks for that view are added to a copy, so the caller's object stays
// unchanged and the added locks can be dropped when the mode changes.
void BaseHandle::AssignLockObject(std::shared_ptr<QvCommon::LockObject> assigned, ModeLocks addLocks) {
  m_assignedLockObject = assigned;
  m_modeLocks = addLocks;
  if (CurrentMode() == Mode::XYZ3D) {
    // The qualified call goes straight to the base version, bypassing overrides in derived
    // handles, which could otherwise lead back here.
    BaseHandle::SetSharedLockObject(std::move(assigned));
    return;
  }
  auto lock = assigned ? std::make_shared<QvCommon::LockObject>(*assigned) : std::make_shared<QvCommon::LockObject>();
  addLocks(*lock, CurrentMode());
  BaseHandle::SetSharedLockObject(std::move(lock));
}

std::shared_ptr<QvCommon::LockObject> BaseHandle::OwnLockObject() const {
  // Returns the lock without the additions for the view mode. Code that saves a lock and sets it
  // again must use this one, or the additions of a flat view would become part of the assigned
  // lock.
  return m_modeLocks ? m_assignedLockObject : SharedLockObject();
}

std::shared_ptr<QvCommon::LockObject> BaseHandle::LockObject() const {
  const std::shared_ptr<QvCommon::LockObject> shared = SharedLockObject();
  // Hands out a copy, and an empty lock instead of null, so changes to the result do not reach the
  // handle until it is passed to SetLockObject.
  return shared ? std::make_shared<QvCommon::LockObject>(*shared) : std::make_shared<QvCommon::LockObject>();
}

void BaseHandle::SetLockObject(const std::shared_ptr<QvCommon::LockObject>& value) {
  SetSharedLockObject(value ? std::make_shared<QvCommon::LockObject>(*value) : nullptr);
}

// ---- Pose ----

Vector3 BaseHandle::Position() const { return HandleObjectPosition(); }

void BaseHandle::SetPosition(const Vector3& position) { Transform()->SetPosition(position); }

Vector3 BaseHandle::HandleObjectPosition() const { return Transform()->Position(); }

Quaternion BaseHandle::Rotation() const {
  // Works on the real targets and not on the shared centre, whose own rotation is set from this
  // result.
  if (m_activeRealTargets.empty() || !m_activeRealTargets.front()) return Quaternion::identity;
  // Several targets have no common rotation, so the handle lines up with the world axes in Center
  // mode even if Local is chosen.
  if (PivotMode() == QvCommon::RuntimePivotMode::Center && m_activeRealTargets.size() >= 2) {
    return Quaternion::identity;
  }
  if (PivotRotation() == QvCommon::RuntimePivotRotation::Global) return Quaternion::identity;
  return m_activeRealTargets.front()->Rotation();
}

QvCommon::RuntimePivotMode BaseHandle::PivotMode() const {
  const std::shared_ptr<QvCommon::LockObject> lock = SharedLockObject();
  // A pivot mode stored in the lock object wins over the editor's tools; without either the answer
  // is Center.
  if (lock && lock->PivotMode()) return *lock->PivotMode();
  const QvCommon::RuntimeTools* tools = Tools();
  return tools ? tools->PivotMode() : QvCommon::RuntimePivotMode::Center;
}

QvCommon::RuntimePivotRotation BaseHandle::PivotRotation() const {
  const std::shared_ptr<QvCommon::LockObject> lock = SharedLockObject();
  if (lock && lock->PivotRotation()) return *lock->PivotRotation();
  const QvCommon::RuntimeTools* tools = Tools();
  return tools ? tools->PivotRotation() : QvCommon::RuntimePivotRotation::Local;
}

Vector3 BaseHandle::CustomPivot() const {
  const QvCommon::RuntimeTools* tools = Tools();
  return tools ? tools->CustomPivotPosition() : Vector3::zero;
}

Vector3 BaseHandle::GetCenterPosition(const VornEngine::Transform* transform) const {
  return QvCommon::TransformUtility::GetCenter(transform);
}

Vector3 BaseHandle::GetCommonCenterPosition() const {
  if (PivotMode() == QvCommon::RuntimePivotMode::Custom) return CustomPivot();
  const std::vector<VornEngine::Transform*> targets = Raw(Targets());
  // The mean of nothing has no value: the handle stays where it is.
  if (targets.empty()) return HandleObjectPosition();
  return QvCommon::TransformUtility::GetCommonCenter(targets);
}

// ---- Targets ----

VornEngine::Transform* BaseHandle::Target() const {
  const TransformArray& targets = Targets();
  return targets.empty() ? nullptr : targets.front().Get();
}

const TransformArray& BaseHandle::RealTargets() const { return m_realTargets ? *m_realTargets : Targets(); }

// Cleans the list in place and returns a narrower one. Dead, unsaved and repeated entries leave
// the list; the result also omits each transform with an ancestor in it, because moving the
// ancestor already moves it and it would move twice. For child C and its parent P, [C, P, P]
// becomes [C, P] and the result is [P].
TransformArray BaseHandle::Filter(TransformArray& list) {
  TransformArray kept;
  for (const Ref<VornEngine::Transform>& t : list) {
    if (!t) continue;
    if ((t->SceneObject()->HideFlags() & VornEngine::HideFlags::NotSaved) != VornEngine::HideFlags::None) continue;
    if (std::find(kept.begin(), kept.end(), t) == kept.end()) kept.push_back(t);
  }
  list = kept;
  TransformArray active;
  for (const Ref<VornEngine::Transform>& t : kept) {
    bool hasKeptAncestor = false;
    // Climbs to the root and not just one level, so a grandchild is left out even when the parent
    // between is not selected.
    for (VornEngine::Transform* parent = t->Parent(); parent != nullptr && !hasKeptAncestor; parent = parent->Parent()) {
      hasKeptAncestor = std::find(kept.begin(), kept.end(), Ref<VornEngine::Transform>(parent)) != kept.end();
    }
    if (!hasKeptAncestor) active.push_back(t);
  }
  return active;
}

// Sets what the handle acts on directly, either the selection or the shared centre, and replaces
// the lock with one worked out from these objects. A caller that wants to keep its lock has to
// save it first and put it back.
void BaseHandle::SetTargets_Internal(const TransformArray& targets) {
  m_targets = targets;
  m_activeTargets = Filter(m_targets);
  std::vector<Ref<QvCommon::LockAxes>> lockAxes;
  bool anyStatic = false;
  for (const Ref<VornEngine::Transform>& t : m_activeTargets) {
    for (QvCommon::LockAxes* axes : t->SceneObject()->GetComponents<QvCommon::LockAxes>()) lockAxes.emplace_back(axes);
    anyStatic = anyStatic || t->SceneObject()->IsStatic();
  }
  std::shared_ptr<QvCommon::LockObject> lock = QvCommon::LockAxes::Eval(lockAxes);
  // One static object locks the whole selection, since a drag applies to all targets together.
  if (anyStatic) SetMoveRotateScaleLocks(*lock);
  SetSharedLockObject(lock);
  if (!m_activeTargets.empty()) Transform()->SetPosition(m_activeTargets.front()->Position());
  if (IsStarted() && Model) SyncModelTransform();
}

bool BaseHandle::HasCommonCenterMode(std::size_t count) const {
  const QvCommon::RuntimePivotMode mode = PivotMode();
  return (mode == QvCommon::RuntimePivotMode::Center && count >= 2) ||
         (mode == QvCommon::RuntimePivotMode::Custom && count >= 1);
}

void BaseHandle::SetTargets(const TransformArray& targets) {
  // The old centre goes at once, before the new one is made. This also empties the lists it was
  // kept in, so callers pass a copy of a member list and not the member itself.
  DestroyCommonCenter(true);
  m_realTargets = targets;
  // Must be filled before the centre is built below, because Rotation() reads it.
  m_activeRealTargets = Filter(*m_realTargets);
  SetTargets_Internal(targets);
  if (m_targets.empty() || !HasCommonCenterMode(m_activeTargets.size())) return;

  const Vector3 center = GetCommonCenterPosition();
  VornEngine::SceneObject* commonCenter = VornEngine::SceneObject::Create("CommonCenter");
  commonCenter->Transform()->SetParent(Transform()->Parent(), true);
  commonCenter->Transform()->SetPositionAndRotation(center, Rotation());
  m_commonCenter = {Ref<VornEngine::Transform>(commonCenter->Transform())};
  // Runs over the filtered real targets, so proxy i belongs to real target i; RefreshCenter pairs
  // them by index.
  for (const Ref<VornEngine::Transform>& t : *m_realTargets) {
    VornEngine::SceneObject* proxy = VornEngine::SceneObject::Create("ActiveTarget " + t->SceneObject()->Name());
    proxy->Transform()->SetParent(commonCenter->Transform(), true);
    proxy->Transform()->SetPositionAndRotation(t->Position(), t->Rotation());
    proxy->Transform()->SetLocalScale(t->LocalScale());
    m_commonCenterTarget.emplace_back(proxy->Transform());
  }
  // The centre is a new object without LockAxes, so evaluating it would lose the locks of the real
  // targets. They are saved here and set again after the switch.
  const std::shared_ptr<QvCommon::LockObject> lock = OwnLockObject();
  SetTargets_Internal(m_commonCenter);
  SetSharedLockObject(lock);
}

void BaseHandle::RefreshCenter() {
  if (m_commonCenterTarget.empty() || !m_realTargets || !HasCommonCenterMode(m_realTargets->size())) return;
  const std::size_t count = std::min(m_commonCenterTarget.size(), m_realTargets->size());
  for (std::size_t i = 0; i < count; ++i) {
    VornEngine::Transform* proxy = m_commonCenterTarget[i].Get();
    VornEngine::Transform* target = (*m_realTargets)[i].Get();
    if (!proxy || !target) continue;
    // The proxies hang under the centre, so the engine has already worked out how a turn or scale
    // about the pivot shifts each target; the world pose just has to be copied.
    target->SetPositionAndRotation(proxy->Position(), proxy->Rotation());
    // A proxy starts with its target's local scale, so its world scale includes what the drag did
    // to the centre: under an unscaled parent, 2 with the centre at 1.5 gives 3.
    target->SetLocalScale(proxy->LossyScale());
  }
}

void BaseHandle::Refresh() {
  if (m_commonCenter.empty() || !m_commonCenter.front()) return;
  const TransformArray& real = RealTargets();
  const std::vector<VornEngine::Transform*> targets = Raw(real);
  if (targets.empty()) return;
  Vector3 sum;
  // Averages the objects' centres and not their pivots: centres at x = 0 and x = 4 put the handle
  // at 2.
  for (const VornEngine::Transform* t : targets) sum += GetCenterPosition(t);
  VornEngine::Transform* center = m_commonCenter.front().Get();
  center->SetPositionAndRotation(sum / static_cast<float>(targets.size()), Rotation());
  CopyCenterToOtherHandles();
  Transform()->SetPosition(center->Position());
  if (Model) SyncModelTransform();
}

void BaseHandle::CopyCenterToOtherHandles() {
  if (m_commonCenter.empty() || !m_commonCenter.front()) return;
  const VornEngine::Transform* center = m_commonCenter.front().Get();
  for (const Ref<BaseHandle>& other : Registry()) {
    // Keeps the centres of the other active handles of the same editor in step, so a move made
    // with one is known to them too. Their proxies follow as children.
    if (!other || other.Get() == this || other->Editor() != Editor()) continue;
    if (!other->SceneObject()->ActiveInHierarchy() || other->m_commonCenter.empty()) continue;
    VornEngine::Transform* otherCenter = other->m_commonCenter.front().Get();
    if (!otherCenter) continue;
    otherCenter->SetPositionAndRotation(center->Position(), center->Rotation());
    otherCenter->SetLocalScale(center->LocalScale());
  }
}

// SetTargets destroys at once because it builds a replacement right after; disabling and
// destroying the handle leave it to the engine's normal deferred destruction.
void BaseHandle::DestroyCommonCenter(bool immediately) {
  const auto destroy = [immediately](const TransformArray& list) {
    for (const Ref<VornEngine::Transform>& t : list) {
      if (!t) continue;
      if (immediately) {
        VornEngine::Object::DestroyImmediate(t->SceneObject());
      } else {
        VornEngine::Object::Destroy(t->SceneObject());
      }
    }
  };
  // The proxies are children of the centre: they go first so that none is destroyed twice.
  destroy(m_commonCenterTarget);
  destroy(m_commonCenter);
  m_commonCenter.clear();
  m_commonCenterTarget.clear();
}

// ---- Drag protocol ----

void BaseHandle::BeginDrag() {
  HasMoved = false;
  QvCommon::RuntimeTools* tools = Tools();
  // A drag needs an active window and a free tool slot: while another tool holds the slot, the
  // pointer belongs to that one.
  if (!tools || tools->IsViewing() || !IsWindowActive() || tools->ActiveTool() != nullptr) return;
  if (WindowCamera() && !IsPointerOverWindow()) return;
  m_isDragging = OnBeginDrag();
  if (m_isDragging) {
    // Raised while the targets still have their old poses, so a listener can note them; recording
    // also opens before the first OnDrag.
    BeforeDrag.Raise(this);
    tools->SetActiveTool(this);
    BeginRecordTransform();
  } else if (tools->ActiveTool() == this) {
    tools->SetActiveTool(nullptr);
  }
}

void BaseHandle::EndDrag() {
  if (!m_isDragging) return;
  HasMoved = false;
  OnDrop();
  EndRecordTransform();
  // Cleared before Drop is raised, so listeners find a handle that is no longer dragging. The tool
  // slot is not freed here but in OnLateUpdate, which keeps it taken for the rest of the update.
  m_isDragging = false;
  TryRefreshCommandBuffer();
  Drop.Raise(this);
}

bool BaseHandle::OnBeginDrag() {
  if (!IsWindowActive() || Target() == nullptr) return false;
  // Picks the axis anew at the press, so the drag does not depend on a hover result from an
  // earlier frame. It returns true even when no axis was hit.
  SetSelectedAxis(HitTester ? HitTester->GetSelectedAxis(this) : RuntimeHandleAxis::None);
  return true;
}

RuntimeHandleAxis BaseHandle::HitTest(float& distance) {
  // The base handle cannot be hit: an infinite distance loses against any real hit.
  distance = Mathf::Infinity;
  return RuntimeHandleAxis::None;
}

// ---- Drag planes ----

VornEngine::Plane BaseHandle::GetDragPlane(const VornEngine::Matrix4x4& matrix, const Vector3& axis) const {
  // The plane passes through the matrix's origin with the transformed axis as normal; normalizing
  // removes the matrix's scale, which would distort distances.
  return VornEngine::Plane(matrix.MultiplyVector(axis).Normalized(), matrix.MultiplyPoint(Vector3::zero));
}

VornEngine::Plane BaseHandle::GetDragPlane(const Vector3& axis) const {
  const VornEngine::Camera* camera = WindowCamera();
  if (!camera || !Appearance) return {};
  QvHDrawingSettings pose;
  pose.Position = HandleObjectPosition();
  pose.Rotation = Rotation();
  return Appearance->GetDragPlane(*camera, axis, pose);
}

bool BaseHandle::GetPointOnDragPlane(const VornEngine::Ray& ray, Vector3& point) const {
  return GetPointOnDragPlane(m_dragPlane, ray, point);
}

bool BaseHandle::GetPointOnDragPlane(const VornEngine::Plane& plane, const VornEngine::Ray& ray,
                                     Vector3& point) const {
  float distance = 0;
  if (plane.Raycast(ray, distance)) {
    point = ray.GetPoint(distance);
    return true;
  }
  // A ray that misses gives zero, which is also a valid point, so callers must go by the returned
  // flag.
  point = Vector3::zero;
  return false;
}

// ---- View mode ----

void BaseHandle::UpdateCurrentMode() {
  const VornEngine::Camera* camera = WindowCamera();
  // The mode stays fixed during a drag; switching would change the locks under the pointer.
  if (m_isDragging || !camera) return;
  // An orthographic camera looks the same way everywhere, so its forward axis counts; a
  // perspective one sees the handle along the line from the camera.
  const Vector3 v = camera->Orthographic() ? camera->Transform()->Forward()
                                           : (Position() - camera->Transform()->Position()).Normalized();
  const Quaternion q = Rotation();
  // A dot of 0.98 means the view is within about 11.5 degrees of the axis, from either side. The
  // three axes are perpendicular, so two cannot pass together.
  const auto facing = [&](const Vector3& axis) { return Mathf::Abs(Vector3::Dot(v, q * axis)) >= 0.98f; };
  if (facing(Vector3::forward)) {
    SetCurrentMode(Mode::XY2D);
  } else if (facing(Vector3::up)) {
    SetCurrentMode(Mode::XZ2D);
  } else if (facing(Vector3::right)) {
    SetCurrentMode(Mode::YZ2D);
  } else {
    SetCurrentMode(Mode::XYZ3D);
  }
}

// ---- Undo ----

void BaseHandle::BeginRecordTransform() {
  QvCommon::IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr;
  if (!EnableUndo || !undo) return;
  undo->BeginRecord();
  // Records the real targets and not the centre or its proxies, which are rebuilt after an undo or
  // redo.
  for (const Ref<VornEngine::Transform>& t : m_activeRealTargets) {
    if (t) undo->BeginRecordTransform(t.Get());
  }
  undo->EndRecord();
}

void BaseHandle::EndRecordTransform() {
  QvCommon::IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr;
  if (!EnableUndo || !undo) return;
  // The undo stack can keep the callbacks after the handle is gone, so they hold a weak reference
  // and test it.
  const Ref<BaseHandle> self(this);
  undo->BeginRecord();
  for (const Ref<VornEngine::Transform>& t : m_activeRealTargets) {
    if (!t) continue;
    undo->EndRecordTransform(
        t.Get(),
        [self](VornEngine::Transform* transform) {
          if (self) self->RefreshCollider(transform);
        },
        [self](VornEngine::Transform* transform) {
          if (self && self->SceneObject()->ActiveInHierarchy()) {
            self->StartRoutine(self->RefreshColliderNextFrame(Ref<VornEngine::Transform>(transform)));
          }
        });
    RefreshCollider(t.Get());
  }
  undo->EndRecord();
}

void BaseHandle::RefreshCollider(VornEngine::Transform* transform) {
  if (transform == nullptr) return;
  VornEngine::SceneObject* object = transform->SceneObject();
  // Toggling the collider makes the engine rebuild it at the new pose.
  auto* collider = object->GetComponent<VornEngine::MeshCollider>();
  if (collider && object->GetComponent<QvCommon::ExposeToEditor>()) {
    collider->SetEnabled(false);
    collider->SetEnabled(true);
  }
  // Sent whether or not the object has a collider, so selection displays are updated as well.
  if (Editor() && Editor()->Undo()) Editor()->Undo()->RaiseRefreshSelection();
}

VornEngine::Routine BaseHandle::RefreshColliderNextFrame(Ref<VornEngine::Transform> transform) {
  // Waits one frame before refreshing. The reference is a by-value parameter, so it lives in the
  // routine itself, and it is tested afterwards because the object may be destroyed in the
  // meantime.
  co_yield nullptr;
  if (transform) RefreshCollider(transform.Get());
}

void BaseHandle::OnUndoCompleted() { RetargetAfterUndoOrRedo(); }

void BaseHandle::OnRedoCompleted() { RetargetAfterUndoOrRedo(); }

void BaseHandle::RetargetAfterUndoOrRedo() {
  const QvCommon::RuntimePivotMode mode = PivotMode();
  // Other modes have no centre or proxies that could be out of date after poses were restored.
  if (mode != QvCommon::RuntimePivotMode::Center && mode != QvCommon::RuntimePivotMode::Custom) return;
  if (!m_realTargets) return;
  // A handle whose single target is itself has no outside selection to gather again.
  if (m_realTargets->size() == 1 && m_realTargets->front().Get() == Transform()) return;
  // Copied first, because SetTargets overwrites the list this comes from.
  const TransformArray real = *m_realTargets;
  SetTargets(real);
}

// ---- Engine steps ----

void BaseHandle::AwakeOverride() {
  std::erase_if(Registry(), [](const Ref<BaseHandle>& h) { return !h; });
  Registry().emplace_back(this);
  HandrelComponent::InitializeIfRequired(Appearance);
  HandrelHitTester::InitializeIfRequired(Window(), HitTester);
  // SetTargets derives a lock from the targets; one assigned before this step has to survive it,
  // so it is saved and set again.
  const auto keepingLock = [this](const TransformArray& targets) {
    const std::shared_ptr<QvCommon::LockObject> lock = OwnLockObject();
    SetTargets(targets);
    SetSharedLockObject(lock);
  };
  if (!m_targets.empty() && m_targets != m_commonCenter) keepingLock(TransformArray(m_targets));
  // Without a selection the handle targets its own transform, so Target() has something to return.
  if (Targets().empty()) keepingLock({Ref<VornEngine::Transform>(Transform())});
  if (Model) InstantiateModelTemplate();
}

void BaseHandle::OnFirstFrame() {
  QvEComponent::OnFirstFrame();
  BaseHandleInput* input = GetComponent<BaseHandleInput>();
  // An input component serves one handle. If the one found is already bound to another handle on
  // the same object, this handle gets its own.
  if (!input || (input->GetHandle() != nullptr && input->GetHandle() != this)) {
    input = SceneObject()->AddComponent<BaseHandleInput>();
  }
  input->SetHandle(this);
  m_input = input;

  QvCommon::IQvECamera* camera = HandleWindowRendering::FindCamera(Window());
  VornEngine::Camera* windowCamera = WindowCamera();
  // Reuses a camera component that is already there and adds one only if none is found, so handles
  // on one window share it.
  if (!camera && windowCamera) {
    auto* own = windowCamera->SceneObject()->AddComponent<QvCommon::QvECamera>();
    own->SetEvent(VornEngine::CameraEvent::AfterImageEffectsOpaque);
    camera = own;
  }
  m_qveCamera = QvCommon::InterfaceRef<QvCommon::IQvECamera>(camera);
  // With a model nothing is recorded into the command buffer, so the camera state need not be
  // followed either.
  if (!Model && m_qveCamera) {
    m_prevScale = Transform()->LocalScale();
    RecordCameraState();
    SubscribeToCamera();
    m_qveCamera->RefreshCommandBuffer();
  }
  OnStartOverride();
}

void BaseHandle::OnEnable() {
  if (!Window()) return;
  Subscribe();
  OnEnableOverride();
  if (HitTester) HitTester->Add(this);
  if (m_input) m_input->SetEnabled(true);
  if (Model) {
    SyncModelTransform();
    Model->SceneObject()->SetActive(true);
    if (!ModelIsTemplate()) Model->SetLock(SharedLockObject());
  } else if (m_qveCamera) {
    // Before the first frame the camera is not known yet and this is skipped; OnFirstFrame then
    // subscribes instead.
    SubscribeToCamera();
    m_qveCamera->RefreshCommandBuffer();
  }
}

void BaseHandle::OnDisable() {
  if (!Window()) return;
  // A drag left running would resume, without a pressed pointer, once the handle shows again: it ends as any other,
  // so its undo step and Drop listeners stay whole.
  EndDrag();
  UnsubscribeFromCamera();
  if (HitTester) HitTester->Remove(this);
  Unsubscribe();
  DestroyCommonCenter(false);
  if (Model && !ModelIsTemplate()) Model->SceneObject()->SetActive(false);
  ReleaseActiveTool();
  if (m_input) m_input->SetEnabled(false);
  OnDisableOverride();
}

void BaseHandle::OnDestroyOverride() {
  std::erase_if(Registry(), [this](const Ref<BaseHandle>& h) { return !h || h.Get() == this; });
  // The input may have been taken over by another handle, which still needs it.
  if (m_input && m_input->GetHandle() == this) VornEngine::Object::Destroy(m_input.Get());
  UnsubscribeFromCamera();
  DestroyCommonCenter(false);
  // A template is not this handle's to destroy; the copy made by InstantiateModelTemplate is.
  if (Model && !ModelIsTemplate()) VornEngine::Object::Destroy(Model->SceneObject());
  ReleaseActiveTool();
}

void BaseHandle::OnUpdate() {
  if (Model && Appearance) {
    Model->SetModelScale(Appearance->HandleScale());
    Model->SetSelectionMargin(Appearance->SelectionMargin());
  }
  if (m_isDragging) {
    QvCommon::RuntimeTools* tools = Tools();
    QvCommon::ITouchInput* touches = Editor() ? Editor()->TouchInput() : nullptr;
    if (tools && tools->IsViewing()) {
      // Viewing takes the pointer: the drag ends as any other, so its undo step and Drop listeners stay whole.
      EndDrag();
    } else if (touches && touches->TouchCount() > 1) {
      // With a second finger the pointer is the fingers' midpoint: the drag ends where the first finger left it.
      EndDrag();
    } else {
      // Zero tells OnDrag that snapping is off; it is set anew each frame, so snapping can be
      // switched in the middle of a drag.
      EffectiveGridUnitSize = UnitSnapping() ? CurrentGridUnitSize() : 0;
      OnDrag();
    }
  } else if (!IsPointerOverWindow()) {
    SetSelectedAxis(RuntimeHandleAxis::None);
  }
  UpdateOverride();
  // Asked again because EndDrag may have run above. The order matters: the targets get their new
  // poses before Drag is raised, so listeners read this frame's result.
  if (m_isDragging) {
    RefreshCenter();
    Drag.Raise(this);
    CopyCenterToOtherHandles();
  }
  if (!Window()) return;
  if (Model) {
    SyncModelTransform();
  } else {
    TryRefreshCommandBuffer();
  }
}

void BaseHandle::UpdateOverride() {
  if (VornEngine::Transform* t = Target()) {
    VornEngine::Transform* own = Transform();
    const bool moved = (t->Position() - own->Position()).SqrMagnitude() >= kSqrTolerance;
    const bool turned = Quaternion::Dot(t->Rotation(), own->Rotation()) <= kRotationDot;
    const bool scaled = (t->LocalScale() - m_prevScale).SqrMagnitude() >= kSqrTolerance;
    if (moved || turned || scaled) {
      m_prevScale = own->LocalScale();
      // The direction depends on the drag: during one the handle leads and the targets follow,
      // otherwise the handle goes to its target.
      if (m_isDragging) {
        const Vector3 offset = own->Position() - t->Position();
        // The same offset goes to each active target, which keeps their distances: handle at 5 and
        // first target at 3 give 2, so a second target at 10 moves to 12.
        for (const Ref<VornEngine::Transform>& active : m_activeTargets) {
          if (active) active->SetPosition(active->Position() + offset);
        }
      } else {
        own->SetPositionAndRotation(t->Position(), t->Rotation());
      }
      TryRefreshCommandBuffer();
    }
  }
  TrySelectAxis();
}

bool BaseHandle::TrySelectAxis() {
  const RuntimeHandleAxis before = m_selectedAxis;
  const QvCommon::RuntimeTools* tools = Tools();
  // While the user is moving the view no axis may stay highlighted; during a drag the axis in use
  // is kept.
  if (tools && tools->IsViewing()) {
    SetSelectedAxis(RuntimeHandleAxis::None);
  } else if (IsWindowActive() && IsPointerOverWindow() && HightlightOnHover && !m_isDragging) {
    SetSelectedAxis(HitTester ? HitTester->GetSelectedAxis(this) : RuntimeHandleAxis::None);
  }
  return before != m_selectedAxis;
}

void BaseHandle::OnLateUpdate() {
  QvCommon::RuntimeTools* tools = Tools();
  // Frees the slot after a finished drag, once the frame's updates have run, so that BeginDrag can
  // start again.
  if (!m_isDragging && tools && tools->ActiveTool() == this) tools->SetActiveTool(nullptr);
  if (!Window()) return;
  if (Model) {
    // Late in the frame the camera has taken its final pose, so the model's size on screen does
    // not lag behind it.
    SyncScale();
  } else if (m_refreshOnCameraChanged && CameraChanged()) {
    RecordCameraState();
    TryRefreshCommandBuffer();
  }
}

void BaseHandle::OnWindowDeactivated() {
  EndDrag();
  ReleaseActiveTool();
}

void BaseHandle::OnParentChanged() {
  if (Model && !ModelIsTemplate()) {
    // The model sits beside the handle under the same parent and not below it, so it has to be
    // moved along by hand.
    Model->Transform()->SetParent(Transform()->Parent(), true);
    if (IsStarted()) SyncModelTransform();
  }
  OnTransformParentChangedOverride();
}

// ---- Model ----

void BaseHandle::InstantiateModelTemplate() {
  BaseHandleModel* original = Model.Get();
  VornEngine::SceneObject* originalObject = original->SceneObject();
  const bool wasActive = originalObject->ActiveSelf();
  // Copied inactive, so that the copy's creation step runs once it is bound to this handle's window.
  originalObject->SetActive(false);
  original->SetAppearance(Appearance.Get());
  VornEngine::SceneObject* copyObject = VornEngine::Object::Instantiate(originalObject, Transform()->Parent());
  copyObject->SetName(originalObject->Name());
  auto* copy = copyObject->GetComponent<BaseHandleModel>();
  copy->SetAppearance(Appearance.Get());
  copy->SetColors(original->Colors());
  copy->SetWindow(Window());
  // The template is put back as it was; it was switched off just for the copying.
  originalObject->SetActive(wasActive);
  Model = copy;
  // A disabled handle leaves its copy inactive; OnEnable then shows it and passes the lock on.
  if (Enabled()) {
    copyObject->SetActive(true);
    copy->SetLock(SharedLockObject());
  }
  if (Appearance) {
    copy->SetModelScale(Appearance->HandleScale());
    copy->SetSelectionMargin(Appearance->SelectionMargin());
  }
}

void BaseHandle::SetModel(BaseHandleModel* model) {
  if (model) {
    model->SetAppearance(Appearance.Get());
    model->SetWindow(Window());
    if (Appearance) {
      model->SetModelScale(Appearance->HandleScale());
      model->SetSelectionMargin(Appearance->SelectionMargin());
    }
    model->SceneObject()->SetActive(SceneObject()->ActiveInHierarchy() && Enabled());
    model->SetLock(SharedLockObject());
  }
  // Read before the assignment, since only a change between having a model and having none alters
  // who draws. Replacing one model with another touches no subscription.
  const bool hadModel = static_cast<bool>(Model);
  Model = model;
  // The model draws the handle from now on, or the handle draws itself again.
  if (model && !hadModel) {
    UnsubscribeFromCamera();
  } else if (!model && hadModel && Enabled() && m_qveCamera) {
    SubscribeToCamera();
    m_qveCamera->RefreshCommandBuffer();
  }
  if (model && IsStarted()) SyncModelTransform();
}

bool BaseHandle::ModelIsTemplate() const {
  return Model && QvCommon::GameObjectExtensions::IsPrefab(Model->SceneObject());
}

void BaseHandle::SyncModelTransform() {
  if (!Model) return;
  Model->Transform()->SetPositionAndRotation(Position(), Rotation());
  SyncScale();
}

void BaseHandle::SyncScale() {
  const VornEngine::Camera* camera = WindowCamera();
  if (!Model || !camera) return;
  float s = HandrelComponent::GetScreenScale(Position(), *camera);
  // An unusable result, as can come from a degenerate view, leaves the last scale in place and
  // keeps NaN out of the transform.
  if (std::isinf(s) || std::isnan(s)) return;
  s = Mathf::Max(s, 0.0f);
  const Vector3 desired{s, s, Appearance && Appearance->InvertZAxis() ? -s : s};
  const Vector3 world = Transform()->LossyScale();
  VornEngine::Transform* model = Model->Transform();
  const Vector3 previous = model->LocalScale();
  // Divides out the handle's world scale: a wanted size of 2 under a scale of 4 gives 0.5. The
  // floor of 1e-5 prevents a division by zero.
  const Vector3 scale{desired.x / Mathf::Max(world.x, 1e-5f), desired.y / Mathf::Max(world.y, 1e-5f),
                      desired.z / Mathf::Max(world.z, 1e-5f)};
  model->SetLocalScale(scale);
  // The model just came up from zero size, so it is updated once now that it has a usable scale.
  if (previous == Vector3::zero && !(scale == previous)) Model->UpdateModel();
}

// ---- Events ----

void BaseHandle::Subscribe() {
  // Drops earlier connections first, so enabling twice cannot make each event arrive twice.
  Unsubscribe();
  if (QvCommon::RuntimeTools* tools = Tools()) {
    m_connections.emplace_back(tools->PivotRotationChanged().Subscribe([this] { OnPivotRotationChanged(); }));
    m_connections.emplace_back(tools->PivotModeChanged().Subscribe([this] { OnPivotModeChanged(); }));
    m_connections.emplace_back(tools->ToolChanged().Subscribe([this] { OnRuntimeToolChanged(); }));
    m_connections.emplace_back(tools->LockAxesChanged().Subscribe([this] { OnLockAxesChanged(); }));
  }
  if (QvCommon::IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr) {
    m_connections.emplace_back(undo->UndoCompleted().Subscribe([this] { OnUndoCompleted(); }));
    m_connections.emplace_back(undo->RedoCompleted().Subscribe([this] { OnRedoCompleted(); }));
  }
}

void BaseHandle::Unsubscribe() { m_connections.clear(); }

void BaseHandle::OnRuntimeToolChanged() { EndDrag(); }

void BaseHandle::OnPivotModeChanged() {
  // While a centre exists Targets() holds just that, so the real selection is passed on, as a
  // copy. This must come before the reset below, which would lose it.
  if (!RealTargets().empty()) SetTargets(TransformArray(RealTargets()));
  const QvCommon::RuntimePivotMode mode = PivotMode();
  if (mode != QvCommon::RuntimePivotMode::Center && mode != QvCommon::RuntimePivotMode::Custom) {
    // Without a centre the targets are the real selection again, and RealTargets() falls back to
    // them.
    m_realTargets.reset();
  }
  if (VornEngine::Transform* target = Target()) Transform()->SetPosition(target->Position());
  TryRefreshCommandBuffer();
}

void BaseHandle::OnPivotRotationChanged() {
  TryRefreshCommandBuffer();
  // The centre's rotation comes from Rotation(), which depends on this setting, so the centre and
  // its proxies are built again.
  if (!m_commonCenter.empty()) SetTargets(TransformArray(RealTargets()));
}

void BaseHandle::OnLockAxesChanged() {
  // Re-linking the global lock also hands the lock to the model.
  SetSharedLockObject(OwnLockObject());
  TryRefreshCommandBuffer();
}

void BaseHandle::OnCommandBufferRefresh(QvCommon::IQvECamera* camera) {
  // The camera asks each subscribed handle to draw itself; one without a target adds nothing.
  if (Target() != nullptr) RefreshCommandBuffer(camera);
}

void BaseHandle::SubscribeToCamera() {
  if (!m_qveCamera) return;
  m_cameraConnection =
      m_qveCamera->CommandBufferRefresh().Subscribe([this](QvCommon::IQvECamera* c) { OnCommandBufferRefresh(c); });
}

void BaseHandle::UnsubscribeFromCamera() {
  m_cameraConnection.Reset();
  // Recorded again without this handle, so it is no longer drawn.
  if (m_qveCamera) m_qveCamera->RefreshCommandBuffer();
}

bool BaseHandle::TryRefreshCommandBuffer() {
  // False means nothing was requested: either the model does the drawing or no camera has been
  // found yet.
  if (Model || !m_qveCamera) return false;
  m_qveCamera->RefreshCommandBuffer();
  return true;
}

void BaseHandle::ReleaseActiveTool() {
  QvCommon::RuntimeTools* tools = Tools();
  // Frees the slot only if this handle holds it, so another tool's drag is not cut short.
  if (tools && tools->ActiveTool() == this) tools->SetActiveTool(nullptr);
}

void BaseHandle::RecordCameraState() {
  const VornEngine::Camera* camera = WindowCamera();
  if (!camera) return;
  m_prevCamPosition = camera->Transform()->Position();
  m_prevCamRotation = camera->Transform()->Rotation();
  m_prevCamOrthographic = camera->Orthographic();
  m_prevCamOrthographicsSize = camera->OrthographicSize();
  m_prevCamRect = camera->PixelRect();
}

bool BaseHandle::CameraChanged() const {
  const VornEngine::Camera* camera = WindowCamera();
  if (!camera) return false;
  const VornEngine::Rect rect = camera->PixelRect();
  // Position and rotation allow a small tolerance; projection, size and pixel rectangle are
  // compared exactly, as they change in distinct steps such as resizing a window.
  return (camera->Transform()->Position() - m_prevCamPosition).SqrMagnitude() >= kSqrTolerance ||
         Quaternion::Dot(camera->Transform()->Rotation(), m_prevCamRotation) <= kRotationDot ||
         camera->Orthographic() != m_prevCamOrthographic ||
         camera->OrthographicSize() != m_prevCamOrthographicsSize || rect.x != m_prevCamRect.x ||
         rect.y != m_prevCamRect.y || rect.width != m_prevCamRect.width || rect.height != m_prevCamRect.height;
}

// ---- Helpers ----

VornEngine::Camera* BaseHandle::WindowCamera() const { return Window() ? Window()->Camera() : nullptr; }

bool BaseHandle::PointerRay(VornEngine::Ray& ray) const {
  QvCommon::Pointer* pointer = Window() ? Window()->Pointer() : nullptr;
  // On failure the ray is left as the caller passed it, so it must not be used unless this returns
  // true.
  if (!pointer || !WindowCamera()) return false;
  ray = pointer->Ray();
  return true;
}

QvCommon::RuntimeTools* BaseHandle::Tools() const { return Editor() ? Editor()->Tools() : nullptr; }

void BaseHandle::FillDrawingSettings(QvHDrawingSettings& settings, const Vector3& position,
                                     const Quaternion& rotation) const {
  settings.Position = position;
  settings.Rotation = rotation;
  settings.SelectedAxis = SelectedAxis();
  settings.LockObject = SharedLockObject();
}

VornEngine::Matrix4x4 BaseHandle::HandleMatrix() const {
  const bool invert = Appearance && Appearance->InvertZAxis();
  // With the z axis inverted the matrix mirrors z: the local point (0, 0, 1) lands one unit behind
  // the handle instead of in front. SyncScale mirrors the model in the same way.
  return VornEngine::Matrix4x4::TRS(Position(), Rotation(), invert ? Vector3{1, 1, -1} : Vector3::one);
}

bool BaseHandle::IsPointerOverWindow() const { return Window() && Window()->IsPointerOver(); }

}  // namespace Arbelt::QvHandles
