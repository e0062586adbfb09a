/*
 * Fills the tables at creation, descriptors first and then the type and material rows, and answers
 * later lookups from them. A type lookup has two stages: GetEditorDescriptor picks the row, and
 * TemplateAt turns the row's index into a template. The stages fail separately, so a type can
 * count as enabled while its slot is empty and no template comes back. The type rows and their
 * order list change together in AddMapping and RemoveMapping, which listing and removal rely on.
 */
#include "inspector/EditorsMap.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/IOC.h"
#include "core/Reflection.h"
#include "inspector/DefaultEditorsMapCreator.h"
#include "inspector/DescriptorRegistry.h"
#include "inspector/EditorsMapStorage.h"
#include "inspector/PropertyEditor.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

namespace {

const Reflection::TypeInfo* Root(std::string_view fullName) {
  return Reflection::Registry::FindTypeByFullName(fullName);
}

}  // namespace

// ---- Lifecycle ----

void EditorsMap::OnCreate() {
  m_methodType = Root("MethodInfo");
  m_enumRoot = Root("Enum");
  m_arrayRoot = Root("Array");
  m_objectRoot = Root("object");
  QvCommon::IOC::RegisterFallback<IEditorsMap>(this);
  ScanDescriptors();
  LoadMap();
}

void EditorsMap::OnFirstFrame() {
  VornEngine::SceneObject* holder = VornEngine::SceneObject::Create("VoidComponentEditor");
  holder->Transform()->SetParent(SceneObject()->Transform(), false);
  m_voidComponentEditor = holder->AddComponent<VoidComponentEditor>();
}

void EditorsMap::OnDestroy() { QvCommon::IOC::UnregisterFallback<IEditorsMap>(this); }

// ---- Descriptors ----

void EditorsMap::ScanDescriptors() {
  for (auto& [type, descriptor] : DescriptorRegistry::InstantiateAll<IComponentDescriptor>())
    AddDescriptor(*type, std::move(descriptor));
}

// An application's descriptor replaces a built-in one for the same component type, whatever the scan order.
void EditorsMap::AddDescriptor(const Reflection::TypeInfo& descriptorType,
                               std::shared_ptr<IComponentDescriptor> descriptor) {
  const Reflection::TypeInfo* componentType = descriptor->ComponentType();
  if (!componentType) {
    VornEngine::Debug::LogWarningFormat("ComponentType is null. Descriptor Type {0}", descriptorType.FullName());
    return;
  }
  auto registered = m_descriptorTypes.find(componentType);
  const DescriptorRegistry::Choice choice = DescriptorRegistry::Choose(
      registered == m_descriptorTypes.end() ? nullptr : registered->second, descriptorType);
  if (choice == DescriptorRegistry::Choice::Replace) {
    // Both tables are written together, because the next conflict over this key is judged by the
    // descriptor type recorded here.
    m_componentDescriptors[componentType] = std::move(descriptor);
    m_descriptorTypes[componentType] = &descriptorType;
    return;
  }
  if (choice == DescriptorRegistry::Choice::Drop) return;
  VornEngine::Debug::LogWarningFormat("Duplicate descriptor for {0} found. Type name {1}. Using {2} instead",
                                      componentType->FullName(), descriptorType.FullName(),
                                      registered->second->FullName());
}

std::vector<PropertyDescriptor> EditorsMap::GetPropertyDescriptors(const Reflection::TypeInfo& componentType,
                                                                   ComponentEditor* componentEditor,
                                                                   const Reflection::Value& converter) {
  if (!componentEditor) componentEditor = m_voidComponentEditor.Get();
  if (auto found = m_componentDescriptors.find(&componentType); found != m_componentDescriptors.end()) {
    const Reflection::Value ownConverter = converter.IsEmpty() ? found->second->CreateConverter(componentEditor) : converter;
    return found->second->GetProperties(componentEditor, ownConverter);
  }
  std::vector<const Reflection::DataMemberInfo*> members;
  // With no descriptor the rows come from reflection: a script shows its serializable fields,
  // another component the public instance properties that can be both read and written.
  if (QvCommon::Reflection::IsScript(componentType)) {
    members = QvCommon::Reflection::GetSerializableFields(componentType, false);
  } else {
    for (const Reflection::DataMemberInfo* property :
         componentType.Properties(Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance))
      if (property->CanRead() && property->CanWrite()) members.push_back(property);
  }
  const ObjectValues targets = componentEditor ? componentEditor->Components() : ObjectValues{};
  std::vector<PropertyDescriptor> rows;
  for (const Reflection::DataMemberInfo* member : members) rows.emplace_back(member->Name(), targets, member, member);
  return rows;
}

