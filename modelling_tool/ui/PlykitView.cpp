/*
 * Runs the modelling window: a tree of commands for the tool's current mode, three further editors
 * shown in its place, and a toolbar in the scene windows. AwakeOverride resolves the services and
 * subscribes to them. Mode and custom tool changes then lead to BuildCommands, which replaces the
 * command list, while selection and undo events lead to UpdateFlagsAndRows, which recomputes three
 * flags and rebinds the visible rows. Command validators read those flags, so flags are updated
 * before rows. Conversion to and from editable meshes sits in Plykitizer, which undo records share
 * and which refreshes the open views when done.
 */
#include "modelling_tool/ui/PlykitView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IDragDrop.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/KnownCursor.h"
#include "editor_shell/ToolCmdRows.h"
#include "mesh/model/PKMesh.h"
#include "mesh/model/PKShapeType.h"
#include "modelling_tool/base/IPlykitCustomTool.h"
#include "modelling_tool/ui/ViewTexts.h"
#include "platform/engine/Find.h"
#include "platform/engine/HideFlags.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::PKMesh;
using PlykitIntegration::PKShapeType;
using QvCommon::ToolCmd;
using QvCommon::ToolCmdList;

namespace {

constexpr const char* kSceneWindowTypeName = "Scene";
constexpr float kExtrudeDistance = 0.01f;

// The common "New Shape" children, in the order they are listed.
constexpr struct {
  // Goes to ViewTexts::Get together with id; the two differ just where the label has a space, as
  // in "Curved Stair" and "CurvedStair".
  const char* text;
  const char* id;
  PKShapeType type;
} kShapes[] = {
    {"Arch", "Arch", PKShapeType::Arch},        {"Cone", "Cone", PKShapeType::Cone},
    {"Cube", "Cube", PKShapeType::Cube},        {"Curved Stair", "CurvedStair", PKShapeType::CurvedStair},
    {"Cylinder", "Cylinder", PKShapeType::Cylinder}, {"Door", "Door", PKShapeType::Door},
    {"Pipe", "Pipe", PKShapeType::Pipe},        {"Plane", "Plane", PKShapeType::Plane},
    {"Prism", "Prism", PKShapeType::Prism},     {"Sphere", "Sphere", PKShapeType::Sphere},
    {"Sprite", "Sprite", PKShapeType::Sprite},  {"Stair", "Stair", PKShapeType::Stair},
    {"Torus", "Torus", PKShapeType::Torus},
};


// The scene objects of the selection, live ones only.
std::vector<VornEngine::SceneObject*> SelectedObjects(QvCommon::IQvE* editor) {
  std::vector<VornEngine::SceneObject*> objects;
  // Without an editor the list is empty, so callers that find objects in it may use the editor
  // unchecked.
  if (!editor) return objects;
  for (const auto& object : editor->Selection()->GameObjects())
    if (VornEngine::SceneObject* live = object.Get()) objects.push_back(live);
  return objects;
}

// The true argument includes inactive objects. Plykitize relies on that, because it deactivates an
// object before it looks for the meshes below it.
std::vector<VornEngine::MeshFilter*> MeshFiltersBelow(VornEngine::SceneObject& object) {
  return object.GetComponentsInChildren<VornEngine::MeshFilter>(true);
}

// The walk starts at the parent, so an object does not count as its own ancestor. With A and its
// child B both selected, the result is true for B and false for A.
bool HasSelectedAncestor(const VornEngine::SceneObject& object, const std::vector<VornEngine::SceneObject*>& selected) {
  for (VornEngine::Transform* parent = object.Transform()->Parent(); parent; parent = parent->Parent())
    if (std::find(selected.begin(), selected.end(), parent->SceneObject()) != selected.end()) return true;
  return false;
}

// Stores the two directions of a conversion without running either; the caller does the first run.
// Both callbacks hold the shared pointer, so the plykitizer and its remembered meshes live as long
// as the record does.
void RecordConversion(QvCommon::IQvE* editor, const std::shared_ptr<PlykitView::Plykitizer>& plykitizer,
                      bool toEditable) {
  const auto convert = [plykitizer](QvCommon::Record&) {
    plykitizer->Plykitize();
    return true;
  };
  const auto revert = [plykitizer](QvCommon::Record&) {
    plykitizer->Unplykitize();
    return true;
  };
  if (toEditable) {
    editor->Undo()->CreateRecord(convert, revert);
  } else {
    // The same two steps swapped: redo removes the editable meshes and undo puts them back.
    editor->Undo()->CreateRecord(revert, convert);
  }
}

}  // namespace

