/*
 * Keeps one PKSmoothGroupData per selected mesh in m_smoothGroups and builds the panel's rows from
 * that map. A selection change clears the previews, creates new ones and then remakes the rows; a
 * mesh change only rebuilds the previews in place. A row's event comes back to a handler here,
 * which edits the mesh inside Record and, for smoothing and clearing, rebuilds the same data
 * object the row holds, so the row's own redraw sees the result. The tool's events are followed
 * only while the panel is enabled.
 */
#include "modelling_tool/ui/SmoothGroupsEditor.h"

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "mesh/PKSmoothing.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::PKMesh;
using PlykitIntegration::PKSmoothGroupData;

namespace {

bool IsElementMode(PlykitToolMode mode) {
  return mode == PlykitToolMode::Vertex || mode == PlykitToolMode::Edge || mode == PlykitToolMode::Face;
}

}  // namespace

float SmoothGroupsEditor::NormalsScale() const { return PKSmoothGroupData::NormalsScale(); }

void SmoothGroupsEditor::SetNormalsScale(float value) {
  PKSmoothGroupData::SetNormalsScale(value);
  VornEngine::SettingsStore::SetFloat(NormalsScaleKey, value);
}

float SmoothGroupsEditor::PreviewOpacity() const { return PKSmoothGroupData::PreviewOpacity(); }

void SmoothGroupsEditor::SetPreviewOpacity(float value) {
  PKSmoothGroupData::SetPreviewOpacity(value);
  VornEngine::SettingsStore::SetFloat(PreviewOpacityKey, value);
}

SmoothGroupsEditor& SmoothGroupsEditor::operator=(const SmoothGroupsEditor& other) {
  ScriptBehaviour::operator=(other);
  m_normalsScaleEditor = other.m_normalsScaleEditor;
  m_previewOpacityEditor = other.m_previewOpacityEditor;
  m_contentPanel = other.m_contentPanel;
  m_groupPrefab = other.m_groupPrefab;
  return *this;
}

// The map's key wraps a non-const pointer; the cast serves the lookup only and the mesh is not
// changed.
const PKSmoothGroupData* SmoothGroupsEditor::PreviewOf(const PKMesh* mesh) const {
  const auto found = m_smoothGroups.find(VornEngine::Ref<PKMesh>(const_cast<PKMesh*>(mesh)));
  return found == m_smoothGroups.end() ? nullptr : found->second.get();
}

void SmoothGroupsEditor::OnCreate() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  m_plykitTool = QvCommon::InterfaceRef<IPlykitTool>(QvCommon::IOC::Resolve<IPlykitTool>());
  // The stored values, or 0.2 and 0.5 when none are stored, pass through the setters, so the
  // shared preview values are in place before the property editors are bound to them.
  SetNormalsScale(VornEngine::SettingsStore::GetFloat(NormalsScaleKey, 0.2f));
  SetPreviewOpacity(VornEngine::SettingsStore::GetFloat(PreviewOpacityKey, 0.5f));
  const auto* localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>();
  const Reflection::Value target(VornEngine::Ref<SmoothGroupsEditor>(this));
  const auto bind = [&](DaRevadi::PropertyEditor* editor, auto getter, const char* id, const char* fallback) {
    if (editor)
      editor->Init(target, target, &Reflection::Registry::Member(getter), {},
                   QvCommon::ILocalizationExt::GetString(localization, id, fallback));
  };
  bind(m_normalsScaleEditor.Get(), &SmoothGroupsEditor::NormalsScale, "ID_DeDudaziv_SmoothGroupsEditor_NormalsScale",
       "Normals Scale");
  bind(m_previewOpacityEditor.Get(), &SmoothGroupsEditor::PreviewOpacity,
       "ID_DeDudaziv_SmoothGroupsEditor_PreviewOpacity", "Preview Opacity");
}

// Refreshes before subscribing, because selection changes made while the panel was disabled were
// not heard.
void SmoothGroupsEditor::OnEnable() {
  OnSelectionChanged();
  if (IPlykitTool* tool = m_plykitTool.Get()) {
    m_modeChanged = tool->ModeChanged().Subscribe([this](PlykitToolMode) { OnModeChanged(); });
    m_meshesChanged = tool->MeshesChanged().Subscribe([this] { OnMeshesChanged(); });
    m_selectionChanged = tool->SelectionChanged().Subscribe([this] { OnSelectionChanged(); });
  }
}

