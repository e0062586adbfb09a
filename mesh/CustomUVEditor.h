#pragma once
// The editing screen's 2D UV view. It draws the texture coordinates of the meshes the modelling tool has elements
// selected in, over a preview of one of the palette's textures, a grid and the unit square's outline; one finger
// pans it, two zoom it about the fingers, a tap selects the nearest UV vertex, edge or face, and the resize handle
// around the selection moves, resizes or turns it: shown live while dragged, one "UV Transform" on release.
//
// Frames: UV space; graph space (this component's local space, 512 units per UV unit); the panel frame (the view
// image's local space, origin at the centre of the 512 × 512 panel), where graph point g lies at g · S + P for the
// content transform's (the parent's) local scale S and position P; and the handle frame, the panel frame moved by
// (256, 256).

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "mesh/UVLayoutBatches.h"
#include "mesh/UVResizeHandle.h"
#include "mesh/model/UVHandleSizeChange.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture2D.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Arbelt::PlykitIntegration {

class CustomUVEditor : public VornEngine::ScriptBehaviour {
 public:
  enum class TouchAction { None = 0, Click = 1, Drag = 2 };

  CustomUVEditor() = default;
  // The view is one per screen and holds subscriptions: it is never cloned.
  CustomUVEditor& operator=(const CustomUVEditor&) = delete;

  static constexpr float kTapTime = 0.25f;
  static constexpr float s_GridSnapIncrement = 0.125f;
  static constexpr VornEngine::Vector2 UpperLeft{0, 1};
  static constexpr VornEngine::Vector2 UpperRight{1, 1};
  static constexpr VornEngine::Vector2 LowerLeft{0, 0};
  static constexpr VornEngine::Vector2 LowerRight{1, 0};

  // ---- Scene ----
  // Renders the view; its object is on while the view is shown.
  VornEngine::Ref<VornEngine::Camera> renderingCamera;
  // Shows the camera's output; its parent is on while the view is shown.
  VornEngine::Ref<VornEngine::UI::RawImage> graph;
  VornEngine::Ref<VornEngine::UI::Image> UVEditorTexturePreview;
  static inline VornEngine::Ref<CustomUVEditor> Instance;
  VornEngine::Ref<UVResizeHandle> uvResizeHandle;
  // Found as the object "MaterialPalette" when not set.
  VornEngine::Ref<DeDudaziv::MaterialPalette> materialPalette;
  VornEngine::Ref<VornEngine::SceneObject> UvEditorDetailsModal;
  VornEngine::Ref<VornEngine::SceneObject> UvEditorDetailsTexture;
  VornEngine::Ref<VornEngine::UI::Dropdown> UvEditorTextures;
  VornEngine::Ref<VornEngine::UI::GraphicRaycaster> graphicRaycaster;
  VornEngine::Ref<VornEngine::UI::EventSystem> eventSystem;
  VornEngine::Ref<VornEngine::UI::RectTransform> uvRawImage;
  VornEngine::Ref<VornEngine::SceneObject> uvEditorPanel;
  VornEngine::Ref<VornEngine::UI::RectTransform> UvEditorPanel;
  VornEngine::Ref<VornEngine::UI::Canvas> uvCanvas;
  VornEngine::Ref<VornEngine::UI::Image> ShowUvEditorButtonImage;
  VornEngine::Ref<VornEngine::UI::Text> ShowUvEditorButtonText;
  VornEngine::Ref<VornEngine::SceneObject> FullUI;
  VornEngine::Ref<VornEngine::SceneObject> MinUI;
  VornEngine::Ref<VornEngine::SceneObject> SceneGizmo;

  // ---- Services (resolved on the first frame) ----
  QvCommon::InterfaceRef<DeDudaziv::IPlykitTool> tool;
  QvCommon::InterfaceRef<QvCommon::IQvE> qve;

  // ---- State ----
  // The latest handle change.
  std::optional<UVHandleSizeChange> sizeChange;
  bool mouseWasDown = false;
  VornEngine::Vector3 touchPosition;
  float timeElapsed = 0;
  bool canClick = false;
  bool touchStartedInUi = false;
  VornEngine::Vector2 lastPos;
  VornEngine::Vector2 lastTouch1Pos;
  VornEngine::Vector2 lastTouch2Pos;
  bool newlyDown = false;
  bool readyToRender = false;
  // A handle drag is in progress: draw its preview.
  bool estimateUVChange = false;
  VornEngine::Color ColorPrimaryGrid{0.5f, 0.5f, 0.5f, 1};
  // 0 no texture, k the k-th textured palette material.
  int selectedTexture = 0;
  int lastTexture = 0;
  // The preview shows a converted copy that must be destroyed when replaced.
  bool textureNeedsCleared = false;
  std::vector<VornEngine::Ref<VornEngine::Texture2D>> needsCleared;
  VornEngine::Color UVColorPrimary{1, 0.92f, 0.061f, 0.85f};
  VornEngine::Color UVColorSecondary{0, 1, 0, 0.75f};
  int uvGridSize = 512;
  float uvGraphScale = 1;
  VornEngine::Vector2 uvGraphOffset{0, 0};
  VornEngine::Vector2 UVGraphCenter{0, 0};
  // What the details modal's confirm button does.
  std::function<void()> currentAction;