// ---- Plykitizer ----

PlykitView::Plykitizer::Plykitizer(const std::vector<VornEngine::SceneObject*>& objects) {
  // The meshes are remembered at construction, so a plykitizer has to be made before the
  // conversion starts. Ahead of Plykitize these are the meshes from before editing; ahead of
  // Unplykitize they are the ones shown at that moment, so the edited shape stays.
  for (VornEngine::SceneObject* object : objects) {
    m_objects.emplace_back(object);
    for (VornEngine::MeshFilter* filter : MeshFiltersBelow(*object))
      m_meshes.emplace_back(filter->SceneObject(), filter->SharedMesh());
  }
}

void PlykitView::Plykitizer::Plykitize() {
  for (const auto& ref : m_objects) {
    VornEngine::SceneObject* object = ref.Get();
    // Undo and redo may come long after the record was made, when an object can be gone.
    if (!object) continue;
    const VornEngine::Vector3 scale = object->Transform()->LocalScale();
    // The smallest axis serves both UV directions: a scale of (2, 1, 3) gives a UV scale of (1,
    // 1).
    const float s = std::min({scale.x, scale.y, scale.z});
    const VornEngine::Vector2 uvScale{s, s};
    // Inactive while the components are added, so that each editable mesh starts with its UV scale in place.
    const bool deactivate = !(uvScale == VornEngine::Vector2{0, 0});
    // The object's own flag, not its state in the hierarchy, so that an object that was inactive
    // before the conversion is inactive after it.
    const bool wasActive = object->ActiveSelf();
    if (deactivate) object->SetActive(false);
    for (VornEngine::MeshFilter* filter : MeshFiltersBelow(*object)) {
      VornEngine::SceneObject* owner = filter->SceneObject();
      auto* exposed = owner->GetComponent<QvCommon::ExposeToEditor>();
      // Meshes that are editable already are left alone, so a redo or a mixed selection adds no
      // second PKMesh. Objects without ExposeToEditor are passed over, and UpdateFlags does not
      // count them as convertible either.
      if (owner->GetComponent<PKMesh>() || !exposed) continue;
      PKMesh::Init(static_cast<PKMesh*>(exposed->AddComponent(typeid(PKMesh))), uvScale);
    }
    if (deactivate) object->SetActive(wasActive);
  }
  // Undo and redo call this method outside any particular view, so the views are looked up rather
  // than remembered.
  UpdateAllViews();
}

void PlykitView::Plykitizer::Unplykitize() {
  for (const auto& [objectRef, mesh] : m_meshes) {
    VornEngine::SceneObject* object = objectRef.Get();
    if (!object) continue;
    if (auto* filter = object->GetComponent<VornEngine::MeshFilter>()) filter->SetSharedMesh(mesh.Get());
    // Removed at once rather than at the end of the frame: the flag update below looks for PKMesh
    // components and would still find this one.
    if (auto* editable = object->GetComponent<PKMesh>()) VornEngine::Object::DestroyImmediate(editable);
  }
  UpdateAllViews();
}

// ---- Scene data ----

PlykitView& PlykitView::operator=(const PlykitView& other) {
  // Takes the scene data alone. Services, connections, commands and flags are not copied, since a
  // copy gets its own in AwakeOverride. The mode is assigned without ShowFace, which OnFirstFrame
  // runs later.
  RuntimeWindow::operator=(other);
  m_commandsList = other.m_commandsList;
  m_customToolsPanel = other.m_customToolsPanel;
  m_uvEditor = other.m_uvEditor;
  m_materialPaletteEditor = other.m_materialPaletteEditor;
  m_smoothGroupEditor = other.m_smoothGroupEditor;
  m_modeSelector = other.m_modeSelector;
  m_useSceneViewToolbar = other.m_useSceneViewToolbar;
  m_sceneViewToolbarPrefab = other.m_sceneViewToolbarPrefab;
  m_useToolbar = other.m_useToolbar;
  m_toolbar = other.m_toolbar;
  m_uiMode = other.m_uiMode;
  return *this;
}

