/*
 * Drives the grid tool from its page: a command list, spacing and Z test editors, and a cut-holes
 * mode that swaps the list for a panel. OnCreate resolves the services and binds the editors to
 * the tool's reflected properties, and OnFirstFrame fills the list. The tool is set active when
 * the page is enabled and inactive when it is disabled, which also ends cut-holes mode. Selection
 * changes recompute m_isTerrainHandleSelected, the condition of Reset Position, while
 * m_isCuttingHoles gates the apply and cancel buttons and the Escape key.
 */
#include "terrain/TerrainGridEditor.h"

#include <functional>
#include <memory>
#include <string>

#include "core/IDragDrop.h"
#include "core/IInput.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/KnownCursor.h"
#include "editor_shell/ToolCmdRows.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "terrain/TerrainGridHandle.h"
#include "terrain/TerrainGridTool.h"

namespace Arbelt::QvTerrain {

using QvCommon::IOC;
using QvCommon::ToolCmd;

// Copies the template's references but not the services, subscriptions or commands, which a copy
// gets from its own OnCreate and OnFirstFrame.
TerrainGridEditor& TerrainGridEditor::operator=(const TerrainGridEditor& other) {
  VornEngine::ScriptBehaviour::operator=(other);
  m_commandsList = other.m_commandsList;
  m_zTestEditor = other.m_zTestEditor;
  m_xSpacingEditor = other.m_xSpacingEditor;
  m_zSpacingEditor = other.m_zSpacingEditor;
  m_cutHolesEditor = other.m_cutHolesEditor;
  m_cutHolesApplyButton = other.m_cutHolesApplyButton;
  m_cutHolesCancelButton = other.m_cutHolesCancelButton;
  return *this;
}

void TerrainGridEditor::OnCreate() {
  m_editor = QvCommon::InterfaceRef(IOC::Resolve<QvCommon::IQvE>());
  if (UIControls::VirtualizingTreeView* tree = m_commandsList.Get()) SubscribeList(*tree);
  m_localization = QvCommon::InterfaceRef(IOC::Resolve<QvCommon::ILocalization>());
  m_terrainTool = QvCommon::InterfaceRef(IOC::Resolve<ITerrainGridTool>());
  m_customSelection = QvCommon::InterfaceRef(IOC::Resolve<DaRevadi::ICustomSelectionComponent>());
  // The handles' selection is watched until OnDestroy, even while the page is disabled; the
  // editor's selection is watched only between OnEnable and OnDisable.
  if (DaRevadi::ICustomSelectionComponent* handles = m_customSelection.Get(); handles && handles->Selection())
    m_connections.emplace_back(handles->Selection()->SelectionChanged().Subscribe(
        std::function<void(const QvCommon::ObjectArray&)>([this](const QvCommon::ObjectArray&) { UpdateFlag(); })));
  // Comes after the tool and the localization are resolved, as SetUpEditors reads both.
  SetUpEditors();
  // The buttons act only in cut-holes mode.
  if (VornEngine::UI::Button* apply = m_cutHolesApplyButton.Get())
    apply->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([this] {
      if (m_isCuttingHoles) CutHoles();
    }));
  if (VornEngine::UI::Button* cancel = m_cutHolesCancelButton.Get())
    cancel->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([this] {
      if (m_isCuttingHoles) EndCutHoles();
    }));
  if (VornEngine::SceneObject* panel = m_cutHolesEditor.Get()) panel->SetActive(false);
}

