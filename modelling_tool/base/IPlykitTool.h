#pragma once
// The modelling tool's service: modes, the element selection, the pivot and the undo records around them. Members
// keep the tool's slot order; the commands add theirs in their places.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mesh/model/ExportType.h"
#include "mesh/model/MeshEditorState.h"
#include "mesh/model/PKAutoUnwrapSettings.h"
#include "mesh/model/PKShapeType.h"
#include "mesh/model/ShapeTypeOptions.h"
#include "mesh/model/UVHandleSizeChange.h"
#include "mesh_editors/base/IMeshEditor.h"
#include "mesh_editors/base/MeshSelection.h"
#include "modelling_tool/base/BooleanOperation.h"
#include "modelling_tool/base/PlykitToolMode.h"
#include "platform/engine/Event.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Camera;
class Material;
class Texture;
}  // namespace VornEngine

namespace Arbelt::QvCommon {
class ExposeToEditor;
class RuntimeWindow;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DeDudaziv {

class IPlykitCustomTool;
class MaterialPalette;

class IPlykitTool {
 public:
  using Selection = std::shared_ptr<PlykitIntegration::MeshSelection>;
  using State = std::shared_ptr<PlykitIntegration::MeshEditorState>;
  // Null and empty differ: null is no tool at all.
  using ToolName = std::optional<std::string>;
  // Run after a material or texture change and after each of its replays; may be empty.
  using Callback = std::function<void()>;
  // Shows or hides an object (the caller's own switch).
  using VisibilityAction = std::function<void(bool show)>;
  // Applies an object's modifier flags: cast shadows, receive shadows, mirror x, y, z.
  using ModifierAction = std::function<void(VornEngine::SceneObject* go, bool castShadows, bool receiveShadows,
                                            bool mirrorX, bool mirrorY, bool mirrorZ)>;

  virtual ~IPlykitTool() = default;

  // ---- Events (0-11) ----
  // Raised after a mode change, with the previous mode.
  virtual VornEngine::Event<PlykitToolMode>& ModeChanged() = 0;
  // Raised with the previous custom tool name.
  virtual VornEngine::Event<const ToolName&>& CustomToolChanged() = 0;
  // Raised before and after the element selection changes; listeners read the new one in the second.
  virtual VornEngine::Event<>& SelectionChanging() = 0;
  virtual VornEngine::Event<>& SelectionChanged() = 0;
  // The object selection changed while the mode has no element editor.
  virtual VornEngine::Event<>& ObjectSelectionChanged() = 0;
  // Once per frame while a handle drag moves elements.
  virtual VornEngine::Event<>& MeshesChanged() = 0;

  // ---- State (12-22) ----
  // The document's name; stored only.
  virtual std::string FileName() const = 0;
  virtual void SetFileName(std::string value) = 0;
  virtual PlykitToolMode Mode() const = 0;
  virtual void SetMode(PlykitToolMode value) = 0;
  virtual const ToolName& CustomTool() const = 0;
  virtual void SetCustomTool(ToolName value) = 0;
  // The current mode's editor exists and has a selection.
  virtual bool HasSelection() = 0;
  // ... and that selection holds a whole face.
  virtual bool HasSelectedFaces() = 0;
  // Some selected face has manual (automatic) texture coordinates; false without a selection.
  virtual bool HasSelectedManualUVs() = 0;
  virtual bool HasSelectedAutoUVs() = 0;
  // The automatic-UV settings of the current selection: one instance for the tool's life.
  // Shared, because the type registry boxes classes by shared pointer (the UV page binds to it).
  virtual std::shared_ptr<PlykitIntegration::PKAutoUnwrapSettings> UV() = 0;

  // ---- UV editing mode (23-26) ----
  // Raised with the previous value.
  virtual VornEngine::Event<bool>& UVEditingModeChanged() = 0;
  virtual bool UVEditingMode() const = 0;
  // The handles move texture coordinates instead of geometry while on.
  virtual void SetUVEditingMode(bool value) = 0;

  // ---- The element selection (27-28) ----
  // Kept across mode changes; setting it raises nothing.
  virtual Selection CurrentSelection() const = 0;
  virtual void SetCurrentSelection(Selection value) = 0;