void PlykitView::SetParts(const Parts& parts) {
  // Merely stores the parts. AwakeOverride subscribes to the list and the selector, so the parts
  // have to be set before it runs.
  m_commandsList = parts.commandsList;
  m_customToolsPanel = parts.customToolsPanel;
  m_uvEditor = parts.uvEditor;
  m_materialPaletteEditor = parts.materialPaletteEditor;
  m_smoothGroupEditor = parts.smoothGroupEditor;
  m_modeSelector = parts.modeSelector;
  m_useSceneViewToolbar = parts.useSceneViewToolbar;
  m_sceneViewToolbarPrefab = parts.sceneViewToolbarPrefab;
  m_useToolbar = parts.useToolbar;
  m_toolbar = parts.toolbar;
}

// ---- Steps ----

void PlykitView::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::Custom);
  RuntimeWindow::AwakeOverride();
  using QvCommon::IOC;
  m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(IOC::Resolve<QvCommon::ILocalization>());
  m_wm = QvCommon::InterfaceRef<QvCommon::IWindowManager>(IOC::Resolve<QvCommon::IWindowManager>());
  m_plykitTool = QvCommon::InterfaceRef<IPlykitTool>(IOC::Resolve<IPlykitTool>());
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(IOC::Resolve<QvCommon::IQvE>());
  if (QvCommon::IWindowManager* wm = m_wm.Get()) {
    m_connections.push_back(wm->WindowCreated().Subscribe([this](VornEngine::Transform* window) {
      // The event reports windows of other types too, so the window is looked up among the scene
      // windows first.
      if (m_wm && std::ranges::count(m_wm->GetWindows(kSceneWindowTypeName), window)) CreateSceneViewToolbar(window);
    }));
    // No check of the type is needed here: a window without a toolbar among its children is left
    // as it is.
    m_connections.push_back(wm->WindowDestroyed().Subscribe([this](VornEngine::Transform* window) {
      if (m_useSceneViewToolbar) DestroySceneViewToolbar(window);
    }));
  }
  if (IPlykitTool* tool = m_plykitTool.Get()) {
    // A new mode swaps the set of commands. A new selection just changes which of them apply, so
    // there the list stays and its rows are bound again.
    m_connections.push_back(tool->ModeChanged().Subscribe([this](PlykitToolMode) { OnModeChanged(); }));
    m_connections.push_back(
        tool->CustomToolChanged().Subscribe([this](const IPlykitTool::ToolName&) { OnCustomToolChanged(); }));
    m_connections.push_back(tool->SelectionChanged().Subscribe([this] { UpdateFlagsAndRows(); }));
  }
  if (QvCommon::IQvE* editor = m_editor.Get()) {
    m_connections.push_back(
        editor->Selection()->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) { UpdateFlagsAndRows(); }));
    QvCommon::IRuntimeUndo* undo = editor->Undo();
    m_connections.push_back(undo->UndoCompleted().Subscribe([this] { UpdateFlagsAndRows(); }));
    m_connections.push_back(undo->RedoCompleted().Subscribe([this] { UpdateFlagsAndRows(); }));
    m_connections.push_back(undo->StateChanged().Subscribe([this] { OnUndoStateChanged(); }));
  }
  if (UIControls::VirtualizingTreeView* tree = m_commandsList.Get()) {
    using UIControls::VirtualizingTreeViewItemDataBindingArgs;
    m_connections.push_back(tree->ItemClick.Subscribe([this](VornEngine::Object*, UIControls::ItemArgs& a) { OnItemClick(a); }));
    m_connections.push_back(tree->ItemDataBinding.Subscribe(
        [this](VornEngine::Object*, VirtualizingTreeViewItemDataBindingArgs& a) { OnItemDataBinding(a); }));
    m_connections.push_back(tree->ItemExpanding.Subscribe(
        [this](VornEngine::Object*, UIControls::VirtualizingItemExpandingArgs& a) { OnItemExpanding(a); }));
    // Kept apart from the other connections because RebuildCommandsList drops and renews this one
    // alone.
    m_itemCollapsed = tree->ItemCollapsed.Subscribe(
        [this](VornEngine::Object*, UIControls::VirtualizingItemCollapsedArgs& a) { OnItemCollapsed(a); });
    m_connections.push_back(tree->ItemBeginDrag.Subscribe([this](VornEngine::Object*, UIControls::ItemArgs& a) { OnItemBeginDrag(a); }));
    m_connections.push_back(tree->ItemDrag.Subscribe([this](VornEngine::Object*, UIControls::ItemArgs& a) { OnItemDrag(a); }));
    m_connections.push_back(tree->ItemDrop.Subscribe([this](VornEngine::Object*, UIControls::ItemDropArgs& a) { OnItemDrop(a); }));
    m_connections.push_back(tree->ItemDragEnter.Subscribe(
        [this](VornEngine::Object*, UIControls::ItemDropCancelArgs& a) { OnItemDragEnter(a); }));
    m_connections.push_back(tree->ItemDragExit.Subscribe([this](VornEngine::Object*) { OnItemDragExit(); }));
    m_connections.push_back(tree->ItemEndDrag.Subscribe([this](VornEngine::Object*, UIControls::ItemArgs& a) { OnItemEndDrag(a); }));
    // The tree serves as a menu, so its rows cannot be edited, removed or moved within it. They
    // can still be dragged out to other windows.
    tree->CanEdit = false;
    tree->CanRemove = false;
    tree->CanReorder = false;
    tree->CanReparent = false;
    tree->CanUnselectAll = true;
    tree->CanSelectAll = false;
  }
  if (DaRevadi::EnumEditor* selector = m_modeSelector.Get()) {
    // The selector works on this view's UIMode member through reflection, so that member must be
    // in the registry.
    const Reflection::Value self(static_cast<VornEngine::Object*>(this));
    selector->Init(self, self, &Reflection::Registry::Member(&PlykitView::UIMode), {},
                   ViewTexts::Get("Mode", "Mode:"), {}, {}, {}, false);
  }
  // Called directly, because UpdateFlagsAndRows does nothing until OnEnable has set m_isEnabled.
  UpdateFlags();
  if (m_commandsList) m_commandsList->DataBindVisible();
}

