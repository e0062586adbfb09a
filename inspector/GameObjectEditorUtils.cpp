/*
 * Carries an inspector from a selection to component editors and back to the scene, keeping no
 * state of its own. GetComponentGroups filters the objects' components through IgnoreComponents
 * and IsComponentValid and lines up equal types; such a group can go to CreateComponentEditor,
 * which clones a template and hooks UpdatePreviews to the end of an edit. EndEditName and
 * InitLayerEditor serve the object's own name and layer. Services are resolved from IOC at call
 * time, and a missing one makes the method return null or do nothing.
 */
#include "inspector/GameObjectEditorUtils.h"

#include <fmt/format.h>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/IQvStudio.h"
#include "inspector/IEditorsMap.h"
#include "inspector/LayersInfo.h"
#include "inspector/OptionsEditor.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HideFlags.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

QvCommon::IRuntimeSelection* GameObjectEditorUtils::ChooseSelection(QvCommon::IRuntimeSelection* scoped,
                                                                    QvCommon::IQvE* editor) {
  // A window selection without an active object counts as absent, so the editor's is used; with no
  // editor either, the result is null and callers must check it.
  if (scoped && scoped->ActiveObject()) return scoped;
  return editor ? editor->Selection() : nullptr;
}

std::optional<std::string> GameObjectEditorUtils::GetObjectName(const ObjectRefs& objects) {
  // The first object must be alive: destroyed, "A" gives none, while "A", destroyed, "A" gives
  // "A", because the loop skips only later dead entries.
  if (objects.empty() || !objects.front()) return std::nullopt;
  const std::string name = objects.front()->Name();
  for (std::size_t i = 1; i < objects.size(); ++i)
    if (objects[i] && objects[i]->Name() != name) return std::nullopt;
  return name;
}

GameObjectEditorUtils::ComponentSet GameObjectEditorUtils::IgnoreComponents(const VornEngine::SceneObject& object) {
  ComponentSet ignore;
  // The set holds raw pointers used only for comparison, so it is good only while the object keeps
  // these components.
  if (const auto* marker = object.GetComponent<QvCommon::ExposeToEditor>()) {
    ignore.insert(marker);
    for (const auto& collider : marker->Colliders())
      if (collider) ignore.insert(collider.Get());
  }
  return ignore;
}

bool GameObjectEditorUtils::IsComponentValid(const VornEngine::Component* component, const ComponentSet& ignore) {
  if (!component || ignore.contains(component)) return false;
  const auto flags = static_cast<unsigned>(component->HideFlags());
  // A mask test, so the component is hidden even when other flags are set beside
  // HiddenInInspector.
  return (flags & static_cast<unsigned>(VornEngine::HideFlags::HiddenInInspector)) == 0;
}

// The entries must not be null. In a finished group, item k belongs to objects[k]. With A =
// [Light, Box, Box] and B = [Box, Light, Box], the result is Light, Box, Box in A's order, each
// Box of A paired with a different Box of B. A single object gives one group per shown component.
std::vector<GameObjectEditorUtils::Components> GameObjectEditorUtils::GetComponentGroups(
    const std::vector<VornEngine::SceneObject*>& objects) {
  std::vector<Components> groups;
  if (objects.empty()) return groups;
  std::vector<Components> remaining;
  for (const VornEngine::SceneObject* object : objects) {
    const ComponentSet ignore = IgnoreComponents(*object);
    Components shown;
    for (VornEngine::Component* component : object->GetComponents())
      if (IsComponentValid(component, ignore)) shown.push_back(component);
    remaining.push_back(std::move(shown));
  }
  for (VornEngine::Component* first : Components(remaining.front())) {
    const std::type_info& type = typeid(*first);
    Components group{first};
    bool complete = true;
    for (std::size_t i = 1; i < remaining.size(); ++i) {
      // An object with nothing left to match ends the grouping.
      if (remaining[i].empty()) return groups;
      auto match = std::find_if(remaining[i].begin(), remaining[i].end(),
                                [&](const VornEngine::Component* c) { return typeid(*c) == type; });
      // Matches already taken from earlier objects for this type are not put back. That loses
      // nothing: this object has no component of the type left and its list only shrinks, so a
      // later component of the same type could not complete a group either.
      if (match == remaining[i].end()) {
        complete = false;
        break;
      }
      group.push_back(*match);
      // Erasing the match keeps a second component of the same type from being paired with it
      // again.
      remaining[i].erase(match);
    }
    if (complete) groups.push_back(std::move(group));
  }
  return groups;
}

