#pragma once
// Which screen template edits a value of a given type: object and component editors, property editors of member
// values, and material editors per shader. It also keeps the registry of component descriptors and builds the
// rows of a component type.

#include <memory>
#include <unordered_map>
#include <vector>

#include "inspector/IComponentDescriptor.h"
#include "inspector/PropertyDescriptor.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {

class ComponentEditor;
class PropertyEditor;

class IEditorsMap {
 public:
  using DescriptorMap = std::unordered_map<const Reflection::TypeInfo*, std::shared_ptr<IComponentDescriptor>>;

  virtual ~IEditorsMap() = default;

  // ---- Descriptors ----
  virtual const DescriptorMap& ComponentDescriptors() const = 0;
  // The rows of a component type; the void component editor stands in for a missing one.
  virtual std::vector<PropertyDescriptor> GetPropertyDescriptors(const Reflection::TypeInfo& componentType,
                                                                 ComponentEditor* componentEditor,
                                                                 const Reflection::Value& converter) = 0;

  // ---- Templates and mappings ----
  virtual void RegisterEditor(ComponentEditor& editor) = 0;
  virtual void RegisterEditor(PropertyEditor& editor) = 0;
  virtual bool HasMapping(const Reflection::TypeInfo& type) const = 0;
  // A type mapped already throws ArgumentException naming it; nothing changes.
  virtual void AddMapping(const Reflection::TypeInfo& type, int editorIndex, bool enabled, bool isPropertyEditor) = 0;
  // The first template carrying a component of exactly the editor type; none throws ArgumentException naming
  // "editorType".
  virtual void AddMapping(const Reflection::TypeInfo& type, const Reflection::TypeInfo& editorType, bool enabled,
                          bool isPropertyEditor) = 0;
  // The template is appended when absent; an existing mapping of the type stays.
  virtual void AddMapping(const Reflection::TypeInfo& type, VornEngine::SceneObject& editor, bool enabled,
                          bool isPropertyEditor) = 0;
  virtual void RemoveMapping(const Reflection::TypeInfo& type) = 0;

  // ---- Lookup ----
  virtual bool IsObjectEditorEnabled(const Reflection::TypeInfo& type) const = 0;
  virtual bool IsPropertyEditorEnabled(const Reflection::TypeInfo& type, bool strict) const = 0;
  virtual bool IsMaterialEditorEnabled(const VornEngine::Shader* shader) const = 0;
  virtual VornEngine::SceneObject* GetObjectEditor(const Reflection::TypeInfo& type, bool strict) const = 0;
  virtual VornEngine::SceneObject* GetPropertyEditor(const Reflection::TypeInfo& type, bool strict) const = 0;
  virtual VornEngine::SceneObject* GetMaterialEditor(const VornEngine::Shader* shader, bool strict) const = 0;
  // Every mapped type whose entry is enabled, in mapping order.
  virtual std::vector<const Reflection::TypeInfo*> GetEditableTypes() const = 0;
};

}  // namespace Arbelt::DaRevadi