void PlykitView::OnEnable() {
  // Set first, since OnCustomToolChanged returns early without it. The calls below catch up on the
  // changes that were ignored while the view was disabled.
  m_isEnabled = true;
  UpdateFlags();
  OnCustomToolChanged();
}

// The subscriptions stay in place; the handlers for mode, custom tool, selection and undo test
// this flag and return.
void PlykitView::OnDisable() { m_isEnabled = false; }

void PlykitView::OnFirstFrame() {
  // WindowCreated reports new windows, so the ones already open get their toolbars here.
  CreateSceneViewToolbars();
  if (m_toolbar && m_useToolbar) m_toolbar->SceneObject()->SetActive(true);
  UpdateFlags();
  BuildCommands();
  ShowFace();
}

void PlykitView::OnDestroyOverride() {
  // Dropped before the mode is reset below, so that the ModeChanged event does not rebuild the
  // commands of a view that is going away.
  m_connections.clear();
  m_itemCollapsed.Reset();
  if (QvCommon::IWindowManager* wm = m_wm.Get()) {
    // The toolbars are children of the scene windows, not of this view, and would otherwise stay
    // behind.
    for (VornEngine::Transform* window : wm->GetWindows(kSceneWindowTypeName)) DestroySceneViewToolbar(window);
  }
  if (IPlykitTool* tool = m_plykitTool.Get()) tool->SetMode(PlykitToolMode::Object);
  RuntimeWindow::OnDestroyOverride();
}

// ---- Faces ----

void PlykitView::SetUIMode(UIModes value) {
  if (value == m_uiMode) return;
  m_uiMode = value;
  ShowFace();
}