  // ---- Custom tools (29-33) ----
  virtual std::vector<std::string> GetCustomToolNames() const = 0;
  // A new object the caller owns: a copy of the tool's panel template, or an empty one, named after the tool.
  virtual VornEngine::SceneObject* GetCustomToolUI(const std::string& name) = 0;
  // ArgumentException for a name that is not registered.
  virtual IPlykitCustomTool* GetCustomTool(const std::string& name) = 0;
  // ArgumentException for a name that is taken; the registry is then unchanged.
  virtual void RegisterCustomTool(const std::string& name, VornEngine::SceneObject* tool,
                                  VornEngine::SceneObject* panel) = 0;
  virtual void UnregisterCustomTool(const std::string& name) = 0;

  // ---- Editors and the pivot (34-35) ----
  // The element editor of the current mode, or null in object mode.
  virtual PlykitIntegration::IMeshEditor* GetEditor() = 0;
  // Brings the pivot up to date with the selection and the pivot mode.
  virtual void TryUpdatePivotTransform() = 0;

  // ---- Material application (36-38, "Apply Material") ----
  // At the pointer, in screen pixels: the face under it (every selected face when it is one of them) in an element
  // mode; in object mode the picked object's slot under the pointer, on every selected object when it is selected.
  virtual void ApplyMaterial(VornEngine::Material* material, const VornEngine::Camera& camera,
                             VornEngine::Vector3 pointer, Callback callback) = 0;
  virtual void ApplyMaterial(VornEngine::Material* material, Callback callback) = 0;
  // The element selection in an element mode, else the slot (every slot when negative) of every selected object.
  virtual void ApplyMaterial(VornEngine::Material* material, int submeshIndex, Callback callback) = 0;

  // ---- Selection operations (39-41) ----
  // Replaces the element selection without an undo step.
  virtual void SetSelection(Selection selection) = 0;
  // Select (unselect) the elements of the faces drawn with the material, one undo step.
  virtual void SelectFaces(const VornEngine::Material* material) = 0;
  virtual void UnselectFaces(const VornEngine::Material* material) = 0;

  // ---- Element commands (42-49, each one undo step on the current editor's selection) ----
  // Nothing in object mode or without an element selection; an editor that does not serve one still makes its step.
  virtual void Bevel(float size) = 0;
  virtual void Extrude(float distance) = 0;
  virtual void Delete() = 0;
  virtual void SubdivideFaces() = 0;
  virtual void MergeFaces() = 0;
  virtual void SubdivideEdges() = 0;
  virtual void SelectHoles() = 0;
  virtual void FillHoles() = 0;

  // ---- Object commands (50) ----
  // Each selected object's pivot to its mesh centre, one undo step.
  virtual void CenterPivot() = 0;

  // ---- Whole-object commands (51; also 61, 65-67: each selected editable mesh, one undo step) ----
  virtual void Subdivide() = 0;

  // ---- UV commands (52-56, each one undo step) ----
  virtual void GroupFaces() = 0;
  virtual void UngroupFaces() = 0;
  virtual void SelectFaceGroup() = 0;
  // To automatic coordinates with true, to manual with false.
  virtual void ConvertUVs(bool autoUV) = 0;
  virtual void ResetUVs() = 0;

  // ---- Undo records (57) ----
  // One record of the mesh state only; a null side reports no change in its direction.
  virtual void RecordState(const std::string& actionName, State oldState, State newState, bool raiseMeshChanged,
                           bool showToastNow) = 0;

  // ---- Shape creation (58-60) ----
  // A new editable shape placed by GetPositionAndRotation in the scene window; its creation and selection are one
  // undo step. Null for the kinds that make no shape.
  virtual QvCommon::ExposeToEditor* CreateNewShapeAndRecord(PlykitIntegration::PKShapeType shapeType) = 0;
  // The same without any undo step.
  virtual QvCommon::ExposeToEditor* CreateNewShape(PlykitIntegration::PKShapeType type) = 0;
  // Where a new shape goes: the terrain under the view centre, else the visible handle, else the view centre on a
  // plane through the scene's secondary pivot (vertical for a level camera), else 10 units ahead of the camera.
  // Without a window the probe looks straight down from high above and the plane is the ground through the origin.
  virtual void GetPositionAndRotation(QvCommon::RuntimeWindow* window, VornEngine::Vector3& position,
                                      VornEngine::Quaternion& rotation, bool rotateToTerrain) = 0;

