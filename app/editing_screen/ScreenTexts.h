#pragma once
// Every fixed text of the editing screen in one table: the messages and captions its components show at run time,
// as the design words them, and the labels of its views, which are our own English. The workspace names are also
// how the workspace manager tells the workspaces apart, so they must stay as they are.

namespace Tavrin::ScreenTexts {

// ---- Shown at run time ----
inline constexpr const char* kAutosaveOn = "Autosave on";
inline constexpr const char* kAutosaveOff = "Autosave off";
inline constexpr const char* kShowMaterials = "Show Materials";
inline constexpr const char* kHideMaterials = "Hide Materials";
inline constexpr const char* kResetTitle = "Reset to Default";
// Followed by the device's reason, such as "no file chooser (zenity or kdialog) is installed".
inline constexpr const char* kNoImageChooser = "No image could be chosen: ";
inline constexpr const char* kNoFileChooser = "No file could be chosen: ";
// Followed by the written file's path.
inline constexpr const char* kExportSavedAs = "Export saved as ";
// Two blanks after the first sentence.
inline constexpr const char* kResetText =
    "Are you sure you want to reset this panel to default values?  This can't be undone.";
inline constexpr const char* kSelectHiddenOn = "Select Hidden: On";
inline constexpr const char* kSelectHiddenOff = "Select Hidden: Off";
inline constexpr const char* kRectangleSelect = "Rectangle Select";

// ---- The workspace drop-down, in the workspaces' order ----
inline constexpr const char* kWorkspaces[] = {"Modeling",   "Sculpting",        "Materials",
                                              "UV Mapping", "Texture Painting", "Rendering"};

// ---- The top bar and the side columns ----
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kCreate = "Create";
inline constexpr const char* kEdit = "Edit";
inline constexpr const char* kUv = "UV";
inline constexpr const char* kUndo = "Undo";
inline constexpr const char* kRedo = "Redo";
inline constexpr const char* kSettings = "Settings";
inline constexpr const char* kObjects = "Objects";
inline constexpr const char* kCamera = "Camera";
inline constexpr const char* kView = "View";
inline constexpr const char* kMove = "Move";
inline constexpr const char* kRotate = "Rotate";
inline constexpr const char* kScale = "Scale";
inline constexpr const char* kRect = "Rect";
inline constexpr const char* kCancel = "Cancel";
// The mode bar's element modes, in the modelling tool's order.
inline constexpr const char* kModes[] = {"Object", "Vertex", "Edge", "Face"};

// ---- The bottom toolbars ----
inline constexpr const char* kSelect = "Select";
inline constexpr const char* kSelectionSize = "Selection Size";
inline constexpr const char* kPostEffects = "Post Effects";
inline constexpr const char* kRender = "Render";

// ---- The scene window's bar ----
inline constexpr const char* kOrbit = "Orbit";
inline constexpr const char* kFreeLook = "Free Look";
inline constexpr const char* kPan = "Pan";
inline constexpr const char* kBoxSelect = "Box Select";
inline constexpr const char* kSelectHidden = "Select Hidden";
inline constexpr const char* kFocus = "Focus";
inline constexpr const char* kResetView = "Reset View";

// ---- Menus ----
inline constexpr const char* kSave = "Save";
inline constexpr const char* kImport = "Import";
inline constexpr const char* kExport = "Export";
inline constexpr const char* kHome = "Home";
inline constexpr const char* kXray = "X-Ray";
inline constexpr const char* kPivotModes[] = {"Center", "Pivot"};
inline constexpr const char* kPivotRotations[] = {"Local", "Global"};
inline constexpr const char* kSnappingOn = "Snapping On";
inline constexpr const char* kSnappingOff = "Snapping Off";
inline constexpr const char* kGrid = "Grid";

// ---- Dialogs ----
inline constexpr const char* kOk = "OK";
inline constexpr const char* kRename = "Rename";
inline constexpr const char* kModifiers = "Modifiers";
inline constexpr const char* kCastShadows = "Cast Shadows";
inline constexpr const char* kReceiveShadows = "Receive Shadows";
inline constexpr const char* kMirrorX = "Mirror X";
inline constexpr const char* kMirrorY = "Mirror Y";
inline constexpr const char* kMirrorZ = "Mirror Z";

// ---- Lists ----
// The post effects in the render settings panel's section order.
inline constexpr const char* kPostEffectNames[] = {"Lighting",       "Skybox", "Ambient Occlusion", "Bloom",
                                                   "Chromatic Aberration", "Color Grading",  "Depth of Field",
                                                   "Grain",          "Lens Distortion", "Vignette"};

}  // namespace Tavrin::ScreenTexts
