/*
 * Finds its child editors when enabled, then rebuilds their contents from the current selection on
 * each selection change. Refresh is the one path for this: it stores the selected objects, tells
 * listeners, and only then sets up the active-flag and layer editors. Enabling, the first frame, a
 * selection change and a new layers asset all lead to it.
 */
#include "phone_layout/MobileGameObjectView.h"

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "editor_shell/BuiltInWindowsSettings.h"
#include "editor_shell/ISettingsComponent.h"
#include "inspector/GameObjectEditorUtils.h"
#include "inspector/GameObjectWrapper.h"
#include "inspector/LayersEditor.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;

void MobileGameObjectView::OnEnable() {
  // A copy of the window template may not carry references to its own children: they are then found by name,
  // in the column of rows when there is one.
  VornEngine::Transform* rows = Transform()->Find("Rows");
  if (!rows) rows = Transform();
  VornEngine::Transform* root = rows->Find("Layers");
  // References that are already set win; the lookup by name fills only the empty ones, and a
  // missing child leaves its editor unset, which Refresh tolerates.
  if (!m_layersEditorRoot && root) m_layersEditorRoot = root->SceneObject();
  if (!m_layersEditor && root) m_layersEditor = root->SceneObject()->GetComponent<OptionsEditor>();
  VornEngine::Transform* header = rows->Find("Header");
  VornEngine::Transform* active = header ? header->Find("IsActive") : nullptr;
  if (!m_isActiveEditor && active) m_isActiveEditor = active->SceneObject()->GetComponent<BoolEditor>();
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(IOC::Resolve<QvCommon::IQvE>());
  // Assigned directly, not through SetLayers, so that enabling refreshes once, after the editor is
  // resolved.
  m_layers = LayersEditor::LoadedLayers();
  Refresh();
  QvCommon::IRuntimeSelection* selection = m_editor ? m_editor->Selection() : nullptr;
  if (selection) m_selectionChanged = selection->SelectionChanged().Subscribe([this](const auto&) { Refresh(); });
}

void MobileGameObjectView::OnFirstFrame() {
  // The binding to the view model connects after this view's enable step: it hears the first selection now.
  Refresh();
}

// With m_editor cleared, a Refresh caused by SetLayers while disabled finds no selection and
// publishes an empty list.
void MobileGameObjectView::OnDisable() {
  m_selectionChanged = {};
  m_editor = nullptr;
}

void MobileGameObjectView::SetLayers(LayersInfo* value) {
  if (m_layers.Get() == value) return;
  m_layers = value;
  Refresh();
}

void MobileGameObjectView::Refresh() {
  QvCommon::IRuntimeSelection* selection = m_editor ? m_editor->Selection() : nullptr;
  m_selectedObjects = selection ? selection->GameObjects() : GameObjects{};
  // Raised before the early returns, so that listeners also hear of an empty selection or one
  // without a layers asset.
  SelectedGameObjectsChanged.Raise();
  if (!selection || !m_layers) return;
  Models::ObjectValues wrappers;
  for (const auto& object : m_selectedObjects)
    if (object) wrappers.emplace_back(std::make_shared<GameObjectWrapper>(object.Get()));
  // With nothing live selected the editors keep what they were last given. Destroyed objects were
  // skipped above, so a selection of three with one destroyed gives two wrappers.
  if (wrappers.empty()) return;
  if (BoolEditor* active = m_isActiveEditor.Get())
    active->Init(wrappers, &Reflection::Registry::Member(&GameObjectWrapper::IsActive), std::string(), true);
  if (OptionsEditor* layer = m_layersEditor.Get())
    GameObjectEditorUtils::InitLayerEditor(*layer, *m_layers, m_selectedObjects);
  auto* settings = IOC::Resolve<QvCommon::ISettingsComponent>();
  std::shared_ptr<BuiltInWindowsSettings> windows = settings ? settings->BuiltInWindowsSettings() : nullptr;
  // Defaults cover both a missing settings component and one that returns no window settings.
  if (!windows) windows = BuiltInWindowsSettings::Default();
  if (VornEngine::SceneObject* root = m_layersEditorRoot.Get())
    root->SetActive(windows->Inspector->GameObjectEditor()->ShowLayers);
}

}  // namespace Arbelt::DaRevadi
