#pragma once
// The editors map: registered as the fallback IEditorsMap while it lives, it scans the registry for component
// descriptors at creation, loads its table and templates once, and answers lookups by type (walking base types,
// then the kind roots "Enum", "Array" and "object", unless strict).

#include <optional>
#include <unordered_map>
#include <vector>

#include "inspector/EditorDescriptor.h"
#include "inspector/IEditorsMap.h"
#include "inspector/MaterialEditorDescriptor.h"
#include "inspector/VoidComponentEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

class EditorsMap : public VornEngine::ScriptBehaviour, public IEditorsMap {
 public:
  // ---- Descriptors ----
  const DescriptorMap& ComponentDescriptors() const override { return m_componentDescriptors; }
  std::vector<PropertyDescriptor> GetPropertyDescriptors(const Reflection::TypeInfo& componentType,
                                                         ComponentEditor* componentEditor,
                                                         const Reflection::Value& converter) override;
  // Null until the first frame has run.
  VoidComponentEditor* GetVoidComponentEditor() const { return m_voidComponentEditor.Get(); }

  // ---- Templates and mappings ----
  void RegisterEditor(ComponentEditor& editor) override;
  void RegisterEditor(PropertyEditor& editor) override;
  bool HasMapping(const Reflection::TypeInfo& type) const override { return m_map.contains(&type); }
  // Throws ArgumentException when the type already has a row.
  void AddMapping(const Reflection::TypeInfo& type, int editorIndex, bool enabled, bool isPropertyEditor) override;
  // Finds the slot by the editor class its template carries, and throws when no template carries
  // it or the type is already mapped.
  void AddMapping(const Reflection::TypeInfo& type, const Reflection::TypeInfo& editorType, bool enabled,
                  bool isPropertyEditor) override;
  void AddMapping(const Reflection::TypeInfo& type, VornEngine::SceneObject& editor, bool enabled,
                  bool isPropertyEditor) override;
  void RemoveMapping(const Reflection::TypeInfo& type) override;

  // ---- Lookup ----
  bool IsObjectEditorEnabled(const Reflection::TypeInfo& type) const override;
  bool IsPropertyEditorEnabled(const Reflection::TypeInfo& type, bool strict) const override;
  bool IsMaterialEditorEnabled(const VornEngine::Shader* shader) const override;
  VornEngine::SceneObject* GetObjectEditor(const Reflection::TypeInfo& type, bool strict) const override;
  VornEngine::SceneObject* GetPropertyEditor(const Reflection::TypeInfo& type, bool strict) const override;
  // Falls back on the default material editor for a shader without a row, unless strict.
  VornEngine::SceneObject* GetMaterialEditor(const VornEngine::Shader* shader, bool strict) const override;
  std::vector<const Reflection::TypeInfo*> GetEditableTypes() const override;

  // Runs once; later calls do nothing.
  void LoadMap();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void ScanDescriptors();
  void AddDescriptor(const Reflection::TypeInfo& descriptorType, std::shared_ptr<IComponentDescriptor> descriptor);
  std::optional<EditorDescriptor> GetEditorDescriptor(const Reflection::TypeInfo& type, bool isPropertyEditor,
                                                      bool strict) const;
  // Points into m_map, so the result holds only until that mapping is removed; GetEditorDescriptor
  // hands out a copy.
  const EditorDescriptor* Find(const Reflection::TypeInfo& type) const;
  VornEngine::SceneObject* TemplateAt(const std::optional<EditorDescriptor>& descriptor) const;
  int IndexOfTemplate(const VornEngine::SceneObject& editor) const;

  VornEngine::Ref<VornEngine::SceneObject> m_defaultMaterialEditor;
  std::unordered_map<VornEngine::Ref<VornEngine::Shader>, MaterialEditorDescriptor> m_materialMap;
  // Keyed by address, which relies on there being one TypeInfo object for each type.
  std::unordered_map<const Reflection::TypeInfo*, EditorDescriptor> m_map;
  // The keys of m_map in the order they were added, each once; GetEditableTypes lists them in this
  // order.
  std::vector<const Reflection::TypeInfo*> m_mappingOrder;
  // EditorDescriptor::Index is a position in this list, so removing or reordering entries would
  // change what the rows point to.
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_editors;
  bool m_isLoaded = false;
  DescriptorMap m_componentDescriptors;
  // Which registered descriptor type each entry of m_componentDescriptors came from.
  std::unordered_map<const Reflection::TypeInfo*, const Reflection::TypeInfo*> m_descriptorTypes;
  VornEngine::Ref<VoidComponentEditor> m_voidComponentEditor;
  // The roots lookups fall back on, found once.
  const Reflection::TypeInfo* m_methodType = nullptr;
  // Null when the type is not registered; lookups then leave that step out.
  const Reflection::TypeInfo* m_enumRoot = nullptr;
  const Reflection::TypeInfo* m_arrayRoot = nullptr;
  const Reflection::TypeInfo* m_objectRoot = nullptr;
};

}  // namespace Arbelt::DaRevadi
