/*
 * Binds the page's five editors to the ITerrainSettings service through reflection, so an edit
 * goes straight into the service's properties and no copy is kept here. OnCreate resolves the
 * services and subscribes to three signals, OnEnable binds the editors, and OnDestroy drops the
 * subscriptions. Control comes back by those signals: a new terrain in the window binds the value
 * editors again, a size change reloads them one routine step later, and a picked texture opens a
 * question. The bindings need the services and the window, so OnCreate has to run before them.
 */
#include "terrain/TerrainSettingsEditor.h"

#include <string>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Object.h"
#include "platform/reflection/TypeInfo.h"
#include "terrain/TerrainDataExt.h"
#include "terrain/TerrainEditor.h"

namespace Arbelt::QvTerrain {

using QvCommon::IOC;

// The connections stay out of the copy because their handlers capture the source's this; a copy
// makes its own in OnCreate.
TerrainSettingsEditor& TerrainSettingsEditor::operator=(const TerrainSettingsEditor& other) {
  VornEngine::ScriptBehaviour::operator=(other);
  m_widthEditor = other.m_widthEditor;
  m_lengthEditor = other.m_lengthEditor;
  m_heightmapResolutionEditor = other.m_heightmapResolutionEditor;
  m_positionEditor = other.m_positionEditor;
  m_texturePicker = other.m_texturePicker;
  return *this;
}

namespace {

// The service as the editors bind it: by its registered properties, whatever its kind.
Reflection::Value Target(ITerrainSettings* settings) {
  // The interface is cross-cast to the engine's Object. A null service, or one that is not an
  // Object, gives a null pointer, which the callers catch with IsEmpty.
  return Reflection::Value(dynamic_cast<VornEngine::Object*>(settings));
}

const Reflection::DataMemberInfo* Member(const Reflection::Value& target, const char* name) {
  const Reflection::TypeInfo* type = target.Type();
  return type ? type->GetProperty(name) : nullptr;
}

}  // namespace

void TerrainSettingsEditor::OnCreate() {
  m_localization = QvCommon::InterfaceRef(IOC::Resolve<QvCommon::ILocalization>());
  m_terrainSettings = QvCommon::InterfaceRef(IOC::Resolve<ITerrainSettings>());
  // The page has to sit below the window in the hierarchy. Without one the reference stays null
  // and InitEditors returns before binding.
  m_terrainEditor = SceneObject()->GetComponentInParent<TerrainEditor>(true);
  if (TerrainEditor* window = m_terrainEditor.Get())
    m_terrainChanged = window->TerrainChanged.Subscribe([this] { InitEditors(); });
  // Every apply, undo and redo sets the size: the editors then show what the terrain took (clamped, rounded or
  // given back), once the edit that caused it is over.
  m_sizeChanged = TerrainDataExt::SizeChanged().Subscribe([this](VornEngine::Terrain& terrain) {
    // The signal carries whichever terrain was resized, so others than the window's are passed
    // over. A hidden page skips the reload too, since OnEnable binds it afresh.
    const TerrainEditor* window = m_terrainEditor.Get();
    if (IsActiveAndEnabled() && window && window->Terrain() == &terrain) StartRoutine(ReloadEditors());
  });
  if (DaRevadi::TexturePicker* picker = m_texturePicker.Get()) {
    m_textureChanged = picker->TextureChanged.Subscribe([this](DaRevadi::TexturePicker*) { OnTextureChanged(); });
  }
}

void TerrainSettingsEditor::OnEnable() {
  InitTexturePicker();
  InitEditors();
}

// Bound whenever the page is shown, like the other editors.
void TerrainSettingsEditor::InitTexturePicker() {
  DaRevadi::TexturePicker* picker = m_texturePicker.Get();
  const Reflection::Value target = Target(m_terrainSettings.Get());
  // Unlike InitEditors this asks for no terrain: the default texture is a property of the service
  // alone.
  if (!picker || target.IsEmpty()) return;
  picker->Init(target, Member(target, "DefaultTexture"), true);
  if (DaRevadi::ObjectEditor* field = picker->m_objectEditor.Get(); field && field->Label)
    field->Label->SetText(QvCommon::ILocalizationExt::GetString(
        m_localization.Get(), "ID_QvTerrain_Settings_DefaultTexture", "Default Texture"));
}

void TerrainSettingsEditor::OnDestroy() {
  // The handlers capture this, so none may stay subscribed once the page is gone.
  m_terrainChanged = {};
  m_sizeChanged = {};
  m_textureChanged = {};
}

void TerrainSettingsEditor::InitEditors() {
  const TerrainEditor* window = m_terrainEditor.Get();
  ITerrainSettings* settings = m_terrainSettings.Get();
  const Reflection::Value target = Target(settings);
  if (!window || !window->Terrain() || target.IsEmpty()) return;
  const auto text = [this](const char* id, const char* fallback) {
    return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, fallback);
  };
  // The service is looked up again on each call, because an edit can end long after the binding
  // was made.
  const auto refresh = [this] {
    if (ITerrainSettings* service = m_terrainSettings.Get()) service->Refresh();
  };
  const auto bind = [&](DaRevadi::PropertyEditor* editor, const char* member, const char* id, const char* fallback) {
    if (editor) editor->Init(target, target, Member(target, member), {}, text(id, fallback), {}, {}, refresh, false);
  };
  bind(m_widthEditor.Get(), "Width", "ID_QvTerrain_Settings_Width", "Width");
  bind(m_lengthEditor.Get(), "Length", "ID_QvTerrain_Settings_Length", "Length");
  bind(m_heightmapResolutionEditor.Get(), "Resolution", "ID_QvTerrain_Settings_Resolution", "Resolution");
  bind(m_positionEditor.Get(), "Position", "ID_QvTerrain_Settings_Position", "Position");
}

VornEngine::Routine TerrainSettingsEditor::ReloadEditors() {
  // The handler that starts this may run inside the edit itself; yielding first lets that call
  // return before the fields are rewritten.
  co_yield nullptr;
  // The casts give the braced list one element type, which the compiler can't deduce from
  // FloatEditor and Vector3Editor pointers together.
  for (DaRevadi::PropertyEditor* editor : {static_cast<DaRevadi::PropertyEditor*>(m_widthEditor.Get()),
                                           static_cast<DaRevadi::PropertyEditor*>(m_lengthEditor.Get()),
                                           static_cast<DaRevadi::PropertyEditor*>(m_heightmapResolutionEditor.Get()),
                                           static_cast<DaRevadi::PropertyEditor*>(m_positionEditor.Get())})
    if (editor) editor->Reload(true);
}

void TerrainSettingsEditor::OnTextureChanged() {
  // Without a window manager nothing is asked, and the new default stays unapplied.
  auto* windows = IOC::Resolve<QvCommon::IWindowManager>();
  if (!windows) return;
  const auto text = [this](const char* id, const char* fallback) {
    return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, fallback);
  };
  // The answer handlers capture the service reference and not this, so the dialog may outlive the
  // page.
  windows->Confirmation(
      text("ID_QvTerrain_Settings_DefaultTextureChanged", "Default terrain texture changed"),
      text("ID_QvTerrain_Settings_WouldYouLikeToApplyTexture",
           "Would you like to apply this texture to the terrain in the scene?"),
      [service = m_terrainSettings](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        if (ITerrainSettings* settings = service.Get()) settings->ApplyDefaultTexture();
      },
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {}, text("ID_QvTerrain_Settings_Yes", "Yes"),
      text("ID_QvTerrain_Settings_No", "No"));
}

}  // namespace Arbelt::QvTerrain