// ---- Templates and mappings ----

void EditorsMap::RegisterEditor(ComponentEditor& editor) { m_editors.emplace_back(editor.SceneObject()); }

void EditorsMap::RegisterEditor(PropertyEditor& editor) { m_editors.emplace_back(editor.SceneObject()); }

void EditorsMap::AddMapping(const Reflection::TypeInfo& type, int editorIndex, bool enabled, bool isPropertyEditor) {
  // Refusing a second row keeps m_mappingOrder free of duplicates. The index is not checked here
  // but in TemplateAt, so rows can be added before the templates are loaded, as LoadMap does.
  if (HasMapping(type))
    throw VornEngine::ArgumentException(fmt::format("An editor is already mapped to {0}", type.FullName()), "type");
  m_map.emplace(&type, EditorDescriptor{editorIndex, enabled, isPropertyEditor});
  m_mappingOrder.push_back(&type);
}

void EditorsMap::AddMapping(const Reflection::TypeInfo& type, const Reflection::TypeInfo& editorType, bool enabled,
                            bool isPropertyEditor) {
  // The first slot that carries exactly editorType is taken; a component derived from it does not
  // match. Empty slots are skipped but still count in the index.
  for (std::size_t i = 0; i < m_editors.size(); ++i) {
    const VornEngine::SceneObject* editor = m_editors[i].Get();
    if (!editor) continue;
    const auto& components = editor->GetComponents();
    if (std::any_of(components.begin(), components.end(), [&](const VornEngine::Component* component) {
          return &Reflection::Registry::TypeOfObject(*component) == &editorType;
        })) {
      AddMapping(type, static_cast<int>(i), enabled, isPropertyEditor);
      return;
    }
  }
  throw VornEngine::ArgumentException(fmt::format("No editor template carries {0}", editorType.FullName()),
                                      "editorType");
}

void EditorsMap::AddMapping(const Reflection::TypeInfo& type, VornEngine::SceneObject& editor, bool enabled,
                            bool isPropertyEditor) {
  // A template not yet in the list takes the next slot, 31 when 31 are there. A type that already
  // has a row keeps it without an exception, unlike in the index overload.
  int index = IndexOfTemplate(editor);
  if (index < 0) {
    index = static_cast<int>(m_editors.size());
    m_editors.emplace_back(&editor);
  }
  if (!HasMapping(type)) AddMapping(type, index, enabled, isPropertyEditor);
}

void EditorsMap::RemoveMapping(const Reflection::TypeInfo& type) {
  // Leaving here when nothing was erased also guarantees that the find below succeeds, since each
  // key of m_map stands once in m_mappingOrder.
  if (m_map.erase(&type) == 0) return;
  m_mappingOrder.erase(std::find(m_mappingOrder.begin(), m_mappingOrder.end(), &type));
}

int EditorsMap::IndexOfTemplate(const VornEngine::SceneObject& editor) const {
  for (std::size_t i = 0; i < m_editors.size(); ++i)
    if (m_editors[i].Get() == &editor) return static_cast<int>(i);
  return -1;
}

void EditorsMap::LoadMap() {
  if (m_isLoaded) return;
  // Set before the work, so a load that ends without a storage asset is not tried again.
  m_isLoaded = true;
  if (IEditorsMapCreator* creator = QvCommon::IOC::Resolve<IEditorsMapCreator>()) {
    creator->Create(*this);
  } else {
    DefaultEditorsMapCreator().Create(*this);
  }
  auto* storage = VornEngine::Resources::Load<EditorsMapStorage>("Arbelt_EditorsMapAuto");
  if (!storage) storage = VornEngine::Resources::Load<EditorsMapStorage>("Arbelt_EditorsMapTemplate");
  if (!storage) {
    VornEngine::Debug::LogError("Editors map is null");
    return;
  }
  // The creator's slot numbers index this list, which replaces the former contents of m_editors as
  // a whole.
  m_editors = storage->Editors;
  // The parallel lists may differ in length: with 3 editors, 2 shaders and 1 flag, two rows result
  // and the second is disabled. For a shader listed twice the first row stays.
  for (std::size_t i = 0; i < storage->MaterialEditors.size() && i < storage->Shaders.size(); ++i) {
    const bool enabled = i < storage->IsMaterialEditorEnabled.size() && storage->IsMaterialEditorEnabled[i];
    m_materialMap.try_emplace(storage->Shaders[i], MaterialEditorDescriptor{storage->MaterialEditors[i], enabled});
  }
  m_defaultMaterialEditor = storage->DefaultMaterialEditor;
}