  // ---- Whole-object commands, the lightmap layout and export (61-67) ----
  virtual void ConformNormals() = 0;
  // The selected editable meshes combined into the first selected one, one undo step.
  virtual void MergeObjects() = 0;
  // Every face of each selected editable mesh into its own cell of texture space; no undo step, no toast.
  virtual void GenerateUVs_Lightmap() = 0;
  // The selected editable meshes (every registered one with exportAll) into the export folder, named after the open
  // document, and handed to the share sheet as OBJ or zip; Directory shares nothing. The answer is the path written
  // (the OBJ, or the zip), none when nothing was.
  virtual std::optional<std::string> Export(bool autoGenerateUVs, PlykitIntegration::ExportType exportType,
                                            bool exportAll) = 0;
  virtual void FlipNormals() = 0;
  virtual void FreezeTransform() = 0;
  virtual void Triangulate() = 0;

  // ---- Element commands (68-100) ----
  virtual void ConformNormalFaces() = 0;
  virtual void DetachFaces() = 0;
  virtual void FlipFaceEdge() = 0;
  virtual void FlipNormalsFaces() = 0;
  virtual void GrowSelection() = 0;
  virtual void GrowSelectionFaces(bool iterative, bool angleGrow, float growSelectionAngle) = 0;
  virtual void ShrinkSelection() = 0;
  virtual void InvertSelection() = 0;
  virtual void SelectAllConnected() = 0;
  virtual void SelectNone() = 0;
  virtual void SetPivot() = 0;
  virtual void SelectFaceLoop() = 0;
  virtual void SelectFaceRing() = 0;
  virtual void TriangulateFaces() = 0;
  virtual void BridgeEdges() = 0;
  virtual void ConnectEdges() = 0;

  // ---- Object commands (84-88, each selected editable mesh, one undo step) ----
  // A selected object's modifier mirrors along some axis.
  virtual bool HasMirrorModifier() = 0;
  virtual void ApplyMirrorModifier() = 0;
  virtual void MirrorObject(bool flipX, bool flipY, bool flipZ) = 0;
  virtual void Duplicate() = 0;
  virtual void DeleteObject() = 0;

  virtual void InsertEdgeLoop() = 0;
  virtual void SelectEdgeLoop() = 0;
  virtual void SelectEdgeRing() = 0;

  // ---- Object selection (92-93, one undo step; nothing when there is nothing to change) ----
  // The visible objects: those whose modifier does not hide them.
  virtual void SelectAllObjects() = 0;
  virtual void SelectNoObjects() = 0;

  // ---- Shape creation from a dialog (94) ----
  // The shape of the options at the placement's position, welded and committed; only its creation is recorded, in
  // the caller's group.
  virtual VornEngine::SceneObject* CreatePrimitive(PlykitIntegration::PKShapeType type,
                                                   const PlykitIntegration::ShapeTypeOptions& options) = 0;

  // ---- Conversion (95) ----
  // Each direct child of parent (parent itself when it has none) becomes an editable mesh, merged into one when asked;
  // the parent object is destroyed. One registration step; the first result, or null.
  virtual VornEngine::SceneObject* ConvertObjectWithChildrenToPlykit(VornEngine::SceneObject* parent,
                                                                     bool quadsAndSmoothing, bool mergeObjects) = 0;
  virtual void CollapseVertices() = 0;
  virtual void ConnectVertices() = 0;
  virtual void WeldVertices(float distance) = 0;
  // A toast with the distance of two selected vertices, or how to get one; no undo step.
  virtual void MeasureSelection() = 0;
  virtual void SplitVertices() = 0;

  // ---- Statistics (101) ----
  // The vertex count of every editable mesh into the on-screen statistics.
  virtual void UpdateVertexCount() = 0;

  // ---- Shading (102-103) ----
  // Smoothing groups by the angle in degrees: the float maximum joins every face, its negative none.
  virtual void SmoothOperation(bool smooth, float smoothingAngle) = 0;
  virtual void SmoothOperationObject(bool smooth, float smoothingAngle) = 0;