void SmoothGroupsEditor::OnDisable() {
  m_modeChanged = {};
  m_meshesChanged = {};
  m_selectionChanged = {};
  // The scene shows no group colours while the panel is hidden.
  ClearSmoothGroups();
}

// The order matters: UpdateEditorsPanel looks its data up in m_smoothGroups, so the previews must
// exist before the rows are made. Without an element editor the selection is dropped and the rest
// is skipped.
void SmoothGroupsEditor::OnSelectionChanged() {
  IPlykitTool* tool = m_plykitTool.Get();
  PlykitIntegration::IMeshEditor* editor = tool ? tool->GetEditor() : nullptr;
  m_selection = editor ? editor->GetSelection() : nullptr;
  if (!editor) return;
  ClearSmoothGroups();
  CreateSmoothGroups();
  UpdateEditorsPanel();
}

// Moving between vertex, edge and face modes keeps the previews and rows. For another mode the map
// is emptied first, so UpdateEditorsPanel removes the old rows and finds no data for new ones,
// even if the tool still returns an editor.
void SmoothGroupsEditor::OnModeChanged() {
  IPlykitTool* tool = m_plykitTool.Get();
  if (tool && IsElementMode(tool->Mode())) return;
  ClearSmoothGroups();
  UpdateEditorsPanel();
}

void SmoothGroupsEditor::OnMeshesChanged() {
  if (!m_selection) return;
  for (PKMesh* mesh : m_selection->GetSelectedMeshes()) {
    const auto found = m_smoothGroups.find(VornEngine::Ref<PKMesh>(mesh));
    // Rebuilt in place, not replaced: the mesh's row shares this object and would otherwise go on
    // showing the old one.
    if (found != m_smoothGroups.end()) found->second->Rebuild(mesh);
  }
}

void SmoothGroupsEditor::ClearSmoothGroups() {
  // Cleared explicitly, since a row may still share the data and emptying the map alone would then
  // not release it.
  for (auto& [mesh, data] : m_smoothGroups) data->Clear();
  m_smoothGroups.clear();
}

void SmoothGroupsEditor::CreateSmoothGroups() {
  if (!m_selection) return;
  for (PKMesh* mesh : m_selection->GetSelectedMeshes())
    if (mesh && !m_smoothGroups.contains(VornEngine::Ref<PKMesh>(mesh)))
      m_smoothGroups.emplace(VornEngine::Ref<PKMesh>(mesh), std::make_shared<PKSmoothGroupData>(mesh));
}

void SmoothGroupsEditor::UpdateEditorsPanel() {
  // Dropped before the rows are destroyed, so an outgoing row can no longer reach this panel's
  // handlers.
  m_rowConnections.clear();
  VornEngine::Transform* content = m_contentPanel.Get();
  if (!content) return;
  // The search includes inactive rows, and the template sits under the same content panel, so it
  // has to be spared or no further row could be made.
  for (SmoothGroupEditor* row : content->SceneObject()->GetComponentsInChildren<SmoothGroupEditor>(true))
    if (row != m_groupPrefab.Get()) Destroy(row->SceneObject());

  IPlykitTool* tool = m_plykitTool.Get();
  PlykitIntegration::IMeshEditor* editor = tool ? tool->GetEditor() : nullptr;
  SmoothGroupEditor* prefab = m_groupPrefab.Get();
  if (!editor || !prefab) return;
  const std::shared_ptr<PlykitIntegration::MeshSelection> selection = editor->GetSelection();
  const std::shared_ptr<PlykitIntegration::MeshSelection> faces = selection ? selection->ToFaces(false, false) : nullptr;
  // Vertex and edge selections are converted to faces first; if that yields none, the panel stays
  // without rows.
  if (!faces || !faces->HasFaces()) return;
  int rows = 0;
  for (PKMesh* mesh : faces->GetSelectedMeshes()) {
    // Counts meshes looked at, not rows made. With nine meshes the first seven are handled and the
    // eighth finds rows at 7 and stops; a mesh without preview data still uses up one of the
    // seven.
    if (rows++ == MaxRows) break;
    const auto data = m_smoothGroups.find(VornEngine::Ref<PKMesh>(mesh));
    if (data == m_smoothGroups.end()) continue;
    SmoothGroupEditor* row = Instantiate(prefab, content, false);
    row->SceneObject()->SetActive(true);
    // The copy comes from an inactive template, so it is switched on above, and it needs its data
    // by its first frame, when its toggles are lit.
    row->SetData(data->second);
    m_rowConnections.emplace_back(row->Smooth.Subscribe(
        [this](SmoothGroupEditor* sender, const SmoothGroupArgs& args) { OnSmooth(sender, args); }));
    m_rowConnections.emplace_back(row->Clear.Subscribe([this](SmoothGroupEditor* sender) { OnClear(sender); }));
    m_rowConnections.emplace_back(row->ExpandSelection.Subscribe([this](SmoothGroupEditor*) { OnExpandSelection(); }));
  }
}

