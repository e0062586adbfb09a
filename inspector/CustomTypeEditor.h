#pragma once
// A member holding a custom value (a registered struct or class): a label with an expander and, while expanded,
// one row per serialisable field and property of the value, each the editor the editors map gives for its type.
// The rows read and write through CustomTypeFieldAccessorOf, which goes back through this editor, and undo is
// recorded on this editor's member: a row's begin of edit records the member on every target and replaces each
// target's value by a deep copy, so the rows write into copies and the records keep the old values intact.

#include <memory>
#include <optional>
#include <string>

#include "inspector/DelayedExpansion.h"
#include "inspector/IEditorsMap.h"
#include "inspector/PropertyEditorOf.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi {

class CustomTypeEditor : public PropertyEditorOf<Reflection::Value>,
                         public VornEngine::UI::IPointerEnterHandler,
                         public VornEngine::UI::IPointerExitHandler {
 public:
  // Types with fewer serialisable fields than this start expanded when StartExpanded is set.
  static constexpr std::size_t ExpandedFieldLimit = 8;

  VornEngine::Ref<VornEngine::UI::RectTransform> Panel;
  VornEngine::Ref<VornEngine::UI::Toggle> Expander;
  bool StartExpanded = false;

  CustomTypeEditor& operator=(const CustomTypeEditor& other);

  void SetIndent(int indent) override;
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;

  // A deep copy of the same runtime type over the registered serialisable members; engine objects are referenced,
  // not copied. None for none.
  static Reflection::Value Duplicate(const Reflection::Value& value);
  // Member by member over the serialisable fields, then properties, that this editor would show.
  bool Equals(const Reflection::TypeInfo& type, const Reflection::Value& a, const Reflection::Value& b) const;
  bool IsExpanded() const { return Expander && Expander->IsOn(); }
  bool IsExpansionPending() const { return m_coExpand.IsPending(); }

 protected:
  void AwakeOverride() override;
  void StartOverride() override;
  void OnDestroyOverride() override;
  void InitOverride(const ObjectValues& targets, const ObjectValues& accessors, const Reflection::MemberInfo* memberInfo,
                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override;
  using PropertyEditorOf<Reflection::Value>::InitOverride;
  void OnInitialized() override;
  void ReloadOverride(bool force) override;
  Reflection::Value FromMember(const Reflection::Value& boxed) const override { return boxed; }
  Reflection::Value ToMember(const Reflection::Value& value) const override { return value; }

 private:
  void OnExpanded(bool isExpanded);
  void SetExpanded(bool isExpanded);
  void BuildEditor();
  void CreateElementEditors(const Reflection::Value& value);
  void CreateElementEditor(const Reflection::DataMemberInfo& member, const Reflection::TypeInfo& type);
  void OnBeginRecordValue();
  void OnEndRecordValue();
  // The declared type of the value: the member's, or, for a value inside another custom value, its field's.
  const Reflection::TypeInfo* DeclaredType() const;
  VornEngine::Delegate<void(bool)> ExpandedHandler();

  IEditorsMap* m_editorsMap = nullptr;
  DelayedExpansion m_coExpand;
};

}  // namespace Arbelt::DaRevadi
