/*
 * Splits a Bounds into two vector rows that edit it through one accessor per target. InitOverride
 * makes the accessors and binds both rows to them. A change in a row calls an accessor's setter,
 * which reads the target's whole Bounds from the editor, replaces one half and writes it back as
 * an edit. Reloading passes from the editor down to the rows.
 */
#include "inspector/BoundsEditor.h"

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

BoundsAccessor::BoundsAccessor(int index, BoundsEditor& editor) : m_index(index), m_editor(&editor) {}

// With no editor left behind the reference, reads give a default vector and the setters do
// nothing.
VornEngine::Vector3 BoundsAccessor::Center() const { return m_editor ? m_editor->GetValue(m_index).center : VornEngine::Vector3(); }

VornEngine::Vector3 BoundsAccessor::Extents() const {
  return m_editor ? m_editor->GetValue(m_index).extents : VornEngine::Vector3();
}

void BoundsAccessor::SetCenter(VornEngine::Vector3 value) {
  if (!m_editor) return;
  // Starts from the target's current value, so its own extents survive when targets differ in
  // them.
  VornEngine::Bounds bounds = m_editor->GetValue(m_index);
  bounds.center = value;
  Write(bounds);
}

void BoundsAccessor::SetExtents(VornEngine::Vector3 value) {
  if (!m_editor) return;
  VornEngine::Bounds bounds = m_editor->GetValue(m_index);
  bounds.extents = value;
  Write(bounds);
}

// Each write is its own edit on the real target.
void BoundsAccessor::Write(const VornEngine::Bounds& bounds) {
  m_editor->BeginEdit(true);
  m_editor->SetValue(bounds, m_index);
  m_editor->EndEdit(true);
}

void BoundsEditor::InitOverride(const ObjectValues& targets, const ObjectValues& accessors,
                                const Reflection::MemberInfo* memberInfo,
                                const QvCommon::TargetErasedCallback& eraseTargetCallback,
                                const std::optional<std::string>& label) {
  PropertyEditorOf<VornEngine::Bounds>::InitOverride(targets, accessors, memberInfo, eraseTargetCallback, label);
  // An accessor's index is the position of its target, so a new target list needs a new set. It
  // must be filled before the rows below are bound to it.
  m_boundsAccessors.clear();
  for (int i = 0; i < static_cast<int>(targets.size()); ++i)
    m_boundsAccessors.emplace_back(std::make_shared<BoundsAccessor>(i, *this));
  InitPart(m_center.Get(), Reflection::Registry::Member(&BoundsAccessor::Center), "ID_DaRevadi_PE_BoundsEditor_Center",
           "Center");
  InitPart(m_extents.Get(), Reflection::Registry::Member(&BoundsAccessor::Extents),
           "ID_DaRevadi_PE_BoundsEditor_Extents", "Extents");
}

void BoundsEditor::InitPart(Vector3Editor* part, const Reflection::MemberInfo& member, const char* id,
                            const char* fallback) {
  // Either row may be left unassigned; the other still works.
  if (!part) return;
  const std::string label =
      QvCommon::ILocalizationExt::GetString(QvCommon::IOC::Resolve<QvCommon::ILocalization>(), id, fallback);
  // The row sees the accessor's Center or Extents as its member, never the Bounds itself.
  part->Init(m_boundsAccessors, &member, label, false,
             {.beginRecord = [this] { BeginEdit(true); }, .endRecord = [this] { EndEdit(true); }});
}

void BoundsEditor::ReloadOverride(bool force) {
  PropertyEditorOf<VornEngine::Bounds>::ReloadOverride(force);
  if (m_center) m_center->Reload(false);
  if (m_extents) m_extents->Reload(false);
}

}  // namespace Arbelt::DaRevadi