// Passes row events to ToolCmdRows and drags to the editor's drag and drop. The subscriptions go
// into m_connections, which OnDestroy clears because several of the lambdas hold this.
void TerrainGridEditor::SubscribeList(UIControls::VirtualizingTreeView& tree) {
  using QvCommon::ToolCmdRows;
  using UIControls::ItemArgs;
  m_connections.emplace_back(tree.ItemClick.Subscribe([](VornEngine::Object*, ItemArgs& a) { ToolCmdRows::Click(a); }));
  m_connections.emplace_back(tree.ItemDataBinding.Subscribe(
      [](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& a) { ToolCmdRows::Bind(a); }));
  m_connections.emplace_back(tree.ItemExpanding.Subscribe(
      [](VornEngine::Object*, UIControls::VirtualizingItemExpandingArgs& a) { ToolCmdRows::Expand(a); }));
  m_connections.emplace_back(tree.ItemBeginDrag.Subscribe([this](VornEngine::Object*, ItemArgs& a) {
    if (QvCommon::IQvE* editor = m_editor.Get()) ToolCmdRows::BeginDrag(*editor, this, a);
  }));
  m_connections.emplace_back(tree.ItemDrag.Subscribe([this](VornEngine::Object*, ItemArgs& a) {
    if (m_editor && a.PointerEventData) m_editor->DragDrop()->RaiseDrag(*a.PointerEventData);
  }));
  m_connections.emplace_back(tree.ItemDrop.Subscribe([this](VornEngine::Object*, UIControls::ItemDropArgs& a) {
    if (m_editor && a.PointerEventData) m_editor->DragDrop()->RaiseDrop(*a.PointerEventData);
  }));
  // The end of a drag is raised as a drop, just as ItemDrop is, since the list itself takes
  // nothing.
  m_connections.emplace_back(tree.ItemEndDrag.Subscribe([this](VornEngine::Object*, ItemArgs& a) {
    if (m_editor && a.PointerEventData) m_editor->DragDrop()->RaiseDrop(*a.PointerEventData);
  }));
  m_connections.emplace_back(
      tree.ItemDragEnter.Subscribe([this](VornEngine::Object*, UIControls::ItemDropCancelArgs& a) {
        // The commands are never reordered: every drop onto the list is refused.
        a.Cancel = true;
        RefuseDrop();
      }));
  m_connections.emplace_back(tree.ItemDragExit.Subscribe([this](VornEngine::Object*) { RefuseDrop(); }));
  tree.CanEdit = false;
  tree.CanRemove = false;
  tree.CanReorder = false;
  tree.CanReparent = false;
  tree.CanSelectAll = false;
  tree.CanUnselectAll = true;
}

// Sets the cursor only; the refusal itself is a.Cancel in the drag-enter handler. Leaving the list
// calls this too.
void TerrainGridEditor::RefuseDrop() {
  if (m_editor) m_editor->DragDrop()->SetCursor(QvCommon::KnownCursor::DropNotAllowed);
}

// The editors write the grid tool's properties; a spacing edit is no undo step of its own, the rebuild is.
void TerrainGridEditor::SetUpEditors() {
  // The properties belong to the concrete class, so ITerrainGridTool is not enough here. With no
  // tool, another implementation or an unregistered type the editors stay unbound.
  auto* tool = dynamic_cast<TerrainGridTool*>(m_terrainTool.Get());
  const Reflection::TypeInfo* type = Reflection::Registry::Find(typeid(TerrainGridTool));
  if (!tool || !type) return;
  const Reflection::Value target(static_cast<VornEngine::Object*>(tool));
  const auto text = [this](const char* id, const char* fallback) {
    return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, fallback);
  };
  // Handed to the spacing editors as a callback so the grid follows a new spacing. It fetches the
  // tool when called and does nothing without one.
  const auto refresh = [this] {
    if (ITerrainGridTool* grid = m_terrainTool.Get()) grid->Refresh();
  };
  const std::pair<DaRevadi::RangeEditor*, const char*> spacings[] = {
      {m_xSpacingEditor.Get(), "XSpacing"}, {m_zSpacingEditor.Get(), "ZSpacing"}};
  for (const auto& [editor, member] : spacings) {
    if (!editor) continue;
    // Both spacings are limited to the range 5 to 40, set before Init binds the editor.
    editor->Min = 5;
    editor->Max = 40;
    // Compared as std::string because == on two const char* compares addresses. The name picks
    // both the property and the label, so a renamed property has to change here and in the table
    // above.
    const bool x = std::string(member) == "XSpacing";
    editor->Init(target, target, type->GetProperty(member), {},
                 x ? text("ID_QvTerrain_SelectionHandles_XSpacing", "X Space")
                   : text("ID_QvTerrain_SelectionHandles_ZSpacing", "Z Space"),
                 {}, {}, refresh, false);
  }
  // Gets no refresh callback, unlike the spacings: a change goes through the EnableZTest property
  // alone.
  if (DaRevadi::BoolEditor* zTest = m_zTestEditor.Get())
    zTest->Init(target, target, type->GetProperty("EnableZTest"), {},
                text("ID_QvTerrain_SelectionHandles_ZTest", "Z Test"));
}

