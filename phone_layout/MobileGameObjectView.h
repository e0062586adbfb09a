#pragma once
// The object pane's editors: it follows the selection while enabled, hands the selected objects to its view model
// (SelectedGameObjectsChanged), and drives the active-flag editor over the objects' own flags and the layer editor
// over their layers (named layers only), hiding the layer row where the inspector settings hide layers.

#include <memory>
#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "inspector/BoolEditor.h"
#include "inspector/LayersInfo.h"
#include "inspector/OptionsEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

class MobileGameObjectView : public VornEngine::ScriptBehaviour {
 public:
  using GameObjects = std::vector<VornEngine::Ref<VornEngine::SceneObject>>;

  VornEngine::Event<> SelectedGameObjectsChanged;

  const GameObjects& SelectedGameObjects() const { return m_selectedObjects; }
  void SetSelectedGameObjects(GameObjects value) { m_selectedObjects = std::move(value); }
  LayersInfo* Layers() const { return m_layers.Get(); }
  // A different asset refreshes the pane.
  void SetLayers(LayersInfo* value);

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::SceneObject> m_layersEditorRoot;
  VornEngine::Ref<OptionsEditor> m_layersEditor;
  VornEngine::Ref<BoolEditor> m_isActiveEditor;

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  void Refresh();

  GameObjects m_selectedObjects;
  VornEngine::Ref<LayersInfo> m_layers;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  VornEngine::ScopedConnection m_selectionChanged;
};

}  // namespace Arbelt::DaRevadi
