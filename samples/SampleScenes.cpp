/*
 * Holds one compile-time table that ties each sample scene's name to the function that builds it
 * and a line on what it shows, and serves that table in three ways. One function hands out a
 * read-only view of the rows, one copies out the names, and one registers the samples' types and
 * resources and then passes each row's name and build function to the scene manager. All three
 * read the same rows in the same order, so a row added or removed changes the view, the name list
 * and the registrations together. Nothing here runs a build function; the table only carries its
 * address. A caller that wants to open a scene by name through the scene manager has to run the
 * registration first, while the view and the names can be read without it.
 */
#include "samples/SampleScenes.h"

#include <array>

#include "platform/engine/SceneManager.h"
#include "samples/editor_examples/EditorEventScenes.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/PhoneEditorScene.h"
#include "samples/editor_examples/MenuExamples.h"
#include "samples/editor_examples/ProjectExamples.h"
#include "samples/editor_examples/FolderAndAssetExamples.h"
#include "samples/editor_examples/SceneExamples.h"
#include "samples/editor_examples/SceneLayerExamples.h"
#include "samples/editor_examples/AppearanceExamples.h"
#include "samples/editor_examples/CustomWindowExamples.h"
#include "samples/editor_examples/CustomHandleExample.h"
#include "samples/editor_examples/ContextMenuExamples.h"
#include "samples/editor_examples/DragAndDropExamples.h"
#include "samples/editor_examples/LayoutExamples.h"
#include "samples/editor_examples/LayoutStorageExample.h"
#include "samples/editor_examples/HandlesDemo.h"
#include "samples/editor_examples/MobileLayoutExamples.h"
#include "samples/editor_examples/WindowManagementExample.h"
#include "samples/editor_examples/UndoRedoExample.h"
#include "samples/editor_examples/ObjectLifecycleExample.h"
#include "samples/editor_examples/LockAxisExample.h"
#include "samples/editor_examples/SelectionExample.h"
#include "samples/editor_examples/ToolsExample.h"
#include "samples/editor_examples/RegisterEditorExamples.h"
#include "samples/editor_examples/SelectionExampleScenes.h"
#include "samples/editor_examples/PlykitDemo.h"
#include "samples/editor_examples/TerrainEditorDemo.h"
#include "samples/editor_examples/ToolExampleScenes.h"
#include "samples/editor_examples/UtilityDemos.h"
#include "samples/game/PawnlingLevel.h"
#include "samples/game/RegisterGameSamples.h"
#include "samples/importers/RegisterImporterSamples.h"
#include "samples/persistence/PersistenceScenes.h"
#include "samples/procedural_ui/ProceduralUIScenes.h"
#include "samples/procedural_ui/RegisterProceduralUIExamples.h"
#include "samples/sculpting/RegisterSculptingSampleTypes.h"
#include "samples/sculpting/SculptingSampleScene.h"
#include "samples/terrain/TerrainScene.h"
#include "samples/ui_controls/DockPanelScenes.h"
#include "samples/ui_controls/ListBoxScenes.h"
#include "samples/ui_controls/RegisterUIControlsSamples.h"
#include "samples/ui_controls/TreeViewScenes.h"

