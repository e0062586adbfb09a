// The button table: every command button of the four toolbars, in creation order.

#include <array>

#include "app/editing_screen/IMaterialSettings.h"
#include "app/editing_screen/PlykitButtonRow.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "mesh/CustomUVEditor.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/ui/Text.h"

namespace Tavrin {

using Arbelt::DeDudaziv::IPlykitTool;
using Arbelt::DeDudaziv::PlykitToolMode;
using Arbelt::QvCommon::RuntimeTool;
using Arbelt::QvCommon::UIButtonInfo;
using namespace ButtonTable;

namespace {

// The shared, stateless tests.
bool AlwaysTrue() { return true; }

// The width a toolbar button's label has: its grid cell, less a little on each side.
constexpr float kLabelRoom = ScreenLayout::kCell - 2 * ScreenLayout::kLabelInset;

// Gives the tool mode that a row's show test compares with the controller's mode. Object has no
// case of its own and comes from the default, as would Shown::Always, so MakeButton must rule out
// Always before it calls this. A new Shown value without a case here would silently count as
// object mode.
PlykitToolMode ModeOf(Shown shown) {
  switch (shown) {
    case Shown::Vertex: return PlykitToolMode::Vertex;
    case Shown::Edge: return PlykitToolMode::Edge;
    case Shown::Face: return PlykitToolMode::Face;
    default: return PlykitToolMode::Object;
  }
}

// Resolves the settings anew on each call, so the two material buttons act on the material
// selected at the click, not on the one selected when the buttons were made. Without a settings
// service the result is null, and both callers pass that null on to the tool unchecked.
VornEngine::Material* ChosenMaterial() {
  IMaterialSettings* settings = Arbelt::QvCommon::IOC::Resolve<IMaterialSettings>();
  return settings != nullptr ? settings->GetSelected() : nullptr;
}

}  // namespace

// Looks up with find, so an unknown name leaves the map as it was and gives null; the button is
// then created without a sprite. The pointer returned is a plain one taken from the entry's Get(),
// so the caller does not own it.
VornEngine::Sprite* PlykitCustom::Icon(std::string_view name) const {
  auto found = Icons.find(name);
  return found != Icons.end() ? found->second.Get() : nullptr;
}

// Turns one table row into a button or a spacer. The row becomes up to three closures: when to
// show, when a click is allowed and what the click does. They outlive this call, so each holds a
// Ref to the controller and checks it before use: with the controller gone, a mode-bound button
// reports itself hidden, a conditional one refuses the click, and the click action does nothing.
std::shared_ptr<UIButtonInfo> PlykitCustom::MakeButton(const ButtonRow& row) {
  VornEngine::Ref<PlykitCustom> self(this);
  VornEngine::Transform* parent = nullptr;
  // A toolbar that is not set leaves the parent null, just as Bar::None does. The button is still
  // created and handed that null parent, so the number and order of the entries in m_buttons do
  // not depend on which toolbars exist.
  switch (row.Toolbar) {
    case Bar::Edit: parent = ToolbarEdit ? ToolbarEdit->Transform() : nullptr; break;
    case Bar::Select: parent = ToolbarSelect ? ToolbarSelect->Transform() : nullptr; break;
    case Bar::UvEdit: parent = ToolbarUvEdit ? ToolbarUvEdit->Transform() : nullptr; break;
    case Bar::Material: parent = ToolbarMaterial ? ToolbarMaterial->Transform() : nullptr; break;
    case Bar::None: break;
  }
  // Rows marked Shown::Always keep this test and appear in every mode: the two material buttons,
  // Background Texture and Zoom to Fit.
  UIButtonInfo::ShowButton show = AlwaysTrue;
  if (row.ShownWhen != Shown::Always) {
    // The mode and the tool are copied from the row at creation, but the controller's mode is read
    // on each call, so one closure follows every later mode change. For example, the face row for
    // Move captures Face and M::Move: in Edge mode it is hidden, and in Face mode it shows only
    // while Move is the current tool.
    show = [self, mode = ModeOf(row.ShownWhen), tool = row.Tool] {
      const PlykitCustom* controller = self.Get();
      if (controller == nullptr || controller->Mode() != mode) return false;
      // Any means the row is tied to no tool. Returning here also keeps such buttons visible in
      // their mode when qve or its tools are missing.
      if (tool == Any) return true;
      // Only rows naming a tool get this far: Move, Rotate and Scale in each of the four modes.
      // With no tool service there is no current tool to match, so they stay hidden.
      return controller->qve != nullptr && controller->qve->Tools() != nullptr &&
             controller->qve->Tools()->Current() == tool;
    };
  }
  // Rows with Act::Always keep this default. For the others the row's message, such as
  // NO_FACES_SELECTED, names the condition that was not met, so the Act value and the message of a
  // row have to be changed together.
  UIButtonInfo::CanClick canClick = AlwaysTrue;
  if (row.MayActWhen != Act::Always) {
    // Captures which test to make, not its outcome. The selection flags and the count are read
    // from the controller on each call, so a button created with nothing selected becomes
    // clickable once those fields change, without being rebuilt.
    canClick = [self, test = row.MayActWhen] {
      const PlykitCustom* c = self.Get();
      if (c == nullptr) return false;
      switch (test) {
        case Act::Mesh: return c->m_isPlykitMeshSelected;
        case Act::Elements: return c->m_toolHasSelection;
        // Merging takes any number of meshes from two up, whereas the next case wants exactly two.
        // With one mesh selected both tests fail, with two both pass, and with three Merge Objects
        // passes while Boolean does not.
        case Act::TwoOrMoreMeshes: return c->m_numberPlykitMeshSelected > 1;
        case Act::ExactlyTwoMeshes: return c->m_numberPlykitMeshSelected == 2;
        // Either kind of selection is enough. Assign uses this because it is shown in every mode,
        // and Select Holes because it can start from a selected mesh with no edge or vertex
        // picked.
        case Act::MeshOrElements: return c->m_isPlykitMeshSelected || c->m_toolHasSelection;
        // Not reached, since the closure is built only for other values. The case completes the
        // switch, and leaving it would end in the same result as AlwaysTrue.
        case Act::Always: break;
      }
      return true;
    };
  }
  // A null label marks a spacer. It has to be handled before the click closure is made, because a
  // spacer row has a null action that must never be called. The show test is still passed on, so
  // the gap comes and goes with the face buttons around it; the click test is dropped.
  if (row.Label == nullptr) return UIButtonInfo::CreateSpacer(BlankPrefab.Get(), parent, show);
  // The material bar has its own prefab, and every other bar shares ButtonPrefab. The choice is
  // used again below to decide whether the label gets wrapped.
  const VornEngine::SceneObject* prefab = row.Toolbar == Bar::Material ? LowerButtonPrefab.Get() : ButtonPrefab.Get();
  // The action is copied out of the row and receives the controller as an argument at the click.
  // That is what lets the table's functions work without capturing any screen.
  auto click = [self, act = row.Act] {
    if (PlykitCustom* controller = self.Get()) act(*controller);
  };
  // The null check on the icon must stay in front of the lookup: Icon takes a string_view, and
  // building one from a null pointer is undefined. Assign and Select are the rows without an icon.
  // Both tests are moved into the call, so show and canClick must not be used after it.
  std::shared_ptr<UIButtonInfo> button =
      UIButtonInfo::CreateButton(prefab, row.Icon != nullptr ? Icon(row.Icon) : nullptr, row.Label, parent,
                                 std::move(show), std::move(canClick), click, std::string(row.Message));
  // The toolbars lay their buttons out in grid cells.
  VornEngine::UI::Text* label = button->Go ? button->Go->GetComponentInChildren<VornEngine::UI::Text>(true) : nullptr;
  // kLabelRoom is worked out from a toolbar grid cell, the cell width less the inset on both
  // sides, so only buttons made from ButtonPrefab are wrapped to it. Labels on the material bar
  // stay as they are, and a button without a text component is skipped.
  if (label != nullptr && prefab == ButtonPrefab.Get()) ScreenLayout::BreakBetweenWords(*label, kLabelRoom);
  return button;
}

// Passed to the tool by the Assign button, to bring the displays up to date after a material is
// applied. The palette and the modal manager are looked up at the time of the call and checked
// separately, so a missing one does not stop the other from refreshing.
void PlykitCustom::MaterialUpdateCallback() {
  if (Arbelt::DeDudaziv::MaterialPalette* palette = Arbelt::DeDudaziv::MaterialPalette::Instance.Get()) {
    palette->RefreshMaterials();
  }
  if (UIModalManager* manager = UIModalManager::Instance.Get()) manager->RefreshXray();
}

// Builds the whole button set from the table. OnFirstFrame calls it once, before UpdateButtons,
// whether or not a tool was found. It appends to m_buttons without clearing, so a second call
// would add every button again.
void PlykitCustom::AddButtons() {
  using M = RuntimeTool;
  using T = IPlykitTool;
  // Built on the first call and shared afterwards, which works because no action captures
  // anything: each gets its controller as a parameter. The columns are label, icon, toolbar, mode
  // shown in, tool required, click condition, action and message. Labels are not unique, since
  // Move appears once per mode, so tell rows apart by label and mode together. The size must
  // change with the list: too many rows do not compile, and too few leave default rows at the end.
  static const std::array<Row, 100> rows = {{
      // 1-20
      {"Subdivide", "s_subdivide", Bar::Edit, Shown::Object, Any, Act::Mesh,
       [](PlykitCustom& c) { c.ShowSubdivideObjectActionOptions(); }, NO_OBJECTS_SELECTED},
      {"Duplicate", "s_duplicate", Bar::Edit, Shown::Object, Any, Act::Mesh, &Run<&T::Duplicate>, NO_OBJECTS_SELECTED},
      {"Mirror Object", "s_mirror", Bar::Edit, Shown::Object, Any, Act::Mesh,
       [](PlykitCustom& c) { c.HandleMirror(); }, NO_OBJECTS_SELECTED},
      {"Delete Object", "s_deleteobject", Bar::Edit, Shown::Object, Any, Act::Mesh, &Run<&T::DeleteObject>,
       NO_OBJECTS_SELECTED},
      {"Merge Objects", "s_mergeobjects", Bar::Edit, Shown::Object, Any, Act::TwoOrMoreMeshes, &Run<&T::MergeObjects>,
       PLEASE_SELECT_TWO_OR_MORE_OBJECTS},
      {"Convert to Tri/Quads", "s_triangulate", Bar::Edit, Shown::Object, Any, Act::Mesh,
       [](PlykitCustom& c) { c.ShowConvertToTriQuadsOptions(); }, NO_OBJECTS_SELECTED},
      {"Adjust Normals", "s_conformnormals", Bar::Edit, Shown::Object, Any, Act::Mesh,
       [](PlykitCustom& c) { c.ShowNormalObjectOptions(); }, NO_OBJECTS_SELECTED},
      {"Boolean", "s_union", Bar::Edit, Shown::Object, Any, Act::ExactlyTwoMeshes,
       [](PlykitCustom& c) { c.ShowBooleanActionDialog(); }, PLEASE_SELECT_TWO_OBJECTS},
      {"Center Pivot", "s_centerpivot", Bar::Edit, Shown::Object, Any, Act::Mesh, &Run<&T::CenterPivot>,
       NO_OBJECTS_SELECTED},
      {"Freeze Transform", "s_freezetransform", Bar::Edit, Shown::Object, Any, Act::Mesh, &Run<&T::FreezeTransform>,
       NO_OBJECTS_SELECTED},
      {"Move", "s_qvh_move", Bar::Edit, Shown::Object, M::Move, Act::Always,
       [](PlykitCustom& c) { c.OnTranslate("Move"); }, NONE},
      {"Rotate", "s_qvh_rotate", Bar::Edit, Shown::Object, M::Rotate, Act::Always,
       [](PlykitCustom& c) { c.OnTranslate("Rotate"); }, NONE},
      {"Scale", "s_qvh_scale", Bar::Edit, Shown::Object, M::Scale, Act::Always,
       [](PlykitCustom& c) { c.OnTranslate("Scale"); }, NONE},
      {"UV Smart Unwrap", "s_smartuv", Bar::UvEdit, Shown::Object, Any, Act::Mesh,
       [](PlykitCustom& c) { c.GenerateUvsObject(); }, NO_OBJECTS_SELECTED},
      {"UV Normal Project", "s_planaruv", Bar::UvEdit, Shown::Object, Any, Act::Mesh,
       &Run<&T::GenerateUvsObject_Normal>, NO_OBJECTS_SELECTED},
      {"UV Reset to Auto", "s_resetuv", Bar::UvEdit, Shown::Object, Any, Act::Mesh, &Run<&T::ResetUVsObject>,
       NO_OBJECTS_SELECTED},
      {"Set Shading", "s_setshading", Bar::Edit, Shown::Object, Any, Act::Mesh,
       [](PlykitCustom& c) { c.ShowSmoothingActionOptions(); }, NO_OBJECTS_SELECTED},
      {"Select All", "s_selectall", Bar::Select, Shown::Object, Any, Act::Always, &Run<&T::SelectAllObjects>, NONE},
      {"Select None", "s_selectnone", Bar::Select, Shown::Object, Any, Act::Mesh, &Run<&T::SelectNoObjects>,
       NO_OBJECTS_SELECTED},
      {"Invert Selection", "s_selectinvert", Bar::Select, Shown::Object, Any, Act::Always,
       &Run<&T::SelectInvertObjects>, NONE},
      // 21-40
      {"Extrude Faces", "s_extrudeface", Bar::Edit, Shown::Face, Any, Act::Elements,
       [](PlykitCustom& c) { c.Extrude("Face"); }, NO_FACES_SELECTED},
      {"Bevel Faces", "s_bevelfaces", Bar::Edit, Shown::Face, Any, Act::Elements, [](PlykitCustom& c) { c.Bevel(); },
       NO_FACES_SELECTED},
      {"Subdivide Faces", "s_subdivideface", Bar::Edit, Shown::Face, Any, Act::Elements, &Run<&T::SubdivideFaces>,
       NO_FACES_SELECTED},
      {"Delete Faces", "s_deleteface", Bar::Edit, Shown::Face, Any, Act::Elements, &Run<&T::Delete>,
       NO_FACES_SELECTED},
      {"Detach Faces", "s_detachface", Bar::Edit, Shown::Face, Any, Act::Elements, &Run<&T::DetachFaces>,
       NO_FACES_SELECTED},
      {"Merge Faces", "s_mergefaces", Bar::Edit, Shown::Face, Any, Act::Elements, &Run<&T::MergeFaces>,
       NO_FACES_SELECTED},
      {"Triangulate Faces", "s_triangulateface", Bar::Edit, Shown::Face, Any, Act::Elements,
       &Run<&T::TriangulateFaces>, NO_FACES_SELECTED},
      {"Flip Face Edge", "s_flipfaceedge", Bar::Edit, Shown::Face, Any, Act::Elements, &Run<&T::FlipFaceEdge>,
       NO_FACES_SELECTED},
      {"Adjust Normals", "s_conformnormalfaces", Bar::Edit, Shown::Face, Any, Act::Elements,
       [](PlykitCustom& c) { c.ShowNormalFacesOptions(); }, NO_FACES_SELECTED},
      {"Set Pivot", "s_centerpivotface", Bar::Edit, Shown::Face, Any, Act::Elements, &Run<&T::SetPivot>,
       NO_FACES_SELECTED},
      {"Move", "s_qvh_move", Bar::Edit, Shown::Face, M::Move, Act::Always,
       [](PlykitCustom& c) { c.OnTranslate("Move"); }, NONE},
      {"Rotate", "s_qvh_rotate", Bar::Edit, Shown::Face, M::Rotate, Act::Always,
       [](PlykitCustom& c) { c.OnTranslate("Rotate"); }, NONE},
      {"Scale", "s_qvh_scale", Bar::Edit, Shown::Face, M::Scale, Act::Always,
       [](PlykitCustom& c) { c.OnTranslate("Scale"); }, NONE},
      {"UV Smart Unwrap", "s_smartuv", Bar::UvEdit, Shown::Face, Any, Act::Elements,
       [](PlykitCustom& c) { c.GenerateUvsMesh(); }, NO_FACES_SELECTED},
      {"UV Normal Project", "s_planaruv", Bar::UvEdit, Shown::Face, Any, Act::Elements, &Run<&T::GenerateUvs_Normal>,
       NO_FACES_SELECTED},
      {"UV Reset to Auto", "s_resetuv", Bar::UvEdit, Shown::Face, Any, Act::Elements, &Run<&T::ResetUVs>,
       NO_FACES_SELECTED},
      {"Select UV Group", "s_select_uv_group", Bar::UvEdit, Shown::Face, Any, Act::Elements, &Run<&T::SelectUVGroup>,
       NO_FACES_SELECTED},
      {"Set Shading", "s_setshading", Bar::Edit, Shown::Face, Any, Act::Elements,
       [](PlykitCustom& c) { c.ShowSmoothingActionFaceOptions(); }, NO_FACES_SELECTED},
      {"Assign", nullptr, Bar::Material, Shown::Always, Any, Act::MeshOrElements,
       [](PlykitCustom& c) {
         // The tool can be null here, because the buttons are created even when OnFirstFrame
         // resolves none.
         if (!c.tool) return;
         VornEngine::Ref<PlykitCustom> self(&c);
         // The material is read once, at the click, while the refresh is left to the callback so
         // that it runs when the tool calls back. The callback holds a Ref instead of the
         // reference c, which would dangle if the screen were destroyed before the tool made that
         // call.
         c.tool->ApplyMaterial(ChosenMaterial(), [self] {
           if (PlykitCustom* controller = self.Get()) controller->MaterialUpdateCallback();
         });
       },
       PLEASE_MAKE_A_SELECTION},
      {"Select", nullptr, Bar::Material, Shown::Always, Any, Act::Always,
       [](PlykitCustom& c) {
         // This row is Act::Always, so it can be clicked with nothing selected: it searches by
         // material and does not start from a selection.
         if (c.tool) c.tool->SelectMaterial(ChosenMaterial());
       },
       NONE},
      // 41-60
      {"Select All", "s_selectall", Bar::Select, Shown::Face, Any, Act::Elements, &Run<&T::SelectAllConnected>,
       NO_FACES_SELECTED},
      {"Select None", "s_selectnone", Bar::Select, Shown::Face, Any, Act::Elements, &Run<&T::SelectNone>,
       NO_FACES_SELECTED},
      {"Invert Selection", "s_selectinvert", Bar::Select, Shown::Face, Any, Act::Elements, &Run<&T::InvertSelection>,
       NO_FACES_SELECTED},
      {"Grow Selection", "s_selectgrow", Bar::Select, Shown::Face, Any, Act::Elements,
       [](PlykitCustom& c) {
         // Faces grow through their own method with fixed arguments, while the edge and vertex
         // rows run GrowSelection. A change to one of these calls does not carry over to the
         // other.
         if (c.tool) c.tool->GrowSelectionFaces(true, false, 0);
       },
       NO_FACES_SELECTED},
      {"Shrink Selection", "s_selectshrink", Bar::Select, Shown::Face, Any, Act::Elements, &Run<&T::ShrinkSelection>,
       NO_FACES_SELECTED},
      {nullptr, nullptr, Bar::Select, Shown::Face, Any, Act::Always, nullptr, NONE},
      {"Select Face Loop", "s_selectfaceloop", Bar::Select, Shown::Face, Any, Act::Elements, &Run<&T::SelectFaceLoop>,
       NO_FACES_SELECTED},
      {"Select Face Ring", "s_selectfacering", Bar::Select, Shown::Face, Any, Act::Elements, &Run<&T::SelectFaceRing>,
       NO_FACES_SELECTED},
      {"Select Auto UVs", "s_select_auto_uvs", Bar::UvEdit, Shown::Face, Any, Act::Elements, &Run<&T::SelectAutoUVs>,
       NO_FACES_SELECTED},
      {"Extrude Edges", "s_extrudeedge", Bar::Edit, Shown::Edge, Any, Act::Elements,
       [](PlykitCustom& c) { c.Extrude("Edge"); }, NO_EDGES_SELECTED},
      {"Bevel Edges", "s_beveledge", Bar::Edit, Shown::Edge, Any, Act::Elements, [](PlykitCustom& c) { c.Bevel(); },
       NO_EDGES_SELECTED},
      {"Subdivide Edges", "s_subdivideedge", Bar::Edit, Shown::Edge, Any, Act::Elements, &Run<&T::SubdivideEdges>,
       NO_EDGES_SELECTED},
      {"Delete Edges", "s_deleteedge", Bar::Edit, Shown::Edge, Any, Act::Elements, &Run<&T::Delete>,
       NO_EDGES_SELECTED},
      {"Add Faces", "s_filledgehole", Bar::Edit, Shown::Edge, Any, Act::Elements, &Run<&T::AddFace>,
       NO_EDGES_SELECTED},
      {"Connect Edges", "s_connectedge", Bar::Edit, Shown::Edge, Any, Act::Elements, &Run<&T::ConnectEdges>,
       NO_EDGES_SELECTED},
      {"Insert Edge Loop", "s_insertedgeloop", Bar::Edit, Shown::Edge, Any, Act::Elements, &Run<&T::InsertEdgeLoop>,
       NO_EDGES_SELECTED},
      {"Remove Edge Loop", "s_insertedgeloop", Bar::Edit, Shown::Edge, Any, Act::Elements, &Run<&T::RemoveEdgeLoop>,
       NO_EDGES_SELECTED},
      {"Set Pivot", "s_setpivotedge", Bar::Edit, Shown::Edge, Any, Act::Elements, &Run<&T::SetPivot>,
       NO_EDGES_SELECTED},
      {"Move", "s_qvh_move", Bar::Edit, Shown::Edge, M::Move, Act::Always,
       [](PlykitCustom& c) { c.OnTranslate("Move"); }, NONE},
      // 61-80
      {"Rotate", "s_qvh_rotate", Bar::Edit, Shown::Edge, M::Rotate, Act::Always,
       [](PlykitCustom& c) { c.OnTranslate("Rotate"); }, NONE},
      {"Scale", "s_qvh_scale", Bar::Edit, Shown::Edge, M::Scale, Act::Always,
       [](PlykitCustom& c) { c.OnTranslate("Scale"); }, NONE},
      {"UV Smart Unwrap", "s_smartuv", Bar::UvEdit, Shown::Edge, Any, Act::Elements,
       [](PlykitCustom& c) { c.GenerateUvsMesh(); }, NO_EDGES_SELECTED},
      {"UV Normal Project", "s_planaruv", Bar::UvEdit, Shown::Edge, Any, Act::Elements, &Run<&T::GenerateUvs_Normal>,
       NO_EDGES_SELECTED},
      {"UV Reset to Auto", "s_resetuv", Bar::UvEdit, Shown::Edge, Any, Act::Elements, &Run<&T::ResetUVs>,
       NO_EDGES_SELECTED},
      {"Select UV Group", "s_select_uv_group", Bar::UvEdit, Shown::Edge, Any, Act::Elements, &Run<&T::SelectUVGroup>,
       NO_EDGES_SELECTED},
      {"Select All", "s_selectall", Bar::Select, Shown::Edge, Any, Act::Elements, &Run<&T::SelectAllConnected>,
       NO_EDGES_SELECTED},
      {"Select None", "s_selectnone", Bar::Select, Shown::Edge, Any, Act::Elements, &Run<&T::SelectNone>,
       NO_EDGES_SELECTED},
      {"Invert Selection", "s_selectinvert", Bar::Select, Shown::Edge, Any, Act::Elements, &Run<&T::InvertSelection>,
       NO_EDGES_SELECTED},
      {"Grow Selection", "s_selectgrow", Bar::Select, Shown::Edge, Any, Act::Elements, &Run<&T::GrowSelection>,
       NO_EDGES_SELECTED},
      {"Shrink Selection", "s_selectshrink", Bar::Select, Shown::Edge, Any, Act::Elements, &Run<&T::ShrinkSelection>,
       NO_EDGES_SELECTED},
      {"Select Holes", "s_selectedgehole", Bar::Select, Shown::Edge, Any, Act::MeshOrElements, &Run<&T::SelectHoles>,
       NO_EDGES_SELECTED},
      {"Select Edge Loop", "s_selectedgeloop", Bar::Select, Shown::Edge, Any, Act::Elements, &Run<&T::SelectEdgeLoop>,
       NO_EDGES_SELECTED},
      {"Select Edge Ring", "s_selectedgering", Bar::Select, Shown::Edge, Any, Act::Elements, &Run<&T::SelectEdgeRing>,
       NO_EDGES_SELECTED},
      {"Select Auto UVs", "s_select_auto_uvs", Bar::UvEdit, Shown::Edge, Any, Act::Elements, &Run<&T::SelectAutoUVs>,
       NO_EDGES_SELECTED},
      {"Collapse Vertices", "s_collapsevertices", Bar::Edit, Shown::Vertex, Any, Act::Elements,
       &Run<&T::CollapseVertices>, NO_VERTICES_SELECTED},
      {"Remove Duplicates", "s_weldvertices", Bar::Edit, Shown::Vertex, Any, Act::Elements,
       [](PlykitCustom& c) { c.WeldVertices(); }, NO_VERTICES_SELECTED},
      {"Split Vertices", "s_splitvertices", Bar::Edit, Shown::Vertex, Any, Act::Elements, &Run<&T::SplitVertices>,
       NO_VERTICES_SELECTED},
      {"Delete Vertex", "s_deletevertex", Bar::Edit, Shown::Vertex, Any, Act::Elements, &Run<&T::Delete>,
       NO_VERTICES_SELECTED},
      {"Add Faces", "s_fillvertexhole", Bar::Edit, Shown::Vertex, Any, Act::Elements, &Run<&T::AddFace>,
       NO_VERTICES_SELECTED},
      // 80-100
      {"Connect Vertices", "s_connectvertices", Bar::Edit, Shown::Vertex, Any, Act::Elements,
       &Run<&T::ConnectVertices>, NO_VERTICES_SELECTED},
      {"Set Pivot", "s_setpivotvertex", Bar::Edit, Shown::Vertex, Any, Act::Elements, &Run<&T::SetPivot>,
       NO_VERTICES_SELECTED},
      {"Move", "s_qvh_move", Bar::Edit, Shown::Vertex, M::Move, Act::Always,
       [](PlykitCustom& c) { c.OnTranslate("Move"); }, NONE},
      {"Rotate", "s_qvh_rotate", Bar::Edit, Shown::Vertex, M::Rotate, Act::Always,
       [](PlykitCustom& c) { c.OnTranslate("Rotate"); }, NONE},
      {"Scale", "s_qvh_scale", Bar::Edit, Shown::Vertex, M::Scale, Act::Always,
       [](PlykitCustom& c) { c.OnTranslate("Scale"); }, NONE},
      {"Select All", "s_selectall", Bar::Select, Shown::Vertex, Any, Act::Elements, &Run<&T::SelectAllConnected>,
       NO_VERTICES_SELECTED},
      {"Select None", "s_selectnone", Bar::Select, Shown::Vertex, Any, Act::Elements, &Run<&T::SelectNone>,
       NO_VERTICES_SELECTED},
      {"Invert Selection", "s_selectinvert", Bar::Select, Shown::Vertex, Any, Act::Elements,
       &Run<&T::InvertSelection>, NO_VERTICES_SELECTED},
      {"Grow Selection", "s_selectgrow", Bar::Select, Shown::Vertex, Any, Act::Elements, &Run<&T::GrowSelection>,
       NO_VERTICES_SELECTED},
      {"Shrink Selection", "s_selectshrink", Bar::Select, Shown::Vertex, Any, Act::Elements,
       &Run<&T::ShrinkSelection>, NO_VERTICES_SELECTED},
      {"Select Holes", "s_selectvertexhole", Bar::Select, Shown::Vertex, Any, Act::MeshOrElements,
       &Run<&T::SelectHoles>, NO_VERTICES_SELECTED},
      {"UV Smart Unwrap", "s_smartuv", Bar::UvEdit, Shown::Vertex, Any, Act::Elements,
       [](PlykitCustom& c) { c.GenerateUvsMesh(); }, NO_VERTICES_SELECTED},
      {"UV Normal Project", "s_planaruv", Bar::UvEdit, Shown::Vertex, Any, Act::Elements,
       &Run<&T::GenerateUvs_Normal>, NO_VERTICES_SELECTED},
      {"UV Reset to Auto", "s_resetuv", Bar::UvEdit, Shown::Vertex, Any, Act::Elements, &Run<&T::ResetUVs>,
       NO_VERTICES_SELECTED},
      {"Select UV Group", "s_select_uv_group", Bar::UvEdit, Shown::Vertex, Any, Act::Elements,
       &Run<&T::SelectUVGroup>, NO_VERTICES_SELECTED},
      {"Select Auto UVs", "s_select_auto_uvs", Bar::UvEdit, Shown::Vertex, Any, Act::Elements,
       &Run<&T::SelectAutoUVs>, NO_VERTICES_SELECTED},
      {"UV Transform", "s_qvh_move", Bar::UvEdit, Shown::Vertex, Any, Act::Always,
       [](PlykitCustom& c) { c.ShowUvTransformOptions(); }, NONE},
      {"UV Transform", "s_qvh_move", Bar::UvEdit, Shown::Edge, Any, Act::Always,
       [](PlykitCustom& c) { c.ShowUvTransformOptions(); }, NONE},
      {"UV Transform", "s_qvh_move", Bar::UvEdit, Shown::Face, Any, Act::Always,
       [](PlykitCustom& c) { c.ShowUvTransformOptions(); }, NONE},
      {"Background Texture", "s_uvimage", Bar::UvEdit, Shown::Always, Any, Act::Always,
       [](PlykitCustom& c) {
         // Shown and clickable in every mode whatever is selected, so this check is all that
         // covers a UV editor that is not set; the click then does nothing.
         if (c.UvEditor) c.UvEditor->ShowTextureSelect();
       },
       NONE},
      {"Zoom to Fit", "s_uvzoomtofit", Bar::UvEdit, Shown::Always, Any, Act::Always,
       [](PlykitCustom& c) {
         // Needs the same check as Background Texture, for the same reason: no show or click test
         // of this row looks at the UV editor.
         if (c.UvEditor) c.UvEditor->ZoomToFit();
       },
       NONE},
  }};
  // Table order is creation order, so moving a row moves its button among those created for the
  // same toolbar. Spacers are stored as well. OnDestroy calls RemoveListener on every entry
  // without a null check, so MakeButton must return a real object for each row.
  for (const Row& row : rows) m_buttons.push_back(MakeButton(row));
}

}  // namespace Tavrin