ComponentEditor* GameObjectEditorUtils::CreateComponentEditor(VornEngine::Transform* panel,
                                                              const Components& components) {
  if (components.empty() || !components.front()) return nullptr;
  auto* map = QvCommon::IOC::Resolve<IEditorsMap>();
  // The first component's type stands for the whole group, so the components passed in should
  // share one type, as the groups from GetComponentGroups do.
  const Reflection::TypeInfo& type = Reflection::Registry::TypeOfObject(*components.front());
  if (!map || !map->IsObjectEditorEnabled(type)) return nullptr;
  VornEngine::SceneObject* editorTemplate = map->GetObjectEditor(type, false);
  if (!editorTemplate) return nullptr;
  auto* templateEditor = editorTemplate->GetComponent<ComponentEditor>();
  if (!templateEditor) {
    VornEngine::Debug::LogErrorFormat("editor prefab {0} does not have ComponentEditor script", editorTemplate->Name());
    return nullptr;
  }
  VornEngine::SceneObject* clone = VornEngine::Object::Instantiate(editorTemplate, panel, false);
  clone->SetName(templateEditor->Name());
  auto* editor = clone->GetComponent<ComponentEditor>();
  // The callback can run after some components are destroyed, so it captures weak references by
  // value; UpdatePreviews then skips the dead ones, where raw pointers would dangle.
  const ComponentRefs held(components.begin(), components.end());
  editor->EndEditCallback = [held] { UpdatePreviews(held); };
  Models::ObjectValues values;
  for (VornEngine::Component* component : components) values.emplace_back(component);
  editor->SetComponents(std::move(values));
  return editor;
}

void GameObjectEditorUtils::UpdatePreviews(const ComponentRefs& components) {
  auto* studio = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
  if (!studio) return;
  for (const auto& component : components)
    if (component && component->SceneObject()) (void)studio->UpdatePreviewAsync(component->SceneObject());
  // Set even when no component was left to preview; only a missing studio leaves the dirty mark
  // alone.
  studio->SetIsDirty(true);
}

void GameObjectEditorUtils::EndEditName(const std::string& name, const SceneObjectRefs& objects) {
  if (name.empty()) return;
  auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  QvCommon::IRuntimeUndo* undo = editor ? editor->Undo() : nullptr;
  if (!undo) return;
  const Reflection::TypeInfo* exposedType = Reflection::FindTypeOf<QvCommon::ExposeToEditor>();
  const Reflection::MemberInfo* markerName = exposedType ? exposedType->GetProperty("Name") : nullptr;
  const Reflection::MemberInfo* objectName = &Reflection::Registry::Member(&VornEngine::Object::Name);
  // The record opens at the first object that will really change, so a call that renames nothing
  // leaves no empty undo step. Renaming "Lamp" and "Bulb" to "Lamp" records only the second.
  bool grouped = false;
  for (const auto& held : objects) {
    VornEngine::SceneObject* object = held.Get();
    if (!object || object->Name() == name) continue;
    auto* marker = object->GetComponent<QvCommon::ExposeToEditor>();
    if (marker && !marker->CanRename) continue;
    if (!grouped) {
      undo->BeginRecord();
      grouped = true;
    }
    // Without the marker's "Name" property there is nothing to record against, so the object's own
    // name is changed instead.
    if (marker && markerName) {
      const Reflection::Value target(marker);
      // The begin and end calls must enclose the change and name the same target and member, so
      // that the old and the new name are both captured.
      undo->BeginRecordValue(target, markerName);
      marker->SetName(name, true);
      undo->EndRecordValue(target, markerName);
    } else {
      const Reflection::Value target(object);
      undo->BeginRecordValue(target, objectName);
      object->SetName(name);
      undo->EndRecordValue(target, objectName);
    }
  }
  if (grouped) undo->EndRecord();
}

void GameObjectEditorUtils::InitLayerEditor(OptionsEditor& editor, const LayersInfo& layers,
                                            const SceneObjectRefs& objects) {
  // Unnamed layers are skipped, so an option's position is not its layer. With 0 "Default", 3
  // unnamed and 5 "UI", the options are "0: Default" and "5: UI"; the second sits at position 1
  // but carries the value 5.
  std::vector<RangeOptions::Option> options;
  for (const LayersInfo::Layer& layer : layers.Layers)
    if (!layer.Name.empty()) options.push_back({fmt::format("{0}: {1}", layer.Index, layer.Name), layer.Index});
  editor.SetOptions(std::move(options));
  Models::ObjectValues targets;
  for (const auto& object : objects) targets.emplace_back(object.Get());
  editor.Init(targets, &Reflection::Registry::Member(&VornEngine::SceneObject::Layer), std::string(), true);
}

}  // namespace Arbelt::DaRevadi
