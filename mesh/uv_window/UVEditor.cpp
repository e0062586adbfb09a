/*
 * Keeps the UV page in step with the modelling tool's selection. OnCreate resolves the tool and
 * the editor, OnFirstFrame subscribes to their selection events and to the convert buttons, and
 * OnDestroy undoes those subscriptions. The events, the enabling of the page and both conversions
 * end in UpdateVisualState, which asks the tool what is selected and chooses panels, buttons and
 * mode text from the answer.
 */
#include "mesh/uv_window/UVEditor.h"

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"

namespace Arbelt::PlykitIntegration {

namespace {

void Show(VornEngine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Resolves the localization on each call, so nothing has to be kept or renewed here.
std::string Text(const char* id, const char* fallback) {
  return QvCommon::ILocalizationExt::GetString(QvCommon::IOC::Resolve<QvCommon::ILocalization>(), id, fallback);
}

}  // namespace

// The tool, editor, quit flag and connections are left out, so the target keeps its own. A new
// scene field must be added to this list by hand, or copies will lack it.
UVEditor& UVEditor::operator=(const UVEditor& other) {
  ScriptBehaviour::operator=(other);
  m_uvModePanel = other.m_uvModePanel;
  m_convertToAutoUVsButton = other.m_convertToAutoUVsButton;
  m_convertToManualUVsButton = other.m_convertToManualUVsButton;
  m_uvAutoEditorPanel = other.m_uvAutoEditorPanel;
  m_uvManualEditorPanel = other.m_uvManualEditorPanel;
  m_uvNoSelectedFacesPanel = other.m_uvNoSelectedFacesPanel;
  m_modeText = other.m_modeText;
  return *this;
}

// Adding and removing the listener both go through this function, so the two delegates have the
// same target and method.
VornEngine::Delegate<void()> UVEditor::ConvertToAutoHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &UVEditor::ConvertToAuto);
}

VornEngine::Delegate<void()> UVEditor::ConvertToManualHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &UVEditor::ConvertToManual);
}

// ---- Engine steps ----

void UVEditor::OnCreate() {
  m_tool = QvCommon::InterfaceRef<DeDudaziv::IPlykitTool>(QvCommon::IOC::Resolve<DeDudaziv::IPlykitTool>());
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
}

// The callbacks capture this, so m_connections must not outlive the object. They stay subscribed
// until OnDestroy, so a refresh can also run while the page is disabled.
void UVEditor::OnFirstFrame() {
  if (m_tool) {
    UpdateVisualState();
    m_connections.emplace_back(m_tool->SelectionChanged().Subscribe([this] { UpdateVisualState(); }));
  }
  if (m_editor && m_editor->Selection())
    m_connections.emplace_back(
        m_editor->Selection()->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) { UpdateVisualState(); }));
  if (m_convertToAutoUVsButton) m_convertToAutoUVsButton->OnClick().AddListener(ConvertToAutoHandler());
  if (m_convertToManualUVsButton) m_convertToManualUVsButton->OnClick().AddListener(ConvertToManualHandler());
}

// The tool is in UV editing mode exactly while this page is shown.
void UVEditor::OnEnable() {
  if (!m_tool) return;
  m_tool->SetUVEditingMode(true);
  UpdateVisualState();
}

// Not while quitting: the tool may be gone already.
void UVEditor::OnDisable() {
  if (m_quit || !m_tool) return;
  m_tool->SetUVEditingMode(false);
}

void UVEditor::OnDestroy() {
  m_connections.clear();
  if (m_convertToAutoUVsButton) m_convertToAutoUVsButton->OnClick().RemoveListener(ConvertToAutoHandler());
  if (m_convertToManualUVsButton) m_convertToManualUVsButton->OnClick().RemoveListener(ConvertToManualHandler());
}

// ---- Conversions ----

void UVEditor::ConvertToAuto() {
  // This switch is provisional: once the tool has converted, UpdateVisualState chooses again from
  // what it reports. Without a tool that call returns early and the switch stands.
  Show(m_uvManualEditorPanel.Get(), false);
  Show(m_uvAutoEditorPanel.Get(), true);
  if (m_tool) m_tool->ConvertUVs(true);
  UpdateVisualState();
}

void UVEditor::ConvertToManual() {
  Show(m_uvManualEditorPanel.Get(), true);
  Show(m_uvAutoEditorPanel.Get(), false);
  // The argument is the target kind: false converts to manual, true to automatic.
  if (m_tool) m_tool->ConvertUVs(false);
  UpdateVisualState();
}

// ---- Visual state ----

void UVEditor::UpdateVisualState() {
  if (!m_tool) return;
  // The mode text and convert buttons keep their last state here; the page builder puts them
  // inside m_uvModePanel, which is hidden.
  if (!m_tool->HasSelection()) {
    Show(m_uvAutoEditorPanel.Get(), false);
    Show(m_uvManualEditorPanel.Get(), false);
    Show(m_uvModePanel.Get(), false);
    Show(m_uvNoSelectedFacesPanel.Get(), true);
    return;
  }
  Show(m_uvNoSelectedFacesPanel.Get(), false);
  Show(m_uvModePanel.Get(), true);
  // Runs on each refresh with a selection, so this method also acts on the tool and not just on
  // the page.
  m_tool->TryUpdatePivotTransform();
  const bool manual = m_tool->HasSelectedManualUVs();
  const bool automatic = m_tool->HasSelectedAutoUVs();
  std::string text;
  if (manual || automatic) {
    // Each panel needs a selection of its kind alone. With manual and automatic both true, both
    // panels are hidden, the text says Mixed and both convert buttons show; with manual alone, the
    // manual panel and the To Auto button show.
    Show(m_uvAutoEditorPanel.Get(), automatic && !manual);
    Show(m_uvManualEditorPanel.Get(), manual && !automatic);
    text = manual && automatic ? Text("ID_DeDudaziv_UVEditorAuto_UVModeMixed", "UV Mode: Mixed")
           : automatic         ? Text("ID_DeDudaziv_UVEditorAuto_UVModeAuto", "UV Mode: Auto")
                               : Text("ID_DeDudaziv_UVEditorAuto_UVModeManual", "UV Mode: Manual");
    if (m_convertToAutoUVsButton) m_convertToAutoUVsButton->SceneObject()->SetActive(manual);
    if (m_convertToManualUVsButton) m_convertToManualUVsButton->SceneObject()->SetActive(automatic);
  } else {
    // A selection without faces.
    Show(m_uvAutoEditorPanel.Get(), false);
    Show(m_uvManualEditorPanel.Get(), true);
    text = Text("ID_DeDudaziv_UVEditorAuto_UVModeManual", "UV Mode: Manual");
    // Neither kind is selected, so there is nothing to convert.
    if (m_convertToAutoUVsButton) m_convertToAutoUVsButton->SceneObject()->SetActive(false);
    if (m_convertToManualUVsButton) m_convertToManualUVsButton->SceneObject()->SetActive(false);
  }
  if (m_modeText) m_modeText->SetText(text);
}

}  // namespace Arbelt::PlykitIntegration