void TerrainGridEditor::OnFirstFrame() {
  UpdateFlag();
  const auto text = [this](const char* id, const char* fallback) {
    return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, fallback);
  };
  // Turns a tool method into a command that fetches the tool when it runs:
  // onTool(&ITerrainGridTool::ClearHoles) gives a function that calls ClearHoles, or does nothing
  // without a tool. The member pointer is copied, so the result can outlive this method.
  const auto onTool = [this](void (ITerrainGridTool::*command)()) {
    return [this, command] {
      if (ITerrainGridTool* tool = m_terrainTool.Get()) (tool->*command)();
    };
  };
  // The last argument is a condition to be asked later, not a value fixed now, because the handle
  // selection changes after the list is filled. Reset Position depends on it; the other two
  // commands always answer true.
  m_commands = {
      std::make_shared<ToolCmd>(text("ID_QvTerrain_SelectionHandles_ResetPosition", "Reset Position"),
                                ToolCmd::Action(onTool(&ITerrainGridTool::ResetPosition)),
                                [this] { return m_isTerrainHandleSelected; }),
      std::make_shared<ToolCmd>(text("ID_QvTerrain_SelectionHandles_CutHoles", "Cut Holes"),
                                ToolCmd::Action([this] { BeginCutHoles(); }), [] { return true; }),
      std::make_shared<ToolCmd>(text("ID_QvTerrain_SelectionHandles_ClearHoles", "Clear Holes"),
                                ToolCmd::Action(onTool(&ITerrainGridTool::ClearHoles)), [] { return true; })};
  if (UIControls::VirtualizingTreeView* tree = m_commandsList.Get()) {
    UIControls::ItemList items;
    for (const auto& command : m_commands) items.emplace_back(command);
    tree->SetItems(items);
  }
}

void TerrainGridEditor::OnEnable() {
  if (QvCommon::IQvE* editor = m_editor.Get())
    m_editorSelectionChanged = VornEngine::ScopedConnection(editor->Selection()->SelectionChanged().Subscribe(
        std::function<void(const QvCommon::ObjectArray&)>([this](const QvCommon::ObjectArray&) { UpdateFlag(); })));
  if (ITerrainGridTool* tool = m_terrainTool.Get()) tool->SetIsActive(true);
  // The editor's selection was not followed while the page was off, so the flag is worked out
  // afresh.
  UpdateFlag();
}

void TerrainGridEditor::OnDisable() {
  if (ITerrainGridTool* tool = m_terrainTool.Get()) tool->SetIsActive(false);
  m_editorSelectionChanged = {};
  // Called whether or not the mode is on, as it only restores the idle state. Without it a page
  // left in the middle of cutting would come back with its list still hidden.
  EndCutHoles();
}

void TerrainGridEditor::OnDestroy() {
  m_editorSelectionChanged = {};
  m_connections.clear();
}

void TerrainGridEditor::OnUpdate() {
  QvCommon::IQvE* editor = m_editor.Get();
  if (m_isCuttingHoles && editor && editor->Input()->GetKeyDown(VornEngine::KeyCode::Escape)) EndCutHoles();
}

// Looks through the handles' selection, not the editor's, though a change of either leads here.
// One handle among several selected objects is enough; an empty selection or a missing component
// leaves the flag false.
void TerrainGridEditor::UpdateFlag() {
  m_isTerrainHandleSelected = false;
  DaRevadi::ICustomSelectionComponent* handles = m_customSelection.Get();
  if (QvCommon::IRuntimeSelection* selection = handles ? handles->Selection() : nullptr)
    for (const auto& object : selection->GameObjects())
      if (object && object->GetComponent<TerrainGridHandle>()) m_isTerrainHandleSelected = true;
  // The visible rows are bound again so that Reset Position can follow the flag.
  if (UIControls::VirtualizingTreeView* tree = m_commandsList.Get()) tree->DataBindVisible();
}

// Does nothing without the panel, so the list is never hidden with nothing to take its place.
void TerrainGridEditor::BeginCutHoles() {
  VornEngine::SceneObject* panel = m_cutHolesEditor.Get();
  if (!panel) return;
  panel->SetActive(true);
  if (UIControls::VirtualizingTreeView* tree = m_commandsList.Get()) tree->SceneObject()->SetActive(false);
  if (ITerrainGridTool* tool = m_terrainTool.Get()) tool->SetSelectObjectsMode(true);
  m_isCuttingHoles = true;
}

// The cut is made while the tool is still in select-objects mode, which EndCutHoles then switches
// off. With no tool nothing is cut, and the mode ends all the same.
void TerrainGridEditor::CutHoles() {
  if (ITerrainGridTool* tool = m_terrainTool.Get()) tool->CutHoles();
  EndCutHoles();
}

// Reverses BeginCutHoles for the cancel button, Escape, CutHoles and OnDisable. It makes the same
// test for the panel, without which the mode does not start.
void TerrainGridEditor::EndCutHoles() {
  VornEngine::SceneObject* panel = m_cutHolesEditor.Get();
  if (!panel) return;
  panel->SetActive(false);
  if (ITerrainGridTool* tool = m_terrainTool.Get()) tool->SetSelectObjectsMode(false);
  if (UIControls::VirtualizingTreeView* tree = m_commandsList.Get()) tree->SceneObject()->SetActive(true);
  m_isCuttingHoles = false;
}

}  // namespace Arbelt::QvTerrain