void PlykitView::ShowFace() {
  const auto show = [](VornEngine::SceneObject* part, bool on) {
    if (part) part->SetActive(on);
  };
  // The list is held as a component and the other parts as scene objects, hence the null test
  // before asking for its object.
  show(m_commandsList ? m_commandsList->SceneObject() : nullptr, m_uiMode == UIModes::Mesh_Editing);
  show(m_uvEditor.Get(), m_uiMode == UIModes::UV_Editing);
  show(m_materialPaletteEditor.Get(), m_uiMode == UIModes::Materials_Editing);
  show(m_smoothGroupEditor.Get(), m_uiMode == UIModes::Smooth_Groups);
}

// ---- Conversion ----

void PlykitView::Plykitize() {
  std::vector<VornEngine::SceneObject*> selected = SelectedObjects(m_editor.Get());
  if (selected.empty()) return;
  // The conversion reaches everything below an object, so a selected child of a selected object is
  // dropped. With A and its child B selected, just A is kept, and B's mesh takes its UV scale from
  // A.
  std::vector<VornEngine::SceneObject*> roots;
  for (VornEngine::SceneObject* object : selected)
    if (!HasSelectedAncestor(*object, selected)) roots.push_back(object);
  auto plykitizer = std::make_shared<Plykitizer>(roots);
  // The plykitizer above has taken its snapshot by now, and the record shares it with the first
  // run below.
  RecordConversion(m_editor.Get(), plykitizer, true);
  plykitizer->Plykitize();
}

void PlykitView::Unplykitize() {
  std::vector<VornEngine::SceneObject*> selected = SelectedObjects(m_editor.Get());
  if (selected.empty()) return;
  // Nested selections are not reduced here. A mesh below two selected objects is remembered twice;
  // the second entry sets the same mesh again and finds no PKMesh left to remove.
  auto plykitizer = std::make_shared<Plykitizer>(selected);
  RecordConversion(m_editor.Get(), plykitizer, false);
  plykitizer->Unplykitize();
}

// ---- Commands ----

ToolCmdList PlykitView::CommonCommands() {
  IPlykitTool* tool = m_plykitTool.Get();
  // One function serves the parent row and its children, with the argument naming the shape. It
  // returns the new shape, or an empty value without a tool.
  const auto create = [tool](const Reflection::Value& arg) {
    return tool ? Reflection::Value(tool->CreateNewShapeAndRecord(arg.Get<PKShapeType>())) : Reflection::Value();
  };
  auto newShape = std::make_shared<ToolCmd>(ViewTexts::Get("NewShape", "New Shape"), create, true);
  // Running the parent row itself creates a cube.
  newShape->SetArg(PKShapeType::Cube);
  for (const auto& shape : kShapes) {
    auto child = std::make_shared<ToolCmd>(ViewTexts::Get(shape.id, shape.text), create, true);
    child->SetArg(shape.type);
    child->Parent = newShape;
    newShape->Children.push_back(child);
  }
  return {newShape};
}

