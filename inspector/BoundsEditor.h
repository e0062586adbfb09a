#pragma once
// A Bounds value through two nested vector editors, "Center" and "Extents", each bound to one BoundsAccessor per
// target. The nested editors record nothing themselves: every accessor write is an edit of this editor on the real
// target's bounds member, so each accepted change of a component (a parsed keystroke, a drag step) on each target
// is an undo step of its own.

#include <memory>
#include <vector>

#include "inspector/PropertyEditorOf.h"
#include "inspector/Vector3Editor.h"
#include "platform/engine/Bounds.h"

namespace Arbelt::DaRevadi {

class BoundsEditor;

// One target of a bounds editor: its centre and extents, read and written through the editor.
class BoundsAccessor {
 public:
  BoundsAccessor(int index, BoundsEditor& editor);

  VornEngine::Vector3 Center() const;
  void SetCenter(VornEngine::Vector3 value);
  VornEngine::Vector3 Extents() const;
  void SetExtents(VornEngine::Vector3 value);

 private:
  void Write(const VornEngine::Bounds& bounds);

  int m_index;
  VornEngine::Ref<BoundsEditor> m_editor;
};

class BoundsEditor : public PropertyEditorOf<VornEngine::Bounds> {
 public:
  VornEngine::Ref<Vector3Editor> m_center;
  VornEngine::Ref<Vector3Editor> m_extents;

 protected:
  void InitOverride(const ObjectValues& targets, const ObjectValues& accessors, const Reflection::MemberInfo* memberInfo,
                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override;
  using PropertyEditorOf<VornEngine::Bounds>::InitOverride;
  void ReloadOverride(bool force) override;

 private:
  friend class BoundsAccessor;
  void InitPart(Vector3Editor* part, const Reflection::MemberInfo& member, const char* id, const char* fallback);

  ObjectValues m_boundsAccessors;
};

}  // namespace Arbelt::DaRevadi