  // ---- Booleans and smooth subdivision (104-106, one undo step each) ----
  // The two selected objects: the one selected first keeps the result, the other is deleted.
  virtual void BooleanOperator(BooleanOperation operation) = 0;
  virtual void BooleanOperatorNew(BooleanOperation operation) = 0;
  // Each selected editable mesh smoothed by Catmull-Clark subdivision inside the long-running-task panel; nothing
  // changes unless every one of them could be subdivided.
  virtual void CatmullClark(int iterations) = 0;

  // ---- Palette materials (107-109; nothing before the editors exist) ----
  // A new palette material appended as "Add Material", returned.
  virtual VornEngine::Material* AddMaterial(MaterialPalette* palette, Callback refreshCallback) = 0;
  // newMat appended as one undo step; without showToast the step shows nothing, now or on its replays.
  virtual void AddMaterial(VornEngine::Material* newMat, MaterialPalette* palette, Callback refreshCallback,
                           bool showToast) = 0;
  // Every use of material on the registered objects becomes replace, and material leaves the palette: one step
  // "Delete Material".
  virtual void RemoveMaterial(MaterialPalette* palette, VornEngine::Material* material, VornEngine::Material* replace,
                              Callback refreshCallback) = 0;

  // ---- Sculpt write-back (110, one undo step) ----
  // Rebuilds the object's editable mesh from the positions, one per vertex of its engine mesh in the mesh's own
  // space, keeping its faces; a count that differs from the mesh is refused with an error and no step.
  virtual void UpdatePlykitMesh(VornEngine::SceneObject* go, const std::vector<VornEngine::Vector3>& positions) = 0;

  // ---- Texture painting (111) ----
  // Makes newTexture the material's main texture after a paint stroke, one undo step "Texture Paint"; nothing without
  // a new texture. Each replay runs removePaintable, sets the texture and runs makePaintable.
  virtual void LogUndoTexturePaint(VornEngine::Material* material, VornEngine::Texture* oldTexture,
                                   VornEngine::Texture* newTexture, Callback removePaintable,
                                   Callback makePaintable) = 0;

  // ---- UV map commands (112-113, one undo step each) ----
  // The element editor's SelectIndex as "UV Map Select"; mesh is a position among the selected meshes, -1 for none.
  virtual void SelectIndex(int mesh, int face, int edge, int index, bool multiSelect) = 0;
  // The element editor's TransformUVs of a change in UV units, as "UV Transform".
  virtual void TransformUVs(const PlykitIntegration::UVHandleSizeChange& change) = 0;

  // ---- Element commands (114-118) ----
  virtual void Inset(float distance) = 0;
  // Object selection (115): the visible objects not selected now; an empty result is still a step.
  virtual void SelectInvertObjects() = 0;
  // The selection moved to the position, rotated to the rotation from the pivot's, scaled along the rotation's axes.
  virtual void MoveTo(VornEngine::Vector3 position) = 0;
  virtual void Rotate(VornEngine::Quaternion rotation) = 0;
  virtual void Scale(VornEngine::Vector3 scale, VornEngine::Quaternion rotation) = 0;

  // ---- The pivot's orientation (119) ----
  // Identity while UV editing is off and the pivot rotation is global; otherwise the editor's Rotation.
  virtual VornEngine::Quaternion GetPivotRotation(PlykitIntegration::IMeshEditor* editor) = 0;

  // ---- Object transforms by value (120-122, one undo step; nothing without a selection) ----
  // The transform handle's targets moved, turned, or their local scales multiplied component by component; the
  // rotation of ScaleObject is not read.
  virtual void MoveToObject(VornEngine::Vector3 position) = 0;
  virtual void RotateObject(VornEngine::Quaternion rotation) = 0;
  virtual void ScaleObject(VornEngine::Vector3 factors, VornEngine::Quaternion rotation) = 0;