namespace Tavrin::Samples {

namespace {

// The array's length is deduced from the rows, so adding one needs no count to be changed, but
// each row has to spell out SampleScene for the deduction to work. Being constexpr, the table is
// filled before any code runs and can be read even from another file's static initialisers; in
// return each name must be a compile-time constant, including those taken from constants such as
// kSculptingSceneName. Fields are matched by position: name, build, shows. A row that leaves out
// its last text still compiles and holds a null pointer there, so a reader of shows relies on
// every row giving one.
constexpr std::array kScenes{
    SampleScene{"Arbelt.UIControls.ListBox", &BuildListBoxScene,
                "the scene's root objects in a list box: rows name them, removed rows destroy them, drops re-parent "
                "and reorder them"},
    SampleScene{"Arbelt.UIControls.VirtualizingListBox", &BuildVirtualizingListBoxScene,
                "21 numbered items of a view model bound to a virtualizing list box, its selection bound back "
                "through an adapter, each row's text bound to its item's number"},
    SampleScene{"Arbelt.UIControls.TreeView", &BuildTreeViewScene,
                "the scene hierarchy in a tree view: rows expand into children, drops re-parent and reorder, J and K "
                "select the first five rows or none, and an element outside the tree drags new objects into it"},
    SampleScene{"Arbelt.UIControls.VirtualizingTreeView", &BuildVirtualizingTreeViewScene,
                "a thousand created objects and the scene's other roots in a virtualizing tree view, with the same "
                "expansion, drops and external drags"},
    SampleScene{"Arbelt.UIControls.VirtualizingTreeView_Bound", &BuildVirtualizingTreeViewBoundScene,
                "a view model's tree of 100 named items bound to a virtualizing tree view: rows show the names and, "
                "for even items, an icon; the selection and drops go back into the view model"},
    SampleScene{"Arbelt.UIControls.VirtualizingTreeView_DataItems", &BuildVirtualizingTreeViewDataItemsScene,
                "a demo's own tree of 100 data items in a virtualizing tree view: buttons add, remove, expand, "
                "collapse and scroll to the selected items, and a text filter shows the matching items flat"},
    SampleScene{"Arbelt.DaRevadi.UI.MasterDetails", &ProceduralUI::BuildMasterDetailsScene,
                "a master-details panel built from attributes over 100 dishes: Create adds and selects a row, Remove "
                "deletes the selected one, the right side edits the selected dish"},
    SampleScene{"Arbelt.DaRevadi.UI.SimpleProcedural", &ProceduralUI::BuildSimpleProceduralScene,
                "a panel built by code: a picture and a paragraph"},
    SampleScene{Carvix::Examples::kSculptingSceneName, &Carvix::Examples::BuildSculptingScene,
                "a procedural sphere made sculptable under the pointer brush, an orbiting camera (right drag turns, "
                "the wheel zooms) and the brush panel: radius, intensity and rotation sliders, the tools, the mesh "
                "statistics"},
    SampleScene{"Terrain", &BuildTerrainScene,
                "a terrain made as the editor makes one, with hills, a rock layer on their tops, a hole and a grove "
                "of trees, seen from above its edge"},
    SampleScene{"Arbelt.UIControls.DockPanels", &BuildDockPanelScene,
                "a dock panel test bench: a three-tab layout, buttons for tabs, pop-ups, dialogs and message boxes, "
                "S and L save and load the layout, X closes every tab, C destroys the selected region"},
    SampleScene{"Arbelt.UIControls.MenuControl", &BuildMenuScene,
                "a menu whose commands a sample validates and runs: recolouring a label, creating a sphere, capsule "
                "or cube in front of the camera, quitting; one entry is shown disabled"},
    // The harness's own scene, for looking at the framework's windows as they land; not an example.
    SampleScene{"Editor", &BuildEditorScene,
                "the editor shell's built-in windows in its default layout, without a project: the base of the "
                "editor examples"},
    SampleScene{"PhoneEditor", &BuildPhoneEditorScene,
                "the editor shell's built-in windows laid out by the phone layout: the Scene window beside or above "
                "one tab group, the phone's bars and UI scale"},
    SampleScene{"Arbelt.DaRevadi.Demo.EditorEvents", &BuildEditorEventsScene,
                "the editor's events hooked from outside: every scene save refused with a message box, plain log "
                "lines kept out of the console (0 logs one, 9 a warning), folders named DoNotRemove... kept from "
                "deletion and renaming, and the demo asset library imported into the project on the first run"},
    SampleScene{"Arbelt.DaRevadi.Demo.RaiseMouseOver", &BuildRaiseMouseOverScene,
                "a cube that gets OnMouseDown, OnMouseUp and OnMouseOver messages from the pointer in the active "
                "Scene window"},
    SampleScene{"Arbelt.DaRevadi.Demo.HandleDrag", &BuildHandleDragScene,
                "a cube the move handle drags in whole units, halves rounded to even"},
    SampleScene{"Arbelt.DaRevadi.Demo.LayoutOverride", &BuildLayoutOverrideScene,
                "the Scene and Game tabs left of Inspector over Hierarchy; every window opened later starts at "
                "400 x 400 and keeps at least 300 x 300"},
    SampleScene{"Arbelt.DaRevadi.Demo.Appearance", &BuildAppearanceScene,
                "a theme of the scene's own, the interface at twice its size, a top bar of the scene's and an empty "
                "tools panel"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene2", &BuildMobileLayoutScene,
                "the editor set up for touch: touch camera control without box selection on a touch screen, its "
                "settings under a prefix of its own at three times the size, a bar above and below the windows"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene1", &BuildMinimalLayoutScene,
                "the smallest editor: one Scene window without a tab header, no menus, footer or tools"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene1.WithConsole", &BuildMinimalLayoutWithConsoleScene,
                "one Scene window with a console on its right quarter, no menus, footer or tools"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene1.WithMenuAndConsole", &BuildMinimalLayoutWithMenuAndConsoleScene,
                "the Scene window and a console under the main menu, no footer or tools"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene1.WithMenu", &BuildMinimalLayoutWithMenuScene,
                "one Scene window under the main menu, no footer or tools"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene1.OnlyScene", &BuildOnlySceneLayoutScene,
                "one Scene window without a tab header in the editor's usual chrome, no tools"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene4", &BuildMultipleScenesScene,
                "four Scene windows, a perspective one and three orthographic ones along the axes, kept as a layout "
                "of their own name; no menus or footer"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene5", &BuildLayoutStorageScene,
                "inspector, scene and hierarchy in three equal columns; the Layout menu saves and loads named "
                "layouts as files in the data folder's ExampleLayouts, the Window menu opens floating windows"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene8.NullLayout", &BuildNullLayoutScene,
                "an editor with no windows at all: the docked area stays empty"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene6", &BuildCustomWindowScene,
                "a window type of the scene's own, CustomExample, beside the Scene window and floating, showing its "
                "view model's text; Window > Custom Window opens more"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene7", &BuildCustomDialogScene,
                "a dialog type of the scene's own over the default layout, its Ok and Cancel logged; Window > Custom "
                "Dialog opens it again"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene8", &BuildWindowManagementScene,
                "an Example menu that opens the standard dialogs (C closes the topmost), floating, docked and pop-up "
                "windows, destroys windows and maximizes or restores the scene window's region"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene9", &BuildMenuExampleScene,
                "commands of sample components added to the built-in menus and to a menu of their own, the New Scene "
                "item disabled, the about and animation items hidden, Close quitting the program, and the "
                "object-creation menu offering the scene's own objects"},
    SampleScene{"Arbelt.DaRevadi.Demo.Selection", &BuildSelectionScene,
                "two editable cubes, one under the other: a pick of the child in the Scene window selects its "
                "parent; a third cube's inspector rows follow the group it is set to"},
    SampleScene{"Arbelt.DaRevadi.Demo.Inspector", &BuildInspectorScene,
                "Inspector windows on a selection of their own: space makes a sphere TestGo 0, 1, ... and shows it "
                "there, escape clears it; the editor's selection stays as it is"},
    SampleScene{"Arbelt.DaRevadi.Demo.Previews", &BuildPreviewsScene,
                "the preview picture of a cube drawn into an image at the lower right corner, made again on space"},
    SampleScene{"Arbelt.DaRevadi.Demo.StoredPreviews", &BuildStoredPreviewsScene,
                "over the sample store: the stored preview of every asset of the open project in a row at the lower "
                "right corner, the default icon for an asset without one"},
    SampleScene{"Arbelt.DaRevadi.Demo.SceneParameters", &BuildSceneParametersScene,
                "the Scene window set up from outside: an orthographic camera along the x axis, no panning, no box "
                "selection or scale handle, a tab that cannot be closed and the orientation gizmo at the lower right"},
    SampleScene{"Arbelt.DaRevadi.Demo.ViewOverrides", &BuildViewOverridesScene,
                "over the sample store: the Hierarchy's right click opens a menu of its own whose one entry logs "
                "\"Do Something\", and both project views hide the \"Scenes\" folder and everything below it"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene31", &BuildProjectExampleScene,
                "an Example menu that creates, opens, closes and deletes projects of the sample store by typed name "
                "and logs the store's events, in a layout of its own without the tools panel"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene32", &BuildSceneExampleScene,
                "an Example menu that makes a new scene and saves, loads and deletes scenes of the open project by "
                "typed path, logging the scene manager's and the store's scene events"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene33", &BuildFolderAndAssetExampleScene,
                "an Example menu that creates and deletes folders by typed path, deletes the selected folders or "
                "assets and saves the selected object as a template, a new green material and a recoloured one, "
                "through the project store and through the editor, logging the store's events"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene21", &BuildSelectionExampleScene,
                "buttons that step the selection forwards and backwards through the editable objects, clear it and "
                "switch between selecting roots and parts, every selection change logged"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene22", &BuildToolsExampleScene,
                "the keys 1 to 7 choose the move, rotate, scale and rectangle tools and switch the pivot mode, the "
                "pivot rotation and box selection, every change of the tool state logged"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene23", &BuildLockAxisExampleScene,
                "Lock and Global Lock menus (and the keys 1 to 9) that lock single handle axes of the target cube or "
                "of every object and select the target with the matching tool"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene24", &BuildObjectLifecycleExampleScene,
                "a line in the log for every event of the editable objects' registry, and Edit and Selection menus "
                "of undoable commands (activate, deactivate, destroy, box colliders, random names) in place of the "
                "built-in File, Edit, Window and Help menus"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene25", &BuildUndoRedoExampleScene,
                "an Example menu whose commands create a sphere, destroy the selection, add and destroy box colliders "
                "and rename the selection, each one undo step, with undo and redo logged"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene3", &BuildSceneLayerExampleScene,
                "a caption laid over every Scene window and a field floating above the selected objects that shows "
                "their name or count and renames a single one, each rename one undo step"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene26", &BuildCustomHandleExampleScene,
                "the Y key makes a handle of the sample's own the Custom tool in every Scene window: it drags the "
                "selected cubes over the ground plane, keeping their heights"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene10", &BuildContextMenuExampleScene,
                "the scene, hierarchy and project windows without the main menu or tools, their view-model forms' "
                "context menus given a command of the sample's own"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene11", &BuildDragAndDropExampleScene,
                "a window of the sample's own beside the Scene window whose drags carry one numbered text each, "
                "and a Window menu command that opens more of them"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene34", &BuildExportImportExampleScene,
                "the editor over the sample store with the export and import example's menu definition, which adds "
                "no command"},
    SampleScene{"Arbelt.DeDudaziv.Demo", &BuildPlykitDemoScene,
                "the modelling tool in the editor: Create Stair stands a stair where the Scene window looks (on a "
                "terrain when one is there), Create Poly Shape starts an empty poly shape for editing"},
    SampleScene{"Arbelt.QvHandles.Demo", &BuildHandlesDemoScene,
                "the touch camera driver on the Scene window and a \"Sensitivity\" slider at the view's lower right "
                "that scales its move, rotate and zoom sensitivities (0.1 to 3 times their start values)"},
    SampleScene{"Arbelt.QvTerrain.Demo", &BuildTerrainEditorDemoScene,
                "the terrain editor beside the Scene window: a terrain made at start, the editor showing the first "
                "selected terrain"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene90", &BuildAnimationEditorExampleScene,
                "the inspector and the Scene window above the animation editor, with an Example menu that makes a "
                "cube animated to rise and fall"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene70", &BuildPlykitExampleScene,
                "the modelling window beside the Scene window, with an Example menu that makes cubes and selects, "
                "extrudes, moves, turns, scales and paints their faces through the modelling tool"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene71", &BuildPlykitSceneLayerExampleScene,
                "the modelling example with an overlay of modelling-tool controls over every Scene window"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene80", &BuildTerrainEditorExampleScene,
                "the terrain editor beside the Scene window, with an Example menu that makes a terrain and opens the "
                "import window"},
    SampleScene{"Arbelt.Utils.Demo", &BuildUtilityDemoScene,
                "ten threads posting lines to a text through the dispatcher; two objects that remove themselves, "
                "one at once, one when its particle system has finished"},
    SampleScene{Arbelt::Pawnling::kPawnlingScene, &Arbelt::Pawnling::BuildPawnlingScene,
                "the demo game: three characters to bring across a gap to the goal, one at a time under the player's "
                "control, a ferry started by a button, the score, game over and Replay"},
    SampleScene{Arbelt::Pawnling::kPawnlingInEditorScene, &Arbelt::Pawnling::BuildPawnlingInEditorScene,
                "the demo game's level under the editor: it plays while the editor is closed or in play mode"},
    SampleScene{"Arbelt.QvSL.Demo.CustomID", &Arbelt::QvSL::Demo::BuildCustomIDScene,
                "a camera and two shapes over the project store keyed by an identifier type of the application's "
                "own"},
    SampleScene{"Arbelt.QvSL.Demo.LockProject", &Arbelt::QvSL::Demo::BuildLockProjectScene,
                "the project lock taken from a routine through the callback form and from a task, one after the "
                "other, each holder logging when it got the lock and 3 and 6 seconds later"},
    SampleScene{"Arbelt.QvSL.Demo.SetGetValue", &Arbelt::QvSL::Demo::BuildSetGetValueScene,
                "a text value stored in a project, read back and logged, then the project deleted and closed"},
    SampleScene{"Arbelt.QvSL.Demo", &Arbelt::QvSL::Demo::BuildQvSLDemoScene,
                "Save, Load and Destroy buttons that save the scene into a project, load it back and replace it by "
                "an empty one, behind an overlay that fades in and out"},
};

}  // namespace

// The array converts to a span without copying a row, so the call is cheap and each caller looks
// at the same storage. That storage lasts as long as the program, which is why the span and the
// pointers in its rows may be kept after the call. The elements are const, so a caller can't
// rename a scene or swap its build function. The table itself is private to this source file, and
// this function is how other code reaches whole rows, build functions and descriptions included.
std::span<const SampleScene> SampleScenes() { return kScenes; }

// Gives names as strings of the caller's own, for code that wants to sort, filter or compare them
// without touching the table. The result keeps the table's order, so names[i] belongs to
// SampleScenes()[i]: names[0] is "Arbelt.UIControls.ListBox" and names[1] is
// "Arbelt.UIControls.VirtualizingListBox". It reads the table and not the scene manager, so it
// gives the same list before and after RegisterSamples(), and scenes registered from elsewhere
// don't appear in it.
std::vector<std::string> SampleSceneNames() {
  std::vector<std::string> names;
  // Each step builds a std::string straight from the row's C string, copying its characters. That
  // needs a non-null, zero-terminated name, since building a string from a null pointer is
  // undefined behaviour. Nothing is dropped or merged on the way: the result has exactly one entry
  // per row, and two rows with the same name would give two equal entries.
  for (const SampleScene& scene : kScenes) names.emplace_back(scene.name);
  // The local vector is returned by value, so it is moved or built in place and the strings aren't
  // copied a second time. Each call makes a fresh list, and changing one list affects neither the
  // table nor a list returned earlier.
  return names;
}

// Runs in two stages: first the registration function of each sample group, then the loop over the
// scene table. It keeps no flag of its own to tell a first call from a later one, so each call
// goes through both stages in full, and whatever must happen only once a process has to be guarded
// inside the group functions. An exception thrown by a group function leaves here before the loop,
// so in that call no scene of the table is registered.
void RegisterSamples() {
  // A new group of samples that brings types or generated resources needs its own call in this
  // list; a row in the table registers only a name and a build function. A new scene that uses
  // nothing beyond what these groups already register needs just the row.
  RegisterUIControlsSamples();
  RegisterEditorExamples();
  RegisterImporterSamples();
  RegisterProceduralUIExamples();
  // This call and the two after it are qualified because their groups live in namespaces outside
  // Tavrin::Samples, while the calls above are found by plain name. The split is only one of
  // namespaces: scenes of these groups sit in the same table, with their build functions qualified
  // in the same way, and are registered by the same loop below.
  Carvix::Examples::RegisterSculptingSampleTypes();
  Arbelt::Pawnling::RegisterGameSamples();
  Arbelt::QvSL::Demo::RegisterPersistenceSamples();
  // The scenes come last, so when this call gives the scene manager a name, the group
  // registrations above have already returned and a build function started through that name finds
  // their work done. The function's address is handed over uncalled; no scene is built during
  // registration. For the first row this amounts to Register("Arbelt.UIControls.ListBox",
  // &BuildListBoxScene). The name is the key, so it has to be unique among the rows and match
  // exactly what callers ask for; a renamed row must be followed by each place that spells the old
  // name. The description is not passed on and stays reachable through SampleScenes().
  for (const SampleScene& scene : kScenes) VornEngine::SceneManager::Register(scene.name, scene.build);
}

}  // namespace Tavrin::Samples
