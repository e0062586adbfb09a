/*
 * Adds two things to the general component block: axis fields that are greyed out where moving is
 * not allowed, and scene handles that follow the edits. InitEditor decides the fields' states once
 * per row as the row is set up. The three event overrides run the base step first and then update
 * the handles through SceneHandles, so the handles are touched after the block's own work.
 */
#include "inspector/TransformEditor.h"

#include <array>

#include "core/ExposeToEditor.h"
#include "core/LockObject.h"
#include "core/RuntimeTools.h"
#include "inspector/SceneHandles.h"
#include "inspector/Vector3Editor.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

bool TransformEditor::CanTransform() const {
  for (VornEngine::Component* component : NotNullComponents()) {
    const auto* marker = component->SceneObject()->GetComponentInParent<QvCommon::ExposeToEditor>(true);
    // One refusing marker blocks the whole block, as a row writes to all selected objects; an
    // object with no marker counts as movable.
    if (marker && !marker->CanTransform) return false;
  }
  return true;
}

void TransformEditor::InitEditor(PropertyEditor& editor, const PropertyDescriptor& descriptor) {
  ComponentEditor::InitEditor(editor, descriptor);
  const bool canTransform = CanTransform();
  QvCommon::RuntimeTools* tools = Editor() ? Editor()->Tools() : nullptr;
  const std::shared_ptr<QvCommon::LockObject> locks = tools ? tools->LockAxes() : nullptr;
  // Nothing restricts the axes, so the fields keep the state the base gave them.
  if (canTransform && !locks) return;
  auto* fields = dynamic_cast<Vector3Editor*>(&editor);
  if (!fields) return;

  using VornEngine::Transform;
  using Lock = bool (QvCommon::LockObject::*)() const;
  struct Axes {
    const Reflection::MemberInfo* member;
    std::array<Lock, 3> locked;
  };
  const Axes rows[] = {
      {&Reflection::Registry::Member(&Transform::LocalPosition),
       {&QvCommon::LockObject::PositionX, &QvCommon::LockObject::PositionY, &QvCommon::LockObject::PositionZ}},
      {&Reflection::Registry::Member(&Transform::LocalRotation),
       {&QvCommon::LockObject::RotationX, &QvCommon::LockObject::RotationY, &QvCommon::LockObject::RotationZ}},
      {&Reflection::Registry::Member(&Transform::LocalScale),
       {&QvCommon::LockObject::ScaleX, &QvCommon::LockObject::ScaleY, &QvCommon::LockObject::ScaleZ}},
  };
  for (const Axes& row : rows) {
    // Rows are matched by the address of the registered member, not by name; a descriptor that
    // matches none of the three leaves its fields alone.
    if (descriptor.ComponentMemberInfo != row.member) continue;
    // Without permission all three axes are off and the locks are not asked. With permission and
    // only PositionY locked, the position row gets x on, y off, z on.
    const auto free = [&](int axis) { return canTransform && !(locks && (locks.get()->*row.locked[axis])()); };
    fields->SetIsXInteractable(free(0));
    fields->SetIsYInteractable(free(1));
    fields->SetIsZInteractable(free(2));
  }
}

void TransformEditor::OnValueChanged() {
  ComponentEditor::OnValueChanged();
  SceneHandles::Refresh();
}

void TransformEditor::OnEndEdit() {
  ComponentEditor::OnEndEdit();
  SceneHandles::Retarget();
}

void TransformEditor::OnResetClick() {
  ComponentEditor::OnResetClick();
  // A reset can move the object too, so the handles get their targets again as after an edit.
  SceneHandles::Retarget();
}

}  // namespace Arbelt::DaRevadi
