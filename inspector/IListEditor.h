#pragma once
// A member holding an array or a list: a label with an expander and, while expanded, the size row and one row per
// item, each the editor the editors map gives for the element type. Over several targets the size field shows the
// common size (empty when they differ), a new size applies to every target's list, and an element row writes the
// same index in every target's list; the rows show as many items as the shortest list has. Every change of size or
// of an element is one undo step on the list member. Lists are values here: each change is made on a copy and the
// copy written back whole, so the records keep the lists as they were.

#include <memory>
#include <optional>
#include <string>

#include "inspector/CompositeEditor.h"
#include "inspector/IListElementAccessor.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Arbelt::DaRevadi {

class IListEditor : public CompositeEditor {
 public:
  // Lists with fewer items than this start expanded when StartExpanded is set.
  static constexpr int ExpandedItemLimit = 8;

  VornEngine::Ref<VornEngine::SceneObject> SizeEditor;
  VornEngine::Ref<VornEngine::UI::InputField> SizeInput;
  VornEngine::Ref<VornEngine::UI::Text> SizeLabel;

  IListEditor& operator=(const IListEditor& other);

  const Reflection::TypeInfo* ElementType() const { return m_elementType; }
  const Reflection::TypeInfo* PropertyType() const { return m_propertyType; }
  void SetIndent(int indent) override;

  // A new list of `size` items made from `list` (none: from nothing); never `list` itself. A negative size throws
  // ArgumentOutOfRangeException.
  virtual Reflection::Value Resize(const Reflection::Value& list, int size) const = 0;
  // A new empty list of the member's type.
  virtual Reflection::Value CreateInstance() const;
  // The item count of a boxed list; -1 for none.
  static int CountOf(const Reflection::Value& list);
  // While the rows are being built, target t's list as read once for all of them (each read copies the list);
  // else none.
  const Reflection::Value* ListWhileBuilding(int t) const;
  // A write through an element row ends the building's reads.
  void SetList(const Reflection::Value& list, int t);

 protected:
  void AwakeOverride() override;
  void StartOverride() override;
  void OnDestroyOverride() override;
  void InitOverride(const ObjectValues& targets, const ObjectValues& accessors, const Reflection::MemberInfo* memberInfo,
                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override;
  using CompositeEditor::InitOverride;
  void OnInitialized() override;
  void ReloadOverride(bool force) override;
  void SetInputField(const Reflection::Value& list) override;
  void OnExpanded(bool isExpanded) override;
  void CreateElementEditors() override;
  virtual std::shared_ptr<IListElementAccessor> CreateAccessor(int listIndex, int index);
  Reflection::Value Duplicate(const Reflection::Value& list) const override;
  static void CheckSize(int size);

 private:
  void FindElementType(const Reflection::Value& accessor, const Reflection::MemberInfo* memberInfo);
  bool AreSizesEqual() const;
  void OnSizeValueChanged(std::string text);
  void OnSizeEndEdit(std::string text);
  void ApplySize(int size);
  // New slots of a class with a factory get new instances; engine objects, structs and strings keep defaults.
  bool FillsNewSlots() const;
  VornEngine::Delegate<void(std::string)> SizeChangedHandler();
  VornEngine::Delegate<void(std::string)> SizeEndHandler();

  VornEngine::Ref<VornEngine::SceneObject> m_editorPrefab;
  ObjectValues m_listsWhileBuilding;
  const Reflection::TypeInfo* m_elementType = nullptr;
  const Reflection::TypeInfo* m_propertyType = nullptr;
};

}  // namespace Arbelt::DaRevadi