  // ---- Redrawing ----
  void Repaint(bool moving);
  // A new selection lying wholly or partly outside the view is brought into it first (see KeepSelectionInView).
  void RepaintSelection();
  void RepaintSelectionObject() { Repaint(false); }
  void RepaintMode() { Repaint(false); }
  // Only while the panel is active: a frame later, once no long-running task runs.
  void RepaintNextFrame();

  // ---- Showing ----
  void ShowEditor();
  void HideEditor();
  void ToggleEditor();
  void ShowUI();
  void HideUI();
  // The unit square centred with a margin.
  void ZoomToFit();
  // Where the selected texture coordinates lie partly or wholly outside the view (an island around the UV origin,
  // as a planar projection makes it), pans the view to centre them, zooming out only as far as they then fit with
  // the margin ZoomToFit keeps: the island and its handle are then drawn inside the view.
  void KeepSelectionInView();

  // ---- Texture list and preview ----
  void ShowTextureSelect();
  void DoTextureSelect();
  void HideModal();
  void DoLastAction();
  void SetUVEditorTexturePreview(bool force);

  // ---- Handle changes ----
  void UVHandleSizeChanging(UVHandleSizeChange change);
  void UVHandleSizeChanged(UVHandleSizeChange change);
  // The change is already in UV units.
  bool SetNewUvBasedOnRealUnits(const UVHandleSizeChange& change);

  // ---- Conversions ----
  static VornEngine::Vector2 AbsoluteToUVPoint(VornEngine::Vector2 point) { return point / 512.0f; }
  static VornEngine::Vector2 AbsoluteToUVSize(VornEngine::Vector2 size) { return size / 512.0f; }
  VornEngine::Vector2 UVToGUIPoint(VornEngine::Vector2 uv) const;
  // Graph space to the panel frame.
  VornEngine::Vector2 AbsolutePositionToUI(VornEngine::Vector2 g) const;
  // The handle frame to UV space.
  VornEngine::Vector2 AbsoluteToUVPointGui(VornEngine::Vector2 h) const;
  VornEngine::Vector2 AbsoluteToUVSizeGui(VornEngine::Vector2 size) const;
  // A whole change from the handle frame to UV units, rotating about its new centre.
  UVHandleSizeChange GUISizeToUVSize(const UVHandleSizeChange& change) const;

  // ---- Point mapping (the element editors move every selected coordinate with it) ----
  // Exactly one of: a move (sizes equal within a squared 1e-10 and rotations exactly equal), a rescale from the old
  // rectangle into the new one (sizes differ; no turn then), a counter-clockwise turn about the rotate point by the
  // new rotation (rotations differ), or no change.
  static VornEngine::Vector2 GetNewPositionBasedOnResize(VornEngine::Vector2 p, const UVHandleSizeChange& change);
  // The point turned about the pivot by the Euler angles in degrees; (0, 0, a) turns counter-clockwise.
  static VornEngine::Vector3 RotatePointAroundPivot(VornEngine::Vector3 point, VornEngine::Vector3 pivot,
                                                    VornEngine::Vector3 angles);

  // ---- Pointer ----
  bool IsMouseOverUIElement(const VornEngine::SceneObject* element, bool onlyFirst) const;
  bool IsMouseOverUIElement(VornEngine::Vector3 position, const VornEngine::UI::RectTransform& rect) const;
  // The press-and-release test, once a frame.
  TouchAction ShouldDoTouchAction();
  // The tap selection at the remembered press.
  void DoTouchAction();

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void GestureStep();
  void Zoom(VornEngine::Vector2 t1, VornEngine::Vector2 t2, VornEngine::Vector2 p);
  VornEngine::Vector2 ToPanel(VornEngine::Vector3 screenPoint) const;
  VornEngine::Camera* CanvasCamera() const;
  bool FindPalette();
  // The texture of a palette material as a plain texture; a render texture is copied and the copy kept for
  // destruction.
  VornEngine::Texture2D* PlainTexture(VornEngine::Material& material, bool& copied);
  VornEngine::Routine RepaintAfterFrame();
  // Each selected texture coordinate of the mesh: its selected faces' corners, its selected edges' ends and, in
  // vertex mode, its selected vertices (a coordinate may come more than once).
  void ForEachSelectedCoordinate(const MeshSelection& selection, PKMesh& mesh,
                                 const std::function<void(int)>& visit) const;
  void PlaceCamera();
  void OnPostRender();
  void DrawUVGrid(VornEngine::Color color) const;
  void DrawUVGraph();
  // The layout kept for the mesh, marked as drawn in this repaint.
  UVLayoutBatches& LayoutOf(Plykit::PolyMeshComponent& package);

  static VornEngine::Material* LineMaterial();

  std::vector<VornEngine::ScopedConnection> m_connections;
  // The drawn meshes' layouts, kept between repaints so that a drag rewrites only what moved.
  struct Layout {
    VornEngine::Ref<Plykit::PolyMeshComponent> package;
    std::unique_ptr<UVLayoutBatches> batches;
    bool drawn = true;
  };
  std::vector<Layout> m_layouts;
};

}  // namespace Arbelt::PlykitIntegration
