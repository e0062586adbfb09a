#include "inspector/ObjectEditor.h"


namespace Arbelt::DaRevadi {

VornEngine::Object* ObjectEditor::Value() const {
  if (Accessors().empty()) return nullptr;
  const Reflection::Value value = ReadMember(0);
  return value.IsEmpty() ? nullptr : value.EngineObject();
}

void ObjectEditor::SetValue(VornEngine::Object* value) {
  if (!CanWrite()) return;
  BeginEdit();
  RaiseValueChanging();
  for (std::size_t i = 0; i < Accessors().size(); ++i) WriteMember(i, Reflection::Value(value));
  Show(value);
  RaiseValueChanged();
  EndEdit();
}

void ObjectEditor::InitOverride(const Reflection::Value&, const Reflection::Value&, const Reflection::MemberInfo*,
                                const QvCommon::TargetErasedCallback&, const std::optional<std::string>&) {
  Show(Value());
}

void ObjectEditor::Show(const VornEngine::Object* value) {
  if (VornEngine::UI::Text* text = m_text.Get()) text->SetText(value ? value->Name() : "None");
}

}  // namespace Arbelt::DaRevadi