// ---- Lookup ----

const EditorDescriptor* EditorsMap::Find(const Reflection::TypeInfo& type) const {
  auto found = m_map.find(&type);
  // A closed generic type can have a row of its own, which goes before the row of its generic
  // definition.
  if (found == m_map.end() && type.IsGenericType()) found = m_map.find(type.GenericDefinition());
  return found == m_map.end() ? nullptr : &found->second;
}

// After the base types come the roots of the type's kind, so enums, arrays and any class find their rows.
std::optional<EditorDescriptor> EditorsMap::GetEditorDescriptor(const Reflection::TypeInfo& type,
                                                                bool isPropertyEditor, bool strict) const {
  // The method type is looked up directly: neither the kind of row nor strict is considered, and
  // no base type is tried.
  if (&type == m_methodType) {
    auto found = m_map.find(&type);
    return found == m_map.end() ? std::nullopt : std::optional<EditorDescriptor>(found->second);
  }
  // The chain runs from the most specific type to the most general. An enum without a base type
  // gives the enum, Enum, object; the last check keeps object from being added twice.
  std::vector<const Reflection::TypeInfo*> chain;
  for (const Reflection::TypeInfo* t = &type; t; t = t->BaseType()) chain.push_back(t);
  if (type.IsEnum() && m_enumRoot) chain.push_back(m_enumRoot);
  if (type.IsArray() && m_arrayRoot) chain.push_back(m_arrayRoot);
  if (m_objectRoot && chain.back() != m_objectRoot) chain.push_back(m_objectRoot);
  for (const Reflection::TypeInfo* t : chain) {
    if (const EditorDescriptor* found = Find(*t)) {
      // A row of the other kind does not end a loose search: if a type has an object editor row
      // and its base a property editor row, a property request returns the base's row. A strict
      // search ends at the type itself.
      if (found->IsPropertyEditor == isPropertyEditor) return *found;
      if (strict) return std::nullopt;
    } else if (strict) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

VornEngine::SceneObject* EditorsMap::TemplateAt(const std::optional<EditorDescriptor>& descriptor) const {
  if (!descriptor || descriptor->Index < 0 || descriptor->Index >= static_cast<int>(m_editors.size())) return nullptr;
  return m_editors[static_cast<std::size_t>(descriptor->Index)].Get();
}

bool EditorsMap::IsObjectEditorEnabled(const Reflection::TypeInfo& type) const {
  // Strict, so a type does not count as enabled through a base type's row.
  const std::optional<EditorDescriptor> found = GetEditorDescriptor(type, false, true);
  return found && found->Enabled;
}

bool EditorsMap::IsPropertyEditorEnabled(const Reflection::TypeInfo& type, bool strict) const {
  // The nearest matching row decides: if it is disabled, an enabled row further up is not looked
  // for.
  const std::optional<EditorDescriptor> found = GetEditorDescriptor(type, true, strict);
  return found && found->Enabled;
}

bool EditorsMap::IsMaterialEditorEnabled(const VornEngine::Shader* shader) const {
  auto found = m_materialMap.find(VornEngine::Ref<VornEngine::Shader>(const_cast<VornEngine::Shader*>(shader)));
  return found != m_materialMap.end() && found->second.Enabled;
}

VornEngine::SceneObject* EditorsMap::GetObjectEditor(const Reflection::TypeInfo& type, bool strict) const {
  // The Enabled flag is not consulted, so a disabled row still yields its template.
  return TemplateAt(GetEditorDescriptor(type, false, strict));
}

VornEngine::SceneObject* EditorsMap::GetPropertyEditor(const Reflection::TypeInfo& type, bool strict) const {
  return TemplateAt(GetEditorDescriptor(type, true, strict));
}

VornEngine::SceneObject* EditorsMap::GetMaterialEditor(const VornEngine::Shader* shader, bool strict) const {
  auto found = m_materialMap.find(VornEngine::Ref<VornEngine::Shader>(const_cast<VornEngine::Shader*>(shader)));
  if (found != m_materialMap.end()) return found->second.Editor.Get();
  // The default serves only shaders without a row; a row whose editor reference is empty gives
  // null.
  return strict ? nullptr : m_defaultMaterialEditor.Get();
}

std::vector<const Reflection::TypeInfo*> EditorsMap::GetEditableTypes() const {
  std::vector<const Reflection::TypeInfo*> types;
  for (const Reflection::TypeInfo* type : m_mappingOrder)
    if (m_map.at(type).Enabled) types.push_back(type);
  return types;
}

}  // namespace Arbelt::DaRevadi