ToolCmdList PlykitView::ModeCommands(PlykitToolMode mode) {
  IPlykitTool* tool = m_plykitTool.Get();
  // The lambdas below use the tool unchecked and depend on this return.
  if (!tool) return {};
  const auto command = [&](const char* id, const char* text, std::function<void()> run, ToolCmd::Validator valid) {
    return std::make_shared<ToolCmd>(ViewTexts::Get(id, text), ToolCmd::Action(std::move(run)), std::move(valid), false);
  };
  // The validators run long after this call has returned, so they capture the tool and the mode by
  // value.
  const auto inMode = [tool](PlykitToolMode m) { return [tool, m] { return tool->Mode() == m && tool->HasSelection(); }; };
  // Holes can be searched for with no vertex or edge selected, as long as a selected object is an
  // editable mesh itself.
  const auto holes = [this, tool] { return tool->HasSelection() || m_isPlykitMeshSelected; };
  switch (mode) {
    case PlykitToolMode::Object:
      return {command("Plykitize", "Plykitize", [this] { Plykitize(); }, [this] { return m_canPlykitize; }),
              command("Unplykitize", "Unplykitize", [this] { Unplykitize(); }, [this] { return m_canUnplykitize; }),
              command("Subdivide", "Subdivide", [tool] { tool->Subdivide(); }, [this] { return m_isPlykitMeshSelected; }),
              command("CenterPivot", "Center Pivot", [tool] { tool->CenterPivot(); },
                      [this] { return m_isPlykitMeshSelected; })};
    case PlykitToolMode::Face:
      return {command("ExtrudeFace", "Extrude Face", [tool] { tool->Extrude(kExtrudeDistance); }, inMode(mode)),
              command("DeleteFace", "Delete Face", [tool] { tool->Delete(); }, inMode(mode)),
              command("SubdivideFaces", "Subdivide Faces", [tool] { tool->SubdivideFaces(); }, inMode(mode)),
              command("MergeFaces", "Merge Faces", [tool] { tool->MergeFaces(); }, inMode(mode))};
    case PlykitToolMode::Edge:
      return {command("FindHoles", "Find Holes", [tool] { tool->SelectHoles(); }, holes),
              command("FillHoles", "Fill Holes", [tool] { tool->FillHoles(); }, holes),
              command("DeleteEdge", "Delete Edge", [tool] { tool->Delete(); }, inMode(mode)),
              command("SubdivideEdges", "Subdivide Edges", [tool] { tool->SubdivideEdges(); }, inMode(mode))};
    case PlykitToolMode::Vertex:
      return {command("FindHoles", "Find Holes", [tool] { tool->SelectHoles(); }, holes),
              command("FillHoles", "Fill Holes", [tool] { tool->FillHoles(); }, holes),
              command("DeleteVertex", "Delete Vertex", [tool] { tool->Delete(); }, inMode(mode))};
    case PlykitToolMode::Custom:
      return {};
  }
  return {};
}

void PlykitView::BuildCommands() {
  IPlykitTool* tool = m_plykitTool.Get();
  const PlykitToolMode mode = tool ? tool->Mode() : PlykitToolMode::Object;
  // Custom mode gets an empty list, common commands included. Without a tool the mode counts as
  // Object, and the shape commands are still listed.
  const bool listed = mode == PlykitToolMode::Object || mode == PlykitToolMode::Vertex ||
                      mode == PlykitToolMode::Edge || mode == PlykitToolMode::Face;
  m_commands.clear();
  if (listed) {
    m_commands = CommonCommands();
    const ToolCmdList own = ModeCommands(mode);
    m_commands.insert(m_commands.end(), own.begin(), own.end());
    // Custom tools add to the list after the built-in commands, first their common ones and then
    // those for the current mode.
    for (const std::string& name : tool ? tool->GetCustomToolNames() : std::vector<std::string>{}) {
      IPlykitCustomTool* custom = tool->GetCustomTool(name);
      if (!custom) continue;
      custom->GetCommonCommands(m_commands);
      switch (mode) {
        case PlykitToolMode::Object: custom->GetObjectCommands(m_commands); break;
        case PlykitToolMode::Vertex: custom->GetVertexCommands(m_commands); break;
        case PlykitToolMode::Edge: custom->GetEdgeCommands(m_commands); break;
        case PlykitToolMode::Face: custom->GetFaceCommands(m_commands); break;
        case PlykitToolMode::Custom: break;
      }
    }
  }
  // Runs for an empty list too, so that the rows of the previous mode disappear.
  RebuildCommandsList();
}

void PlykitView::RebuildCommandsList() {
  UIControls::VirtualizingTreeView* tree = m_commandsList.Get();
  if (!tree) return;
  UIControls::ItemList items;
  for (const auto& command : m_commands) items.emplace_back(command);
  // Replacing the items collapses every row; what the user had expanded is expanded again below.
  m_itemCollapsed.Reset();
  // With the handler disconnected, the collapse events raised here cannot erase the names in
  // m_isExpanded.
  tree->SetItems(items);
  m_itemCollapsed = tree->ItemCollapsed.Subscribe(
      [this](VornEngine::Object*, UIControls::VirtualizingItemCollapsedArgs& a) { OnItemCollapsed(a); });
  // Expanded rows are remembered by text, because BuildCommands makes new command objects and the
  // old pointers would no longer match.
  for (const auto& command : m_commands)
    if (m_isExpanded.contains(command->Text)) tree->Expand(Reflection::Value(command));
}