  // ---- UV, element and selection commands (123-145) ----
  // Smart unwraps run over frames inside the long-running-task panel: angle in degrees groups the faces, padding in
  // UV units separates the packed islands.
  virtual void GenerateUVsObject_Smart(float angle, float padding) = 0;
  virtual void GenerateUVs_Smart(float angle, float padding) = 0;
  virtual void GenerateUvs_Normal() = 0;
  virtual void GenerateUvs_Box() = 0;
  virtual void GenerateUvs_Sphere() = 0;
  virtual void GenerateUvsObject_Normal() = 0;
  virtual void GenerateUvsObject_Box() = 0;
  virtual void GenerateUvsObject_Sphere() = 0;
  virtual void ResetUVsObject() = 0;
  virtual void SelectUVGroup() = 0;
  virtual void AddFace() = 0;
  // Nothing is recorded when the editor refuses (its message says why).
  virtual void RemoveEdgeLoop() = 0;

  // ---- Object queries (135-138) ----
  // Every visible object is selected.
  virtual bool HasAllObjectsSelected() = 0;
  // The element editor's answer; false in object mode.
  virtual bool HasAllConnectedSelected() = 0;
  // False for an object without an editable mesh.
  virtual bool ObjectHasMaterial(VornEngine::SceneObject* go, const VornEngine::Material* material) = 0;
  virtual bool ObjectHasAutoUvLayout(VornEngine::SceneObject* go) = 0;

  virtual void SelectAutoUVs() = 0;

  // ---- Object naming, visibility and selection (140-143) ----
  virtual void Rename(VornEngine::SceneObject* go, const std::string& newName) = 0;
  // One undo step; a selected object leaves the selection first. setVisibility and the callback run now and on
  // each replay.
  virtual void ShowVisibility(VornEngine::SceneObject* go, bool show, VisibilityAction setVisibility,
                              Callback callback) = 0;
  // In the object selection in object mode, among the element selection's meshes otherwise.
  virtual bool IsInSelection(VornEngine::SceneObject* go) = 0;
  // A tap: with multiselect it toggles the object (added in front), else the object becomes the only one. The
  // record joins the caller's group.
  virtual void SelectObject(VornEngine::SceneObject* go, bool multiselect, bool showToast) = 0;
  // The object smart unwrap of go alone, with the fixed angle 66 and padding 0.01.
  virtual void SmartUVUnwrapObjectAutoFaces(VornEngine::SceneObject* go) = 0;

  // ---- Paintable material and albedo textures (144-151) ----
  // The material on every face of go and its children, one undo step; the callback runs on replays only.
  virtual void AssignPaintableMaterial(VornEngine::SceneObject* go, VornEngine::Material* material,
                                       Callback callback) = 0;
  // Object query (146).
  virtual bool ObjectHasMoreThanOneMaterial(VornEngine::SceneObject* go) = 0;
  // A new opaque white sizeX x sizeY texture as the material's main texture, one undo step; a size below 1 throws
  // ArgumentException before anything changes.
  virtual void AddAlbedoTexture(VornEngine::Material* material, int sizeX, int sizeY, Callback callback) = 0;
  virtual void RemoveAlbedoTexture(VornEngine::Material* material, Callback callback) = 0;
  // Object modifiers (149): the five flags through setValues as one undo step; no step when none changes.
  virtual void SetModifiers(ModifierAction setValues, VornEngine::SceneObject* go, bool castShadows,
                            bool receiveShadows, bool mirrorX, bool mirrorY, bool mirrorZ, bool oldCastShadows,
                            bool oldReceiveShadows, bool oldMirrorX, bool oldMirrorY, bool oldMirrorZ) = 0;
  // ---- Quads (150) ----
  // The faces of every selected editable mesh rebuilt as quads where triangle pairs allow, over frames inside the
  // long-running-task panel; one undo step.
  virtual void ConvertToQuads() = 0;
  virtual void AddAlbedoTexture(VornEngine::Material* material, VornEngine::Texture* texture, Callback callback) = 0;

  // ---- Selection by material (152) ----
  // Faces in an element mode, objects otherwise.
  virtual void SelectMaterial(const VornEngine::Material* material) = 0;

  // ---- Bounds and the editor's selection (153-154) ----
  // The size of the selected elements' bounds, or with isObjectMode of the visible selected objects' world bounds;
  // zero for none.
  virtual VornEngine::Vector3 GetBounds(bool isObjectMode) = 0;
  // Gives the element editor the current selection again and brings the pivot up to date.
  virtual void RefreshMeshEditorSelection() = 0;
};

}  // namespace Arbelt::DeDudaziv
