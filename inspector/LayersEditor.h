#pragma once
// The project's layer names: loaded once per open project and kept for the whole run (the layer drop-downs read
// them), and edited in the inspector as a column of name fields, one per layer, the first six read-only. Edits are
// stored when a name edit ends and when the editor closes.

#include <functional>
#include <memory>
#include <string>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "inspector/LayersInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"

namespace Arbelt::DaRevadi {

class LayersEditor : public VornEngine::ScriptBehaviour {
 public:
  static constexpr const char* StoredKey = "Arbelt.DaRevadi.LayersInfo";
  using LoadedCallback = std::function<void(LayersInfo*)>;

  LayersEditor& operator=(const LayersEditor& other);

  // ---- Template fields ----
  VornEngine::Ref<VornEngine::Transform> m_editorsPanel;
  // A row: a text label for the index and a string editor for the name.
  VornEngine::Ref<VornEngine::SceneObject> m_editorPrefab;

  // ---- The loaded list, shared ----
  // None before a list was loaded.
  static LayersInfo* LoadedLayers() { return s_loadedLayers.Get(); }
  // Puts a loaded list in place (none forgets it) and forgets the project it belongs to; the test fixture's reset.
  static void ResetForTests(LayersInfo* loadedLayers = nullptr);
  // Loads the open project's list under the store's lock, or reuses the one loaded for it, then calls back with
  // it. No list stored: the defaults, stored at once. A stored text that cannot be read: a warning and the defaults
  // for this run, and the text is kept. Any other store failure ends the task with it, calling nothing.
  static VornEngine::Task<> LoadLayersAsync(LoadedCallback callback);
  // The same without waiting.
  static void LoadLayers(LoadedCallback callback);
  // Loads the list and makes it the selection's active object, which opens this editor in the inspector.
  static VornEngine::Task<> BeginEdit();
  // The names 8 to 31 get by default: those the raycast mask holds, but the UI background's.
  static LayersInfo* CreateDefaults(const QvCommon::CameraLayerSettings& settings);

  // ---- The open editor ----
  LayersInfo* Layers() const { return m_layersInfo.Get(); }
  bool IsDirty() const { return m_isDirty; }
  // Stores the edited list through the store's locked form, without waiting; the dirty flag stays.
  void EndEdit();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnQuitting() override { m_isDirty = false; }

 private:
  void AddRow(std::size_t layer);

  VornEngine::Ref<LayersInfo> m_layersInfo;
  bool m_isDirty = false;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;

  static inline std::string s_currentProject;
  static inline VornEngine::Ref<LayersInfo> s_loadedLayers;
};

}  // namespace Arbelt::DaRevadi
