#pragma once
// One listener entry of a UI event: the object it calls (an object row) and the method or settable property of
// that object it calls (a drop-down). The drop-down offers only the registered public instance methods that return
// nothing and take the event's arguments, and, for an event of one argument, the properties it can set; a stored
// name that is none of these is kept as it is and shows no choice. Showing never writes: only a user's choice does.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/PersistentCall.h"
#include "inspector/ObjectEditor.h"
#include "inspector/OptionsEditor.h"
#include "inspector/PropertyEditorOf.h"
#include "inspector/RangeOptions.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace Arbelt::DaRevadi {

using CallValue = std::shared_ptr<QvCommon::PersistentCall>;

class PersistentCallEditor : public PropertyEditorOf<CallValue> {
 public:
  VornEngine::Ref<OptionsEditorString> m_methodEditor;
  VornEngine::Ref<ObjectEditor> m_targetEditor;

  PersistentCallEditor& operator=(const PersistentCallEditor& other);

  // "No Function" first, then the methods and setters the first entry's target offers for this event.
  std::vector<RangeOptions::Option> GetMethodOptions() const;
  bool IsMethodEditorInteractable() const;

 protected:
  void AwakeOverride() override;
  void InitOverride(const ObjectValues& targets, const ObjectValues& accessors, const Reflection::MemberInfo* memberInfo,
                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override;
  using PropertyEditorOf<CallValue>::InitOverride;
  CallValue FromMember(const Reflection::Value& boxed) const override {
    return boxed.SharedAs<QvCommon::PersistentCall>();
  }
  Reflection::Value ToMember(const CallValue& value) const override { return Reflection::Value(value); }

 private:
  void InitTargetEditor();
  void InitMethodEditor();
  void InitPart(PropertyEditor& part, const char* memberName);
  void UpdateControlsState();
  bool HasMixedEntries() const;
  std::string NoFunction() const;
  void OnBeginRecordValue();
  void OnEndRecordValue();

  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_methodEditorCanvasGroup;
  const Reflection::TypeInfo* m_vornEventType = nullptr;
  QvCommon::ILocalization* m_localization = nullptr;
};

}  // namespace Arbelt::DaRevadi
