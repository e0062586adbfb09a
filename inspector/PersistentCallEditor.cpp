/*
 * Edits a listener entry through two nested editors, one bound to its Target and one to its
 * MethodName. Both reach the entries through FieldAccessor objects and record nothing themselves;
 * their record callbacks open and close an edit of the whole entry on this editor. When such an
 * edit ends, UpdateControlsState rebuilds the method choices from the first entry and binds the
 * method part again. The event type has to be known before that, because the choices are matched
 * against its arguments.
 */
#include "inspector/PersistentCallEditor.h"

#include <fmt/format.h>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "inspector/CustomTypeFieldAccessor.h"
#include "inspector/VornEventBaseEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {

namespace {

using FieldAccessor = CustomTypeFieldAccessorOf<CallValue>;
constexpr Reflection::MemberFilter kPublicInstance =
    Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance;

// The event's argument types: its own generic arguments, else those of a generic base (an event class derived
// from an event of arguments).
std::vector<const Reflection::TypeInfo*> ExpectedTypes(const Reflection::TypeInfo* eventType) {
  // An empty result stands for an event without arguments, and then only methods without
  // parameters match.
  if (!eventType) return {};
  if (!eventType->GenericArguments().empty()) return eventType->GenericArguments();
  const Reflection::TypeInfo* base = eventType->BaseType();
  return base && base->IsGenericType() ? base->GenericArguments() : std::vector<const Reflection::TypeInfo*>();
}

// The counts must be equal, and each parameter must accept the event's argument at the same
// position. A method taking a base class therefore fits an event that sends a derived one, but not
// the reverse. A missing type on either side rejects the method.
bool MatchParameters(const Reflection::MethodInfo& method, const std::vector<const Reflection::TypeInfo*>& expected) {
  const std::vector<const Reflection::TypeInfo*> parameters = method.ParameterTypes();
  if (parameters.size() != expected.size()) return false;
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (!parameters[i] || !expected[i] || !parameters[i]->IsAssignableFrom(*expected[i])) return false;
  return true;
}

bool IsOperator(const Reflection::MethodInfo& method) {
  return method.Name().starts_with("op_") || method.Name().starts_with("operator");
}

}  // namespace

// Only the links to the two part editors are copied on top of the base. The event type, canvas
// group and localization stay as they are, since InitOverride and AwakeOverride set them.
PersistentCallEditor& PersistentCallEditor::operator=(const PersistentCallEditor& other) {
  PropertyEditorOf<CallValue>::operator=(other);
  m_methodEditor = other.m_methodEditor;
  m_targetEditor = other.m_targetEditor;
  return *this;
}

void PersistentCallEditor::AwakeOverride() { m_localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>(); }

// ---- Binding ----

void PersistentCallEditor::InitOverride(const ObjectValues& targets, const ObjectValues& accessors,
                                        const Reflection::MemberInfo* memberInfo,
                                        const QvCommon::TargetErasedCallback& eraseTargetCallback,
                                        const std::optional<std::string>& label) {
  PropertyEditorOf<CallValue>::InitOverride(targets, accessors, memberInfo, eraseTargetCallback, label);
  // The event type comes from the first accessor alone, after the base call has stored the
  // accessors. It is null when that accessor is not a PersistentCallAccessor.
  const auto* entry = Accessor().ReferenceAs<VornEventBaseEditor::PersistentCallAccessor>();
  m_vornEventType = entry ? entry->VornEventType() : nullptr;
  InitTargetEditor();
  // The canvas group is looked up or added once and then reused, as InitOverride can run again for
  // new targets.
  if (m_methodEditor && !m_methodEditorCanvasGroup) {
    VornEngine::SceneObject* object = m_methodEditor->SceneObject();
    m_methodEditorCanvasGroup = object->GetComponent<VornEngine::UI::CanvasGroup>();
    if (!m_methodEditorCanvasGroup) m_methodEditorCanvasGroup = object->AddComponent<VornEngine::UI::CanvasGroup>();
  }
  UpdateControlsState();
}

void PersistentCallEditor::InitTargetEditor() {
  if (m_targetEditor) InitPart(*m_targetEditor, "Target");
}

void PersistentCallEditor::InitMethodEditor() {
  if (m_methodEditor) InitPart(*m_methodEditor, "MethodName");
}

void PersistentCallEditor::InitPart(PropertyEditor& part, const char* memberName) {
  const auto* member = Reflection::TypeOf<QvCommon::PersistentCall>().GetProperty(memberName);
  if (!member) return;
  ObjectValues accessors;
  // One accessor per target, each with its target's index, so a part edits the same member on all
  // selected entries.
  for (int i = 0; i < static_cast<int>(Targets().size()); ++i)
    accessors.emplace_back(std::make_shared<FieldAccessor>(this, i, *member, std::string()));
  auto update = [this] { UpdateControlsState(); };
  // The accessors serve as targets and accessors alike. Undo is off for the part, so its
  // BeginRecord and EndRecord only call the two record callbacks, and the recording is left to
  // this editor.
  part.Init(accessors, accessors, &Reflection::Registry::Member(&FieldAccessor::Value), {}, std::string(), {}, {}, {},
            false, {}, [this] { OnBeginRecordValue(); }, [this] { OnEndRecordValue(); }, update, update);
}