void PlykitView::UpdateFlags() {
  m_canPlykitize = false;
  m_canUnplykitize = false;
  m_isPlykitMeshSelected = false;
  for (VornEngine::SceneObject* object : SelectedObjects(m_editor.Get())) {
    // Tests the selected object itself, while the loop below also covers its children. A plain
    // parent of an editable mesh can thus be unplykitized but not subdivided.
    if (object->GetComponent<PKMesh>()) m_isPlykitMeshSelected = true;
    for (VornEngine::MeshFilter* filter : MeshFiltersBelow(*object)) {
      VornEngine::SceneObject* owner = filter->SceneObject();
      if (owner->GetComponent<PKMesh>()) {
        m_canUnplykitize = true;
      } else if (!VornEngine::HasFlag(owner->HideFlags(), VornEngine::HideFlags::HiddenInHierarchy) &&
                 owner->GetComponent<QvCommon::ExposeToEditor>()) {
        // Only what the conversion would take: the element editors' overlay children are not the editor's
        // objects, and they outlive their mode until the end of its last frame.
        m_canPlykitize = true;
      }
    }
  }
  // Lets the custom tools bring their own state up to date before the rows are bound and the
  // commands validated.
  if (IPlykitTool* tool = m_plykitTool.Get()) {
    for (const std::string& name : tool->GetCustomToolNames())
      if (IPlykitCustomTool* custom = tool->GetCustomTool(name)) custom->OnBeforeCommandsUpdate();
  }
}

void PlykitView::UpdateFlagsAndRows() {
  // A disabled view skips the work, and OnEnable updates the flags when it returns.
  if (!m_isEnabled) return;
  UpdateFlags();
  if (m_commandsList) m_commandsList->DataBindVisible();
}

void PlykitView::OnUndoStateChanged() {
  // Also refreshes m_isPlykitMeshSelected, which decides below whether a second update at the end
  // of the frame is needed.
  UpdateFlagsAndRows();
  // Meshes changed later in this frame show in the flags too.
  if (m_isPlykitMeshSelected && IsActivated()) StartRoutine(UpdateFlagsAtEndOfFrame());
}

VornEngine::Routine PlykitView::UpdateFlagsAtEndOfFrame() {
  co_yield VornEngine::WaitForEndOfFrame{};
  // Tests m_isEnabled again, so a view disabled during the wait is left alone.
  UpdateFlagsAndRows();
}

void PlykitView::UpdateAllViews() {
  for (PlykitView* view : VornEngine::FindAll<PlykitView>()) view->UpdateFlagsAndRows();
}

// ---- Rows ----

void PlykitView::OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  QvCommon::ToolCmdRows::Bind(args);
}

void PlykitView::OnItemExpanding(UIControls::VirtualizingItemExpandingArgs& args) {
  // An item that yields no command gives null and is not remembered.
  if (const std::shared_ptr<ToolCmd> command = QvCommon::ToolCmdRows::Expand(args)) m_isExpanded.insert(command->Text);
}

void PlykitView::OnItemCollapsed(UIControls::VirtualizingItemCollapsedArgs& args) {
  if (const std::shared_ptr<ToolCmd> command = QvCommon::ToolCmdRows::CommandOf(args.Item)) {
    m_isExpanded.erase(command->Text);
  }
}

void PlykitView::OnItemClick(UIControls::ItemArgs& args) { QvCommon::ToolCmdRows::Click(args); }

// ---- Dragging rows out ----

void PlykitView::OnItemBeginDrag(UIControls::ItemArgs& args) {
  if (QvCommon::IQvE* editor = m_editor.Get()) QvCommon::ToolCmdRows::BeginDrag(*editor, this, args);
}

void PlykitView::OnItemDrag(UIControls::ItemArgs& args) {
  if (m_editor && args.PointerEventData) m_editor->DragDrop()->RaiseDrag(*args.PointerEventData);
}

