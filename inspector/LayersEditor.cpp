/*
 * Loads the project's layer names once per project, shares them through static state and edits
 * them in rows. BeginEdit loads the list and makes it the active object; the component then picks
 * that object up on its first frame and builds one row per layer. Rows write straight into the
 * shared list through LayerNameAccessor, and EndEdit stores the whole list as JSON text. Loading
 * must therefore come before the component's first frame.
 */
#include "inspector/LayersEditor.h"

#include <memory>

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/LockReleaser.h"
#include "inspector/LayerNameAccessor.h"
#include "inspector/LayersInfoJson.h"
#include "inspector/PropertyEditor.h"
#include "platform/engine/Debug.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/JsonErrors.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "project_store/Error.h"
#include "project_store/IProjectAsync.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/StorageException.h"

namespace Arbelt::DaRevadi {

namespace {

// Layers 0 to 5 are the engine's own: their names cannot be changed.
constexpr int kLastBuiltInLayer = 5;

// Writes the list out at the moment of the call, so names changed later do not reach a store
// already under way.
Reflection::Value TextAssetOf(const LayersInfo& layers) {
  auto* asset = VornEngine::DataAsset::Create<QvSL::RuntimeTextAsset>();
  asset->Ext = std::nullopt;
  asset->Text = LayersInfoJson::Write(layers);
  return Reflection::Value(asset);
}

QvCommon::CameraLayerSettings CurrentCameraLayers() {
  auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  return editor ? editor->CameraLayerSettings() : QvCommon::CameraLayerSettings{};
}

}  // namespace

// ---- Accessor ----

std::string LayerNameAccessor::Name() const {
  const LayersInfo* layers = m_layers.Get();
  // The index is a position in the list, not a layer number; a missing list or a position past the
  // end reads as an empty name.
  return layers && m_index < layers->Layers.size() ? layers->Layers[m_index].Name : std::string();
}

void LayerNameAccessor::SetName(const std::string& name) {
  LayersInfo* layers = m_layers.Get();
  if (layers && m_index < layers->Layers.size()) layers->Layers[m_index].Name = name;
}

// ---- The shared list ----

LayersEditor& LayersEditor::operator=(const LayersEditor& other) {
  // The list being edited and the unsaved mark are not copied, only the base state and the two
  // references a row is built from.
  VornEngine::ScriptBehaviour::operator=(other);
  m_editorsPanel = other.m_editorsPanel;
  m_editorPrefab = other.m_editorPrefab;
  return *this;
}

void LayersEditor::ResetForTests(LayersInfo* loadedLayers) {
  s_loadedLayers = loadedLayers;
  // With the project name empty, a list passed in is used as it is for a project without a name,
  // while a named project is read afresh.
  s_currentProject.clear();
}

LayersInfo* LayersEditor::CreateDefaults(const QvCommon::CameraLayerSettings& settings) {
  auto* layers = VornEngine::DataAsset::Create<LayersInfo>();
  layers->Layers = {{"Default", 0}, {"Transparent FX", 1}, {"Ignore Raycast", 2}, {"Water", 4}};
  // Takes the UI background layer out of the mask, so it is not listed from it. With a mask of
  // 1792 (bits 8, 9 and 10) and background layer 9, 1280 remains, and the loop adds layers 8 and
  // 10, the latter as "UI".
  const int mask = settings.RaycastMask() & ~(1 << settings.UIBackgroundLayer);
  for (int i = 8; i < 32; ++i) {
    if ((mask & (1 << i)) == 0) continue;
    layers->Layers.emplace_back(i == 10 ? std::string("UI") : VornEngine::LayerMask::LayerToName(i), i);
  }
  return layers;
}

VornEngine::Task<> LayersEditor::LoadLayersAsync(LoadedCallback callback) {
  auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>();
  if (!project) {
    // Nothing to read from or store into: this run gets the defaults.
    if (!s_loadedLayers) s_loadedLayers = CreateDefaults(CurrentCameraLayers());
  } else {
    // The releaser lives to the end of this branch, so it spans the read and the first store, and
    // is gone before the callback runs.
    QvCommon::LockReleaser releaser = co_await project->LockAsync({});
    const auto info = project->State().ProjectInfo();
    const std::string name = info && info->Name ? *info->Name : std::string();
    // The loaded list serves as a cache for one project name; another name causes a new read.
    if (!s_loadedLayers || name != s_currentProject) {
      s_currentProject = name;
      Reflection::Value stored;
      bool found = true;
      try {
        stored = co_await project->GetValueAsync(StoredKey, &Reflection::TypeOf<QvSL::RuntimeTextAsset>(), {});
      } catch (const QvSL::StorageException& e) {
        // Only a missing value means the project has no list yet. Other storage errors leave the
        // coroutine, and the callback is not called.
        if (e.ErrorCode() != QvSL::Error::E_NotFound) throw;
        found = false;
      }
      // Handled outside the catch block because a handler may not contain a co_await, and storing
      // the defaults needs one.
      if (!found) {
        s_loadedLayers = CreateDefaults(CurrentCameraLayers());
        co_await project->SetValueAsync(StoredKey, &Reflection::TypeOf<QvSL::RuntimeTextAsset>(),
                                        TextAssetOf(*s_loadedLayers), {});
      } else {
        auto* layers = VornEngine::DataAsset::Create<LayersInfo>();
        const auto* asset = stored.ReferenceAs<QvSL::RuntimeTextAsset>();
        try {
          LayersInfoJson::Read(asset && asset->Text ? *asset->Text : std::string(), StoredKey, *layers);
          // Fills empty names from the engine in memory only; nothing is stored here.
          for (LayersInfo::Layer& layer : layers->Layers)
            if (layer.Name.empty()) layer.Name = VornEngine::LayerMask::LayerToName(layer.Index);
        } catch (const std::exception& e) {
          // What is stored stays as it is; only this run uses the defaults.
          VornEngine::Debug::LogWarning(std::string(StoredKey) + " could not be read, the default layers are used: " +
                                        e.what());
          layers = CreateDefaults(CurrentCameraLayers());
        }
        // Assigned once reading has ended, so a partly read list is never shared.
        s_loadedLayers = layers;
      }
    }
  }
  // Hands out the shared list itself, not a copy, so names edited through it are what later
  // readers of the list see.
  if (callback) callback(s_loadedLayers.Get());
}

// The task is dropped, so the callback is the caller's only sign that the load has ended.
void LayersEditor::LoadLayers(LoadedCallback callback) { (void)LoadLayersAsync(std::move(callback)); }

VornEngine::Task<> LayersEditor::BeginEdit() {
  auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  // Named, not a temporary inside the awaited call: the compiler destroys such temporaries of a co_await twice.
  LoadedCallback loaded = [editor](LayersInfo* layers) {
    // The active object is how the list reaches the component, which reads it in OnFirstFrame.
    if (editor && editor->Selection()) editor->Selection()->SetActiveObject(layers);
  };
  co_await LoadLayersAsync(std::move(loaded));
}

// ---- The open editor ----

void LayersEditor::OnFirstFrame() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  QvCommon::IQvE* editor = m_editor.Get();
  VornEngine::Object* active = editor && editor->Selection() ? editor->Selection()->ActiveObject() : nullptr;
  // Fixed on the first frame: a later selection change does not switch the list being edited. Any
  // other kind of active object gives no rows.
  m_layersInfo = dynamic_cast<LayersInfo*>(active);
  if (!m_layersInfo) return;
  for (std::size_t i = 0; i < m_layersInfo->Layers.size(); ++i) AddRow(i);
}

