#include "inspector/ObjectEditor.h"

#include "platform/reflection/DataMemberInfo.h"

namespace Arbelt::DaRevadi {

VornEngine::Object* ObjectEditor::Value() const {
  if (!MemberInfo() || Accessor().IsEmpty()) return nullptr;
  return MemberInfo()->GetValue(Accessor()).EngineObject();
}

void ObjectEditor::SetValue(VornEngine::Object* value) {
  if (!CanWrite()) return;
  BeginEdit();
  RaiseValueChanging();
  Reflection::Value accessor = Accessor();
  MemberInfo()->SetValue(accessor, Reflection::Value(value));
  Show(value);
  RaiseValueChanged();
  EndEdit();
}

void ObjectEditor::InitOverride() { Show(Value()); }

void ObjectEditor::Show(const VornEngine::Object* value) {
  if (VornEngine::UI::Text* text = m_text.Get()) text->SetText(value ? value->Name() : "None");
}

}  // namespace Arbelt::DaRevadi