void PlykitView::OnItemDragEnter(UIControls::ItemDropCancelArgs& args) {
  // Rows are no drop targets for each other; cancelling refuses the row under the pointer, and the
  // cursor shows it.
  args.Cancel = true;
  if (m_editor) m_editor->DragDrop()->SetCursor(QvCommon::KnownCursor::DropNotAllowed);
}

void PlykitView::OnItemDragExit() {
  if (m_editor) m_editor->DragDrop()->SetCursor(QvCommon::KnownCursor::DropNotAllowed);
}

void PlykitView::OnItemDrop(UIControls::ItemDropArgs& args) {
  if (m_editor && args.PointerEventData) m_editor->DragDrop()->RaiseDrop(*args.PointerEventData);
}

void PlykitView::OnItemEndDrag(UIControls::ItemArgs& args) {
  if (m_editor && args.PointerEventData) m_editor->DragDrop()->RaiseDrop(*args.PointerEventData);
}

// ---- Tool and windows ----

void PlykitView::OnModeChanged() {
  // The flags depend on the selection rather than on the mode, so they are not recomputed here.
  if (m_isEnabled) BuildCommands();
}

void PlykitView::OnCustomToolChanged() {
  if (!m_isEnabled) return;
  BuildCommands();
  VornEngine::Transform* panel = m_customToolsPanel.Get();
  if (!panel) return;
  // Counting down keeps the remaining indices valid whether a child leaves the panel at once or
  // later.
  for (int i = panel->ChildCount() - 1; i >= 0; --i) VornEngine::Object::Destroy(panel->GetChild(i)->SceneObject());
  IPlykitTool* tool = m_plykitTool.Get();
  // An empty name counts as no custom tool, and the panel is then hidden.
  const bool active = tool && tool->CustomTool() && !tool->CustomTool()->empty();
  if (active) tool->GetCustomToolUI(*tool->CustomTool())->Transform()->SetParent(panel, false);
  panel->SceneObject()->SetActive(active);
}

void PlykitView::CreateSceneViewToolbars() {
  if (QvCommon::IWindowManager* wm = m_wm.Get()) {
    for (VornEngine::Transform* window : wm->GetWindows(kSceneWindowTypeName)) CreateSceneViewToolbar(window);
  }
}

void PlykitView::CreateSceneViewToolbar(VornEngine::Transform* window) {
  PlykitToolbar* prefab = m_sceneViewToolbarPrefab.Get();
  if (!m_useSceneViewToolbar || !prefab || !window) return;
  // Placed directly under the window, where DestroySceneViewToolbar looks for it.
  VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(prefab->SceneObject(), window, false);
  auto* rect = copy->GetComponent<VornEngine::UI::RectTransform>();
  if (!rect) return;
  // At the row's own size in the top left corner: stretched over the view, the row spreads its toggles across the
  // whole scene and covers it.
  constexpr float kMargin = 8;
  using Edge = VornEngine::UI::RectTransform::Edge;
  // A fresh copy has not been laid out yet, so this must come before the preferred sizes are read.
  // Six toggles of 40 give a width of 240 and a height of 40, before any spacing or padding.
  VornEngine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  const float width = VornEngine::UI::LayoutUtility::GetPreferredWidth(*rect);
  const float height = VornEngine::UI::LayoutUtility::GetPreferredHeight(*rect);
  rect->SetPivot({0.0f, 1.0f});
  // Fixes the row to the left and top edges, so it keeps its corner and its size when the window
  // is resized.
  rect->SetInsetAndSizeFromParentEdge(Edge::Left, kMargin, width);
  rect->SetInsetAndSizeFromParentEdge(Edge::Top, kMargin, height);
}

void PlykitView::DestroySceneViewToolbar(VornEngine::Transform* window) {
  if (!window) return;
  // Looks at direct children and stops at the first toolbar. Returning right after Destroy means
  // the loop does not go on over a changed child list.
  for (int i = 0; i < window->ChildCount(); ++i) {
    VornEngine::SceneObject* child = window->GetChild(i)->SceneObject();
    if (child->GetComponent<PlykitToolbar>()) {
      VornEngine::Object::Destroy(child);
      return;
    }
  }
}

}  // namespace Arbelt::DeDudaziv
