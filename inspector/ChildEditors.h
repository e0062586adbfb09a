#pragma once
// The rows that composite editors (custom values, lists, events) lay out under their panel: each a copy of an
// editor template, bound to accessors that lead back through the composite editor, with undo left to it.

#include <optional>
#include <string>

#include "inspector/PropertyEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Arbelt::DaRevadi {

class ChildEditors {
 public:
  // A copy of the template under the panel, bound with targets and accessors both = the accessors and undo off, so
  // its begin and end of edit reach the composite editor's record callbacks; none when the template carries no
  // property editor.
  static PropertyEditor* Create(const VornEngine::SceneObject& prefab, VornEngine::Transform& panel,
                                const ObjectValues& accessors, const Reflection::MemberInfo* member,
                                const std::optional<std::string>& label, PropertyEditorCallback beginRecord,
                                PropertyEditorCallback endRecord);
  // Every row under the panel goes; they leave the panel at once, so a rebuild sees only its own rows, and are
  // destroyed at the end of the frame, as a row may be the one whose callback asked for the rebuild.
  static void DestroyAll(VornEngine::Transform& panel);
};

}  // namespace Arbelt::DaRevadi
