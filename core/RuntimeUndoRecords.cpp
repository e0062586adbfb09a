// The ready-made records of the undo service: object creation and soft deletion, member values, transforms and
// components. Each record's callbacks show a toast before applying their state.

#include <fmt/format.h>

#include <algorithm>

#include "core/RectTransformState.h"
#include "core/Reflection.h"
#include "core/RuntimeUndo.h"
#include "core/SetValuesState.h"
#include "core/Toast.h"
#include "core/TransformState.h"
#include "core/UndoPlaceholder.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector4.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/ListView.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::QvCommon {
namespace {

using ::Reflection::Value;
using ValuesStatePtr = std::shared_ptr<SetValuesState>;
using TransformStatePtr = std::shared_ptr<TransformState>;
using ObjectRef = VornEngine::Ref<VornEngine::Object>;

// Null if the state holds another type. The value and transform callbacks dereference the result
// unchecked, which works because they read only states that their own CreateRecord call stored.
template <class T>
T* StateOf(const std::any& state) {
  const auto* held = std::any_cast<std::shared_ptr<T>>(&state);
  return held ? held->get() : nullptr;
}

// std::any matches the exact type only, so each writer wraps its pointer in ObjectRef first: a Ref
// to a component class stored as it is would read here as an empty reference.
ObjectRef ObjectOf(const std::any& state) {
  const auto* held = std::any_cast<ObjectRef>(&state);
  return held ? *held : ObjectRef();
}

void Call(const UndoAction& action) {
  if (action) action();
}

// A quaternion's own equality takes every multiple of a rotation for it: a raw component edit is no change there.
VornEngine::Vector4 Components(const VornEngine::Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
// Vectors pass through unchanged, so VectorsChanged can subtract them and quaternions with the
// same expression.
template <class V>
const V& Components(const V& vector) {
  return vector;
}

// The result alone cannot tell "unchanged" from "not a V". compared is set only when both values
// hold a V and is otherwise left as it was, so one flag can serve a chain of calls.
template <class V>
bool VectorsChanged(const Value& current, const Value& recorded, bool& compared) {
  const V* a = current.As<V>();
  const V* b = recorded.As<V>();
  if (!a || !b) return false;
  compared = true;
  // The squared limit stands for a distance of about 1e-5: a shift of 0.001 on one axis gives 1e-6
  // and counts as changed, one of 0.000001 gives 1e-12 and does not.
  return (Components(*a) - Components(*b)).SqrMagnitude() >= 1e-10f;
}

// Compares the generic definition, not the type itself, so lists of different element types all
// match.
bool IsList(const ::Reflection::TypeInfo* type) {
  return type && type->IsGenericType() && type->GenericDefinition()->FullName() == "List<T>";
}

// Null for a null object, for one that is not a scene object and for a scene object without the
// component. The erase callbacks take that null to mean that the marker is lost.
ExposeToEditor* MarkerOf(VornEngine::Object* object) {
  auto* sceneObject = dynamic_cast<VornEngine::SceneObject*>(object);
  return sceneObject ? sceneObject->GetComponent<ExposeToEditor>() : nullptr;
}

// A rigid body would fall through concave picking colliders: they turn convex before it comes, and it comes
// kinematic so that the editor, not gravity, places the object.
VornEngine::Component* AddThroughMarker(ExposeToEditor& marker, std::type_index type) {
  if (type == std::type_index(typeid(VornEngine::Rigidbody))) {
    for (ExposeToEditor* inSubtree : marker.SceneObject()->GetComponentsInChildren<ExposeToEditor>(true))
      for (const VornEngine::Ref<VornEngine::Collider>& collider : inSubtree->Colliders())
        if (auto* meshCollider = dynamic_cast<VornEngine::MeshCollider*>(collider.Get())) meshCollider->SetConvex(true);
  }
  VornEngine::Component* component = marker.AddComponent(type);
  if (auto* body = dynamic_cast<VornEngine::Rigidbody*>(component)) body->SetIsKinematic(true);
  return component;
}

// Accepts null and dead components, since a replay may find its instance already gone. Where the
// object has a marker, the marker does the removal; otherwise the engine does.
void DestroyThroughMarker(VornEngine::Component* component) {
  if (!component || !component->IsAlive()) return;
  if (auto* marker = component->SceneObject()->GetComponent<ExposeToEditor>()) {
    marker->DestroyComponent(component);
  } else {
    VornEngine::Object::Destroy(component);
  }
}

bool IsLayoutGroup(const VornEngine::EngineTypeInfo& type) {
  const VornEngine::EngineTypeInfo* layoutGroup = VornEngine::EngineTypeTable::Find(typeid(VornEngine::UI::LayoutGroup));
  return layoutGroup && type.DerivesFrom(*layoutGroup);
}

}  // namespace

// ---- Object records ----

void RuntimeUndo::DestroyObjects(const ExposeToEditorArray& objects, UndoAction afterRedo, UndoAction afterUndo) {
  if (!CanRecord()) return;
  // Entered before recording. In a group the objects are already marked when the group is pushed,
  // and an older record of the same objects that this push drops would otherwise queue them for
  // destruction, though the new step can still bring them back.
  for (const VornEngine::Ref<ExposeToEditor>& marker : objects) m_markAsDestroyedDuringLastOperation.insert(marker);
  RecordMarkAsDestroyed(objects, true, "Delete Object", "Undo Delete Object", std::move(afterRedo),
                        std::move(afterUndo));
  // A lone record has been pushed by now, so the set has served. In an open group it must last
  // until CloseGroup has pushed.
  if (!IsRecording()) m_markAsDestroyedDuringLastOperation.clear();
}

void RuntimeUndo::RegisterCreatedObjects(const ExposeToEditorArray& objects, UndoAction afterRedo,
                                         UndoAction afterUndo) {
  if (!CanRecord()) return;
  // The mirror image of a deletion: redo clears the flag and undo sets it, so undoing a creation
  // only soft-deletes the objects and a redo can show the same instances again.
  RecordMarkAsDestroyed(objects, false, "New Object", "Undo New Object", std::move(afterRedo), std::move(afterUndo));
}

void RuntimeUndo::RecordMarkAsDestroyed(const ExposeToEditorArray& objects, bool newState, const char* redoToast,
                                        const char* undoToast, UndoAction afterRedo, UndoAction afterUndo) {
  auto apply = [](Record& record, bool state, const char* toast, const UndoAction& after) {
    Toast::ShowToast(toast);
    for (const VornEngine::Ref<ExposeToEditor>& marker : std::any_cast<const ExposeToEditorArray&>(record.Target()))
      if (marker) marker->SetMarkAsDestroyed(state);
    Call(after);
    // Counts as changed even if the markers already had this flag or are gone, so a replay stops
    // at this step.
    return true;
  };
  auto purge = [this](Record& record) {
    for (const VornEngine::Ref<ExposeToEditor>& marker : std::any_cast<const ExposeToEditorArray&>(record.Target())) {
      // The flag at purge time decides. A deletion that grows too old while still in effect leaves
      // it set, and so does a creation that was undone and then cut off as a redo step: those
      // objects go. After an undone deletion the flag is clear and the object stays.
      if (!marker || !marker->MarkAsDestroyed() || m_markAsDestroyedDuringLastOperation.contains(marker)) continue;
      m_purgedObjects.push_back(marker->SceneObject());
    }
  };
  auto erase = [](Record& record, VornEngine::Object* oldReference, VornEngine::Object* newReference) {
    // Works on a copy, which SetTarget puts back below with the same type, because the other
    // callbacks cast the target to exactly this array.
    ExposeToEditorArray markers = std::any_cast<const ExposeToEditorArray&>(record.Target());
    // Markers follow scene objects only. For another kind of reference the list stays as it is,
    // and the answer is just whether it is empty.
    if (!dynamic_cast<VornEngine::SceneObject*>(oldReference)) return markers.empty();
    bool lost = false;
    for (VornEngine::Ref<ExposeToEditor>& marker : markers) {
      if (!marker || marker->SceneObject() != oldReference) continue;
      marker = MarkerOf(newReference);
      lost = lost || !marker;
    }
    // With markers A and B, erasing A's object without a replacement leaves B and the record lives
    // on; erasing B's object too empties the list, and the record reports itself pointless.
    if (lost) std::erase_if(markers, [](const VornEngine::Ref<ExposeToEditor>& marker) { return !marker; });
    const bool empty = markers.empty();
    record.SetTarget(std::move(markers));
    return empty;
  };
  std::shared_ptr<Record> record = CreateRecord(
      objects, newState, !newState,
      [apply, newState, redoToast, afterRedo](Record& r) { return apply(r, newState, redoToast, afterRedo); },
      [apply, newState, undoToast, afterUndo](Record& r) { return apply(r, !newState, undoToast, afterUndo); },
      purge, erase);
  // Sets the flags now, even inside an open group, rather than when the group is closed.
  if (record) record->Redo();
}

// ---- Member access ----

Value RuntimeUndo::GetValue(const Value& accessor, const ::Reflection::MemberInfo* member) {
  if (member && member->Kind() == ::Reflection::MemberKind::Method) return Value();
  // A null member fails this cast as well and ends in the exception.
  const auto* data = dynamic_cast<const ::Reflection::DataMemberInfo*>(member);
  if (!data) throw VornEngine::ArgumentException("member is not FieldInfo and is not PropertyInfo", "m");
  // Boxed arrays and lists are values: the read is a copy the live member no longer shares.
  return data->GetValue(accessor);
}

void RuntimeUndo::AssignValue(const Value& accessor, const ::Reflection::MemberInfo* member, const Value& value) {
  if (member && member->Kind() == ::Reflection::MemberKind::Method) return;
  const auto* data = dynamic_cast<const ::Reflection::DataMemberInfo*>(member);
  if (!data) throw VornEngine::ArgumentException("member is not FieldInfo and is not PropertyInfo", "m");
  Value target = accessor;
  data->SetValue(target, value);
}

bool RuntimeUndo::IsValueChanged(const Value& current, const Value& recorded) {
  // Two empty values are equal, so a method, which GetValue reads as empty, does not count as
  // changed. One empty value against a filled one does.
  if (current.IsEmpty() || recorded.IsEmpty()) return !(current.IsEmpty() && recorded.IsEmpty());
  bool compared = false;
  // Once a try finds its type in both values, compared is set and the tolerance decides. If none
  // does, the values fall through to plain equality.
  const bool vectorChanged = VectorsChanged<VornEngine::Vector3>(current, recorded, compared) ||
                             VectorsChanged<VornEngine::Vector2>(current, recorded, compared) ||
                             VectorsChanged<VornEngine::Vector4>(current, recorded, compared) ||
                             VectorsChanged<VornEngine::Quaternion>(current, recorded, compared);
  if (compared) return vectorChanged;
  return !(current == recorded);
}

// ---- Value records ----

void RuntimeUndo::RecordValue(const Value& target, const ::Reflection::MemberInfo* member, UndoAction afterRedo,
                              UndoAction afterUndo) {
  RecordValue(target, target, member, std::move(afterRedo), std::move(afterUndo));
}

void RuntimeUndo::RecordValue(const Value& target, const Value& accessor, const ::Reflection::MemberInfo* member,
                              UndoAction afterRedo, UndoAction afterUndo) {
  if (!CanRecord()) return;
  // Both sides hold the value of this moment, so undo and redo alike put the member back to it,
  // whatever was assigned since without a record.
  RecordValues(target, accessor, {member}, {GetValue(accessor, member)}, {GetValue(accessor, member)}, {},
               std::move(afterRedo), std::move(afterUndo));
}

void RuntimeUndo::BeginRecordValue(const Value& target, const ::Reflection::MemberInfo* member) {
  BeginRecordValue(target, target, member);
}

void RuntimeUndo::BeginRecordValue(const Value& target, const Value& accessor, const ::Reflection::MemberInfo* member) {
  if (!CanRecord()) return;
  // Keyed by target, then member. The accessor is not part of the key, so EndRecordValue must be
  // given the same accessor that was read here.
  PendingValues& pending = m_objToValue[target];
  if (pending.contains(member))
    VornEngine::Debug::LogWarning("Unfinished record value operation for " + member->Name() + " exist");
  // A second Begin replaces the first starting value: begun at 1, begun again at 2 and ended at 3,
  // the edit is recorded as 2 to 3.
  pending[member] = GetValue(accessor, member);
}

void RuntimeUndo::EndRecordValue(const Value& target, const ::Reflection::MemberInfo* member, UndoAction afterRedo,
                                 UndoAction afterUndo) {
  EndRecordValue(target, target, member, {}, std::move(afterRedo), std::move(afterUndo));
}

void RuntimeUndo::EndRecordValue(const Value& target, const Value& accessor, const ::Reflection::MemberInfo* member,
                                 TargetErasedCallback targetErased, UndoAction afterRedo, UndoAction afterUndo) {
  if (!CanRecord()) return;
  auto entry = m_objToValue.find(target);
  // An End without its Begin does nothing. That is also the case after Purge, Restore or Erase,
  // which drop the pending values.
  if (entry == m_objToValue.end()) return;
  auto pending = entry->second.find(member);
  if (pending == entry->second.end()) return;
  // Moved out before the erase invalidates the iterator, and taken out of the map even if the edit
  // turns out to have changed nothing.
  Value oldValue = std::move(pending->second);
  entry->second.erase(pending);
  // DropPendingValues warns whenever this map has an entry, so an empty inner map left behind
  // would report an unfinished edit that does not exist.
  if (entry->second.empty()) m_objToValue.erase(entry);
  // An edit that ends where it began is no step: recorded, it would undo nothing and still cut off the redo steps.
  Value current = GetValue(accessor, member);
  if (!IsValueChanged(current, oldValue)) return;
  RecordValues(target, accessor, {member}, {std::move(current)}, {std::move(oldValue)}, std::move(targetErased),
               std::move(afterRedo), std::move(afterUndo));
}

void RuntimeUndo::RecordValues(const Value& target, const Value& accessor, const MemberInfoArray& members,
                               std::vector<Value> newValues, std::vector<Value> oldValues,
                               TargetErasedCallback targetErased, UndoAction afterRedo, UndoAction afterUndo) {
  auto assign = [](const SetValuesState& state, const UndoAction& after) {
    // With nothing to write to, the record reports no change and a replay may pass over it.
    if (state.Accessor.IsEmpty()) return false;
    bool changed = false;
    for (std::size_t i = 0; i < state.MemberInfo.size(); ++i) {
      // Compared with the live value before it is overwritten, not with the record's other state.
      // For an edit from 1 to 5 whose member is already back at 1, undo writes 1 again but reports
      // no change, so Undo can go on to the next group.
      if (IsValueChanged(GetValue(state.Accessor, state.MemberInfo[i]), state.Values[i])) changed = true;
      AssignValue(state.Accessor, state.MemberInfo[i], state.Values[i]);
    }
    Call(after);
    return changed;
  };
  auto redo = [assign, afterRedo](Record& record) {
    Toast::ShowToast("Settings Change");
    return assign(*StateOf<SetValuesState>(record.NewState()), afterRedo);
  };
  auto undo = [assign, afterUndo](Record& record) {
    Toast::ShowToast("Undo Settings Change");
    return assign(*StateOf<SetValuesState>(record.OldState()), afterUndo);
  };
  auto erase = [targetErased](Record& record, VornEngine::Object* oldReference, VornEngine::Object* newReference) {
    SetValuesState* newState = StateOf<SetValuesState>(record.NewState());
    SetValuesState* oldState = StateOf<SetValuesState>(record.OldState());
    const Value& target = std::any_cast<const Value&>(record.Target());
    if (oldReference && target.EngineObject() == oldReference) {
      record.SetTarget(Value(newReference));
      if (targetErased) targetErased(newState->Accessor, newReference);
      return newReference == nullptr;
    }
    for (SetValuesState* state : {newState, oldState}) {
      if (oldReference && state->Accessor.EngineObject() == oldReference) state->Accessor = Value(newReference);
      // Runs from the end, so an erased entry does not shift those still to be visited. Value and
      // member go as a pair because assign matches them by index: of three values whose second
      // refers to the lost object, the first and third remain with their own members.
      for (std::size_t i = state->Values.size(); i-- > 0;) {
        Value& value = state->Values[i];
        if (oldReference && value.EngineObject() == oldReference) {
          if (newReference) {
            value = Value(newReference);
          } else {
            state->Values.erase(state->Values.begin() + static_cast<std::ptrdiff_t>(i));
            state->MemberInfo.erase(state->MemberInfo.begin() + static_cast<std::ptrdiff_t>(i));
          }
        } else if (IsList(value.Type())) {
          ::Reflection::ListView list(value);
          // References inside a list are overwritten in place. Without a replacement the element
          // becomes a null reference instead of being removed, so the list keeps its length and
          // the other elements their positions.
          for (int k = 0; k < list.Count(); ++k)
            if (oldReference && list.Get(k).EngineObject() == oldReference) list.Set(k, Value(newReference));
        }
      }
    }
    return (newState->Values.empty() && oldState->Values.empty()) || newState->Accessor.IsEmpty();
  };
  // No first Redo follows, since the values recorded as new are already on the member.
  CreateRecord(target, std::make_shared<SetValuesState>(accessor, members, std::move(newValues)),
               std::make_shared<SetValuesState>(accessor, members, std::move(oldValues)), redo, undo, {}, erase);
}

// ---- Transform records ----

// A Begin record applies only on undo, so its afterUndo is the undo callback: as the apply callback, which runs only
// for the direction the record applies in, it would never be called.
void RuntimeUndo::BeginRecordTransform(VornEngine::Transform* transform, TransformCallback afterUndo) {
  RecordTransform(false, transform, nullptr, -1, {}, std::move(afterUndo));
}

void RuntimeUndo::EndRecordTransform(VornEngine::Transform* transform, TransformCallback afterRedo) {
  RecordTransform(true, transform, nullptr, -1, std::move(afterRedo), {});
}

void RuntimeUndo::EndRecordTransform(VornEngine::Transform* transform, TransformCallback afterRedo,
                                     TransformCallback afterUndo) {
  RecordTransform(true, transform, nullptr, -1, std::move(afterRedo), std::move(afterUndo));
}

void RuntimeUndo::BeginRecordTransform(VornEngine::Transform* transform, VornEngine::Transform* parent,
                                       int siblingIndex, TransformCallback afterUndo) {
  RecordTransform(false, transform, parent, siblingIndex, {}, std::move(afterUndo));
}

void RuntimeUndo::EndRecordTransform(VornEngine::Transform* transform, VornEngine::Transform* parent,
                                     int siblingIndex, TransformCallback afterRedo) {
  RecordTransform(true, transform, parent, siblingIndex, std::move(afterRedo), {});
}

// A move takes two records. Begin, called before the move, stores the start pose and applies on
// undo; End, called after it, stores the final pose and applies on redo. For a move from x = 0 to
// x = 3, undo skips End and sets 0, and redo skips Begin and sets 3. This also works ungrouped,
// because a replay passes over groups that change nothing. A siblingIndex of -1 leaves parent and
// order alone; with another index a null parent is applied as given.
void RuntimeUndo::RecordTransform(bool applyOnRedo, VornEngine::Transform* transform, VornEngine::Transform* parent,
                                  int siblingIndex, TransformCallback callback, TransformCallback undoCallback) {
  if (!CanRecord() || !transform) return;
  auto state = std::make_shared<TransformState>(TransformState{transform->Position(), transform->Rotation(),
                                                               transform->LocalScale(), parent, siblingIndex,
                                                               applyOnRedo});
  // Reports whether the transform moved; the callback runs either way.
  auto apply = [](Record& record, bool isRedo, const TransformCallback& after) {
    VornEngine::Transform* live = std::any_cast<const VornEngine::Ref<VornEngine::Transform>&>(record.Target()).Get();
    const TransformState& target = *StateOf<TransformState>(record.NewState());
    // The direction that does not apply reports no change and returns before the callback.
    if (!live || target.applyOnRedo != isRedo) return false;
    // Position and scale may differ by about 1e-5. For unit quaternions the dot product is the
    // cosine of half the angle between them, so this limit lets through about 0.16 degrees.
    const bool unchanged = (live->Position() - target.position).SqrMagnitude() < 1e-10f &&
                           VornEngine::Quaternion::Dot(live->Rotation(), target.rotation) > 0.999998987f &&
                           (live->LocalScale() - target.scale).SqrMagnitude() < 1e-10f;
    const bool placed = target.siblingIndex == -1 ||
                        (live->Parent() == target.parent.Get() && live->GetSiblingIndex() == target.siblingIndex);
    if (unchanged && placed) {
      if (after) after(live);
      return false;
    }
    // The parent comes first: the scale is local and means something only under the right parent,
    // and setting the pose afterwards makes the stored one final, whatever the move between
    // parents did to it.
    if (target.siblingIndex != -1) {
      live->SetParent(target.parent.Get(), true);
      live->SetSiblingIndex(target.siblingIndex);
    }
    live->SetPosition(target.position);
    live->SetRotation(target.rotation);
    live->SetLocalScale(target.scale);
    if (after) after(live);
    return true;
  };
  // The old state stays empty, since one pose serves the one direction in which the record
  // applies. The erase callback answers false to any replacement, so Erase never removes a group
  // that contains a transform record.
  CreateRecord(
      VornEngine::Ref<VornEngine::Transform>(transform), state, {},
      [apply, callback](Record& record) {
        Toast::ShowToast("Redo Transform");
        return apply(record, true, callback);
      },
      [apply, undoCallback](Record& record) {
        Toast::ShowToast("Undo Transform");
        // Called without a callback, because for an End record apply returns before reaching it.
        // The undo callback therefore runs separately, in either case, and must accept null, as
        // the transform may be gone by then.
        const bool changed = apply(record, false, {});
        if (undoCallback) undoCallback(std::any_cast<const VornEngine::Ref<VornEngine::Transform>&>(record.Target()).Get());
        return changed;
      },
      {}, [](Record&, VornEngine::Object*, VornEngine::Object*) { return false; });
}

// ---- Component records ----

void RuntimeUndo::AddComponent(ExposeToEditor* marker, std::type_index type) {
  if (!CanRecord() || !marker) return;
  const VornEngine::EngineTypeInfo& info = VornEngine::EngineTypeTable::Get(type);
  // Tested before recording, so a refused component leaves no step and keeps the redo steps.
  if (info.singleInstance) {
    if (VornEngine::Component* existing = marker->SceneObject()->GetComponent(type)) {
      VornEngine::Debug::Log(fmt::format("Can't add {0} because a {1} is already added to the game object!",
                                         info.ShortName(), existing->TypeInfo().ShortName()));
      return;
    }
  }
  AddComponentRecord(marker, type);
}

// NewState holds the type to add, OldState the present instance or the placeholder standing in for
// it. The first redo finds OldState empty and adds C1. Undo points the records that refer to C1 at
// a placeholder P and destroys C1. The next redo adds C2 and points them from P to C2, so later
// steps on the component still find their object.
void RuntimeUndo::AddComponentRecord(ExposeToEditor* marker, std::type_index type) {
  const bool layoutGroup = IsLayoutGroup(VornEngine::EngineTypeTable::Get(type));
  std::vector<RectTransformState> children;
  // A layout group arranges its children, so their rects are saved before the first redo below
  // adds it, and written back once an undo has removed it.
  if (layoutGroup) {
    const VornEngine::Transform* transform = marker->Transform();
    for (int i = 0; i < transform->ChildCount(); ++i)
      if (auto* rect = dynamic_cast<const VornEngine::UI::RectTransform*>(transform->GetChild(i)))
        children.emplace_back(*rect);
  }
  auto redo = [this](Record& record) {
    Toast::ShowToast("Redo Add Component");
    ExposeToEditor* live = std::any_cast<const VornEngine::Ref<ExposeToEditor>&>(record.Target()).Get();
    if (!live) return false;
    VornEngine::Component* component = AddThroughMarker(*live, std::any_cast<std::type_index>(record.NewState()));
    // Records that pointed at the instance an undo removed (or at its placeholder) follow the new one.
    if (VornEngine::Object* previous = ObjectOf(record.OldState()).Get()) Erase(previous, component, true);
    // Set here too, because the first redo has no previous object and so runs no Erase that could
    // update it.
    record.SetOldState(ObjectRef(component));
    return true;
  };
  auto undo = [this, layoutGroup, children](Record& record) {
    Toast::ShowToast("Undo Add Component");
    auto* component = dynamic_cast<VornEngine::Component*>(ObjectOf(record.OldState()).Get());
    UndoPlaceholder* placeholder = VornEngine::DataAsset::Create<UndoPlaceholder>();
    // Comes before the destruction, so records change over while the old instance still exists.
    // ignoreLock is needed because an undo holds the lock, and Erase would otherwise return at
    // once.
    if (component) Erase(component, placeholder, true);
    DestroyThroughMarker(component);
    record.SetOldState(ObjectRef(placeholder));
    ExposeToEditor* live = std::any_cast<const VornEngine::Ref<ExposeToEditor>&>(record.Target()).Get();
    if (layoutGroup && live) {
      const VornEngine::Transform* transform = live->Transform();
      for (int i = 0; i < transform->ChildCount() && i < static_cast<int>(children.size()); ++i)
        if (auto* rect = dynamic_cast<VornEngine::UI::RectTransform*>(transform->GetChild(i)))
          children[static_cast<std::size_t>(i)].WriteTo(*rect);
    }
    return true;
  };
  auto erase = [](Record& record, VornEngine::Object* oldReference, VornEngine::Object* newReference) {
    ExposeToEditor* live = std::any_cast<const VornEngine::Ref<ExposeToEditor>&>(record.Target()).Get();
    if (live && oldReference && live->SceneObject() == oldReference)
      record.SetTarget(VornEngine::Ref<ExposeToEditor>(MarkerOf(newReference)));
    if (oldReference && ObjectOf(record.OldState()).Get() == oldReference) {
      record.SetOldState(ObjectRef(newReference));
      // A placeholder is no component and leaves the recorded type alone. A component whose type
      // has the same full name hands over its own type index, and later redos add that one.
      auto* component = dynamic_cast<VornEngine::Component*>(newReference);
      const VornEngine::EngineTypeInfo* recorded =
          VornEngine::EngineTypeTable::Find(std::any_cast<std::type_index>(record.NewState()));
      if (component && recorded && component->TypeInfo().fullName == recorded->fullName)
        record.SetNewState(std::type_index(component->TypeInfo().type));
    }
    // Pointless once the marker is lost, as there is no object left to add the component to.
    return !std::any_cast<const VornEngine::Ref<ExposeToEditor>&>(record.Target());
  };
  std::shared_ptr<Record> record =
      CreateRecord(VornEngine::Ref<ExposeToEditor>(marker), type, ObjectRef(), redo, undo, {}, erase);
  if (record) record->Redo();
}

// Missing requirements are added first, each through its own record. Without an open group, two
// missing ones make three undo steps; a caller who wants one step opens a group around the call.
void RuntimeUndo::AddComponentWithRequirements(ExposeToEditor* marker, std::type_index type) {
  if (!CanRecord() || !marker) return;
  for (std::type_index required : VornEngine::EngineTypeTable::Get(type).requiredComponents)
    if (!marker->SceneObject()->GetComponent(required)) AddComponent(marker, required);
  AddComponent(marker, type);
}

void RuntimeUndo::DestroyComponent(VornEngine::Component* component, const MemberInfoArray& members) {
  if (!CanRecord() || !component || !component->IsAlive()) return;
  MemberInfoArray kept = members;
  // Given members are the only ones kept. With none given, the serializable fields and properties
  // are collected, and one found in both lists is kept once. If the type has no reflection data,
  // nothing is kept and undo brings back a component without its former values.
  if (kept.empty()) {
    const ::Reflection::TypeInfo* type = ::Reflection::FindTypeOf(typeid(*component));
    if (type) {
      for (const ::Reflection::DataMemberInfo* field : QvCommon::Reflection::GetSerializableFields(*type, false))
        kept.push_back(field);
      for (const ::Reflection::DataMemberInfo* property : QvCommon::Reflection::GetSerializableProperties(*type))
        if (std::find(kept.begin(), kept.end(), property) == kept.end()) kept.push_back(property);
    }
  }
  const std::type_index type(typeid(*component));
  // Works like AddComponentRecord the other way round: redo puts a placeholder in the component's
  // place and destroys it, undo builds a new instance, and Erase moves the references of other
  // records along each time.
  auto redo = [this, kept](Record& record) {
    UndoPlaceholder* placeholder = VornEngine::DataAsset::Create<UndoPlaceholder>();
    auto* live = dynamic_cast<VornEngine::Component*>(ObjectOf(record.OldState()).Get());
    // Must precede the destruction below. Erase also drops the values of edits begun with
    // BeginRecordValue and not yet ended.
    if (live) Erase(live, placeholder, true);
    record.SetOldState(ObjectRef(placeholder));
    std::vector<Value> values;
    if (live) {
      const Value accessor(live);
      // Read before the component is destroyed, and again on each redo: if a value is 1 at the
      // first deletion and 2 when the deletion is redone, the next undo restores 2.
      for (const ::Reflection::MemberInfo* member : kept) values.push_back(GetValue(accessor, member));
    }
    record.SetNewState(std::move(values));
    DestroyThroughMarker(live);
    return true;
  };
  auto undo = [this, kept, type](Record& record) {
    auto* target = dynamic_cast<VornEngine::SceneObject*>(ObjectOf(record.Target()).Get());
    ExposeToEditor* marker = target ? target->GetComponent<ExposeToEditor>() : nullptr;
    // If the object is gone or has lost its marker, the component cannot be rebuilt, and the
    // record reports no change.
    if (!marker) return false;
    VornEngine::Component* component = AddThroughMarker(*marker, type);
    const auto* values = std::any_cast<std::vector<Value>>(&record.NewState());
    if (component && values) {
      const Value accessor(component);
      // Members and values match by index. The second bound covers a redo that found no live
      // component and therefore stored no values.
      for (std::size_t i = 0; i < kept.size() && i < values->size(); ++i) AssignValue(accessor, kept[i], (*values)[i]);
    }
    // Has to follow the loop above: Erase may reach this record's own erase callback, which
    // replaces NewState and would leave values pointing at freed data.
    if (VornEngine::Object* placeholder = ObjectOf(record.OldState()).Get()) Erase(placeholder, component, true);
    record.SetOldState(ObjectRef(component));
    return true;
  };
  auto erase = [](Record& record, VornEngine::Object* oldReference, VornEngine::Object* newReference) {
    // A null oldReference would match the empty references below and fill them with newReference.
    if (!oldReference) return !ObjectOf(record.Target());
    // A replacement that is not a scene object leaves the target empty, and the record then
    // reports itself pointless.
    if (ObjectOf(record.Target()).Get() == oldReference)
      record.SetTarget(ObjectRef(dynamic_cast<VornEngine::SceneObject*>(newReference)));
    if (ObjectOf(record.OldState()).Get() == oldReference) record.SetOldState(ObjectRef(newReference));
    if (auto* values = std::any_cast<std::vector<Value>>(&record.NewState())) {
      // Rewritten in a copy and stored back. A lost reference keeps its slot as a null one, unlike
      // in RecordValues, because undo pairs the values with kept by position.
      std::vector<Value> rewritten = *values;
      for (Value& value : rewritten)
        if (value.EngineObject() == oldReference) value = Value(newReference);
      record.SetNewState(std::move(rewritten));
    }
    return !ObjectOf(record.Target());
  };
  // NewState starts empty. The first Redo below fills it and does the actual destroying.
  std::shared_ptr<Record> record =
      CreateRecord(ObjectRef(component->SceneObject()), {}, ObjectRef(component), redo, undo, {}, erase);
  if (record) record->Redo();
}

}  // namespace Arbelt::QvCommon
