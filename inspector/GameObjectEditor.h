#pragma once
// The inspector's editor for selected scene objects: the name field, the active toggle, the layer drop-down with
// its edit button, one component editor per component type every selected object has, and the add-component
// control. It works on the enclosing window's own selection while that one has an active object.

#include <memory>
#include <string>
#include <vector>

#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/InspectorSettings.h"
#include "inspector/AddComponentControl.h"
#include "inspector/BoolEditor.h"
#include "inspector/GameObjectWrapper.h"
#include "inspector/LayersInfo.h"
#include "inspector/OptionsEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace Arbelt::DaRevadi {

class GameObjectEditor : public VornEngine::ScriptBehaviour {
 public:
  GameObjectEditor& operator=(const GameObjectEditor& other);

  // ---- Template fields (each may be unset) ----
  VornEngine::Ref<BoolEditor> IsActiveEditor;
  VornEngine::Ref<VornEngine::UI::InputField> InputName;
  VornEngine::Ref<VornEngine::SceneObject> LayersEditorRoot;
  VornEngine::Ref<OptionsEditor> LayerEditor;
  VornEngine::Ref<VornEngine::UI::Button> EditLayersButton;
  VornEngine::Ref<VornEngine::Transform> ComponentsPanel;
  VornEngine::Ref<VornEngine::SceneObject> m_addComponentRoot;
  VornEngine::Ref<AddComponentControl> m_addComponentControl;

  // ---- Selection (the window's own while it has an active object, else the editor's) ----
  VornEngine::Object* SelectedObject() const;
  QvCommon::ObjectArray SelectedObjects() const;
  VornEngine::SceneObject* SelectedGameObject() const;
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> SelectedGameObjects() const;
  bool IsSelected(const VornEngine::Object* object) const;

  // Whether the editor waits for its layer list.
  bool IsWaitingForLayers() const { return m_waitingForLayers; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  QvCommon::IRuntimeSelection* Selection() const;
  void Build();
  static VornEngine::Task<> LoadLayersAndBuild(VornEngine::Ref<GameObjectEditor> self);
  void OnLayersLoaded(const LayersInfo& layers);
  void BuildLayerDropDown(const LayersInfo& layers);
  void SetUpAddComponent();
  void OnComponentSelected(const Reflection::TypeInfo* type);
  void OnComponentAdded(QvCommon::ExposeToEditor* marker, VornEngine::Component* component);
  void OnEndEditName(std::string name);
  VornEngine::Delegate<void(std::string)> NameHandler();
  VornEngine::Delegate<void()> EditLayersHandler();
  static void OnEditLayers();
  std::shared_ptr<InspectorSettings> Settings() const;

  std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_objects;
  std::vector<Reflection::Value> m_selectedGameObjects;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::ISettingsComponent* m_settingsComponent = nullptr;
  QvCommon::InterfaceRef<QvCommon::IRuntimeSelection> m_selectionOverride;
  bool m_initOnStart = false;
  bool m_built = false;
  bool m_waitingForLayers = false;
  bool m_nameConnected = false;
  bool m_layersButtonConnected = false;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::DaRevadi