// The state before must be taken ahead of the change and the state after once the pivot has been
// updated, or undo and redo would restore the wrong ends of the step. Without an element editor
// the change is not run at all.
template <class Change>
void SmoothGroupsEditor::Record(const char* actionName, Change&& change) {
  IPlykitTool* tool = m_plykitTool.Get();
  PlykitIntegration::IMeshEditor* editor = tool ? tool->GetEditor() : nullptr;
  if (!editor) return;
  IPlykitTool::State before = editor->GetState(false);
  change(*tool, *editor);
  tool->TryUpdatePivotTransform();
  tool->RecordState(actionName, std::move(before), editor->GetState(false), true, true);
}

void SmoothGroupsEditor::OnSmooth(SmoothGroupEditor* row, const SmoothGroupArgs& args) {
  // This copy of the shared pointer keeps the data alive through the change, even if the row or
  // the map lets go of it meanwhile.
  const auto data = row ? row->Data() : nullptr;
  PKMesh* mesh = data ? data->Mesh() : nullptr;
  if (!mesh || !m_selection) return;
  Record("Smooth", [&](IPlykitTool&, PlykitIntegration::IMeshEditor&) {
    PlykitIntegration::PKSmoothing::SetGroup(*mesh, *m_selection, args.Index);
    // Must happen before this handler returns, because the row redraws its toggles from this data
    // straight after raising the event.
    data->Rebuild(mesh);
  });
}

void SmoothGroupsEditor::OnClear(SmoothGroupEditor* row) {
  const auto data = row ? row->Data() : nullptr;
  PKMesh* mesh = data ? data->Mesh() : nullptr;
  if (!mesh || !m_selection) return;
  Record("Clear Smoothing", [&](IPlykitTool&, PlykitIntegration::IMeshEditor&) {
    PlykitIntegration::PKSmoothing::ClearGroup(*mesh, *m_selection);
    data->Rebuild(mesh);
  });
}

// Grows the whole selection, across its meshes, whichever row's button was pressed.
void SmoothGroupsEditor::OnExpandSelection() {
  if (!m_selection) return;
  // Holds the selection for the length of the change, since a selection event arriving meanwhile
  // would replace m_selection.
  const std::shared_ptr<PlykitIntegration::MeshSelection> current = m_selection;
  Record("Expand Selection", [&](IPlykitTool& tool, PlykitIntegration::IMeshEditor&) {
    std::shared_ptr<PlykitIntegration::MeshSelection> grown = PlykitIntegration::PKSmoothing::ExpandSelection(*current);
    // The grown selection is turned back into the kind the current mode edits; in other modes it
    // is passed on as it is.
    if (tool.Mode() == PlykitToolMode::Vertex)
      grown = grown->ToVertices(false);
    else if (tool.Mode() == PlykitToolMode::Edge)
      grown = grown->ToEdges(false, false);
    // Through the tool, so its remembered selection grows too and a later mode change keeps the growth.
    tool.SetSelection(grown);
  });
}

}  // namespace Arbelt::DeDudaziv