void LayersEditor::AddRow(std::size_t layer) {
  if (!m_editorPrefab) return;
  VornEngine::SceneObject* row = VornEngine::Object::Instantiate(m_editorPrefab.Get(), m_editorsPanel.Get(), false);
  // The label shows the layer's number while the accessor below takes the position: the default
  // list's entry at position 3 is labelled "4: ".
  const int index = m_layersInfo->Layers[layer].Index;
  if (auto* label = row->GetComponentInChildren<VornEngine::UI::Text>(true))
    label->SetText(std::to_string(index) + ": ");
  auto* editor = row->GetComponentInChildren<PropertyEditor>(true);
  if (!editor) return;
  if (index <= kLastBuiltInLayer) {
    if (auto* field = row->GetComponentInChildren<VornEngine::UI::InputField>(true)) {
      field->SetReadOnly(true);
      VornEngine::Color selection = field->SelectionColor();
      // A fully transparent selection colour keeps a read-only name from showing a highlight.
      selection.a = 0;
      field->SetSelectionColor(selection);
    }
  }
  const Reflection::Value accessor(std::make_shared<LayerNameAccessor>(m_layersInfo.Get(), layer));
  PropertyEditorCallbacks callbacks;
  callbacks.valueChanged = [this] { m_isDirty = true; };
  // Stored as each name edit ends, so nothing typed is lost when the program quits.
  callbacks.endEdit = [this] {
    // Leaving a field before any name has changed stores nothing.
    if (m_isDirty) EndEdit();
  };
  editor->Init({accessor}, &Reflection::Registry::Member(&LayerNameAccessor::Name), std::string(), false, callbacks);
}

void LayersEditor::OnDestroy() {
  // Does not start a store when the editor service is already gone, as it can be during shutdown.
  if (m_isDirty && QvCommon::IOC::Resolve<QvCommon::IQvE>()) EndEdit();
}

// Starts the store without waiting for it. The list is turned into text first, so the call from
// OnDestroy does not need this component to live on.
void LayersEditor::EndEdit() {
  auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>();
  if (!project || !m_layersInfo) return;
  (void)project->Safe().SetValueAsync(StoredKey, &Reflection::TypeOf<QvSL::RuntimeTextAsset>(),
                                      TextAssetOf(*m_layersInfo), {});
}

}  // namespace Arbelt::DaRevadi