void PersistentCallEditor::OnBeginRecordValue() { BeginEdit(true); }

void PersistentCallEditor::OnEndRecordValue() {
  EndEdit(true);
  // A new target offers other methods, so the choices are rebuilt once the edit is closed.
  UpdateControlsState();
}

// ---- Method choices ----

std::string PersistentCallEditor::NoFunction() const {
  return QvCommon::ILocalizationExt::GetString(m_localization, "ID_DaRevadi_PE_PersistentCallEditor_NoFunction",
                                               "No Function");
}

// Entries are records read afresh, so they compare by what they call.
bool PersistentCallEditor::HasMixedEntries() const {
  return HasMixedValues([this](int i) { return GetValue(i); },
                        [](const CallValue& a, const CallValue& b) {
                          // Two missing entries count as equal; a missing one and a present one do
                          // not.
                          if (!a || !b) return !a && !b;
                          return a->Target() == b->Target() && a->MethodName() == b->MethodName();
                        });
}

bool PersistentCallEditor::IsMethodEditorInteractable() const {
  // Without a canvas group nothing can have disabled the drop-down, so it counts as interactable.
  return !m_methodEditorCanvasGroup || m_methodEditorCanvasGroup->Interactable();
}

// Shows the choices for the first entry; the method name itself is only shown, never written here.
void PersistentCallEditor::UpdateControlsState() {
  if (!m_methodEditor) return;
  const CallValue entry = GetValue();
  // Choices are withheld only when the first entry has no target and the entries differ. For
  // entries with targets {none, A} this is true; for {A, none} it is false, and the methods of A
  // are offered.
  const bool noChoice = (!entry || !entry->Target()) && HasMixedEntries();
  if (m_methodEditorCanvasGroup) m_methodEditorCanvasGroup->SetInteractable(!noChoice);
  m_methodEditor->SetOptions(noChoice ? std::vector<RangeOptions::Option>{{NoFunction(), Reflection::Value("")}}
                                      : GetMethodOptions());
  // The binding has to follow SetOptions, because the drop-down fills its list from the options
  // during Init.
  InitMethodEditor();
  // Done after the binding, which can put "-" in the caption for mixed values.
  if (noChoice && m_methodEditor->m_mixedValuesIndicator) m_methodEditor->m_mixedValuesIndicator->SetText("");
}

std::vector<RangeOptions::Option> PersistentCallEditor::GetMethodOptions() const {
  std::vector<RangeOptions::Option> options{{NoFunction(), Reflection::Value("")}};
  const CallValue entry = GetValue();
  VornEngine::Object* target = entry ? entry->Target() : nullptr;
  const Reflection::TypeInfo* type = target ? Reflection::Value(target).Type() : nullptr;
  // Without a target, or a type for it, "No Function" is the only choice.
  if (!type) return options;
  const std::vector<const Reflection::TypeInfo*> expected = ExpectedTypes(m_vornEventType);
  for (const Reflection::MethodInfo* method : type->Methods(kPublicInstance)) {
    if (method->Returns() != Reflection::ReturnKind::Void || method->IsSpecialName() || IsOperator(*method) ||
        !MatchParameters(*method, expected))
      continue;
    std::string names;
    for (const Reflection::TypeInfo* parameter : method->ParameterTypes())
      names += (names.empty() ? "" : ", ") + parameter->Name();
    // The label lists the parameter types, but the stored value is the bare method name. Overloads
    // that both fit share one value, for which the drop-down selects the first.
    options.push_back({fmt::format("{0} ({1})", method->Name(), names), Reflection::Value(method->Name())});
  }
  // A setter takes exactly one value, so properties are offered only for events of one argument.
  if (expected.size() != 1) return options;
  for (const Reflection::DataMemberInfo* property : type->Properties(kPublicInstance)) {
    const Reflection::TypeInfo* propertyType = property->MemberType();
    if (!property->CanWrite() || !propertyType || !propertyType->IsAssignableFrom(*expected[0])) continue;
    // The format puts the type before the name: a property "size" whose type is named "Float" is
    // shown as "Float size" and stored as "set_size".
    options.push_back({fmt::format("{1} {0}", property->Name(), propertyType->Name()),
                       Reflection::Value("set_" + property->Name())});
  }
  return options;
}

}  // namespace Arbelt::DaRevadi
