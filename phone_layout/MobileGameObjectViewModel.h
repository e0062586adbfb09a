#pragma once
// The object pane's state and commands for the selected objects as a whole: their common name (renaming all as one
// undo step), their layers asset, storing the one selected object as an object template, and grouping or
// ungrouping through the grouping model. A group's name is asked for first; a blank one is refused and the prompt
// stays open.

#include <string>
#include <vector>

#include "inspector/LayersInfo.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "view_models/ViewModelBase.h"

namespace Arbelt::DaRevadi {

class MobileGameObjectViewModel : public ViewModels::ViewModelBase {
 public:
  using GameObjects = std::vector<VornEngine::Ref<VornEngine::SceneObject>>;

  // ---- Bindable properties ----
  const GameObjects& SelectedGameObjects() const { return m_selectedObjects; }
  // Shows the objects' common name (empty when they differ), renaming nothing.
  void SetSelectedGameObjects(GameObjects value);
  const std::string& Name() const { return m_name; }
  // The user's edit: renames every selected object as one undo step.
  void SetName(std::string value);
  LayersInfo* Layers() const { return m_layers.Get(); }
  void SetLayers(LayersInfo* value);
  bool CanCreatePrefab() const;
  bool CanGroup() const;
  bool CanGroupLocal() const { return CanGroup(); }
  bool CanUngroup() const;

  // ---- Bindable commands ----
  void OnCreatePrefab();
  void OnCreateGroup() { PromptForGroup(false); }
  void OnCreateGroupLocal() { PromptForGroup(true); }
  void OnUngroup();

 private:
  std::vector<VornEngine::SceneObject*> Live() const;
  void PromptForGroup(bool local);

  GameObjects m_selectedObjects;
  std::string m_name;
  VornEngine::Ref<LayersInfo> m_layers;
};

}  // namespace Arbelt::DaRevadi
