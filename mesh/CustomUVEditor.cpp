/*
 * Draws the UV layout of the selection into a panel and turns taps, drags and pinches there into
 * selection changes or view moves. Changes end in Repaint, which aims the camera at the panel
 * image and renders; the camera's relay then calls OnPostRender, where the drawing is done. Pan
 * and zoom live in the parent transform, the content, so they leave the drawn points as they are.
 * Points pass through three spaces: UV, content units and panel units. While the handle is
 * dragged, sizeChange is a preview in panel units; the tool gets the change when the drag ends.
 */
#include "mesh/CustomUVEditor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/DeviceTypeChecker.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/MathHelper.h"
#include "core/Tapwell.h"
#include "core/TapwellMethods.h"
#include "core/Toast.h"
#include "mesh/CameraRenderRelay.h"
#include "mesh/UIPointerHit.h"
#include "mesh/UVLayoutBatches.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Application.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/graphics/ImmediateDraw.h"
#include "platform/graphics/RenderStateValue.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Sprite.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/ui/RectTransformUtility.h"

namespace Arbelt::PlykitIntegration {

using DeDudaziv::PlykitToolMode;
using QvCommon::Tapwell;
using VornEngine::Color;
using VornEngine::ImmediateDraw;
using VornEngine::MeshTopology;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

// Content units per UV unit on the way back from the panel. The way out multiplies by uvGraphScale
// and uvGridSize, so taps and drawn points agree only while that product is 512.
constexpr float kUnitsPerUV = 512;
constexpr float kHalfPanel = 256;
const Color kDarkGrey{0.067f, 0.067f, 0.067f, 1};
// Zoom keeps the unit square between 25 and 25,600 canvas units across.
constexpr float kMinScale = 0.05f;
constexpr float kMaxScale = 50;

void SetActive(VornEngine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

void GuiVertex(Vector2 p) { ImmediateDraw::Vertex3(p.x, p.y, 0); }

// Inside or on the border of the triangle.
bool Contains(Vector2 a, Vector2 b, Vector2 c, Vector2 q) {
  // The sign tells on which side of an edge the point lies, so mixed signs mean outside for either
  // winding. In the triangle (0,0), (1,0), (0,1) the point (1,1) gives 1, -1 and 1 and is
  // rejected.
  const auto side = [](Vector2 p0, Vector2 p1, Vector2 p) {
    return (p1.x - p0.x) * (p.y - p0.y) - (p1.y - p0.y) * (p.x - p0.x);
  };
  const float d0 = side(a, b, q), d1 = side(b, c, q), d2 = side(c, a, q);
  const bool negative = d0 < 0 || d1 < 0 || d2 < 0;
  const bool positive = d0 > 0 || d1 > 0 || d2 > 0;
  return !(negative && positive);
}

bool FaceContains(const std::vector<Vector2>& uvs, const Plykit::Face& face, Vector2 q) {
  const std::vector<int>& indexes = face.Indexes();
  for (size_t i = 0; i + 2 < indexes.size(); i += 3)
    if (Contains(uvs[indexes[i]], uvs[indexes[i + 1]], uvs[indexes[i + 2]], q)) return true;
  return false;
}

Vector2 FaceCenter(const std::vector<Vector2>& uvs, const Plykit::Face& face) {
  Vector2 sum;
  // Distinct indexes, so corners shared by two triangles weigh once: a quad averages four points,
  // not six.
  for (int vertex : face.DistinctIndexes()) sum += uvs[vertex];
  return face.DistinctIndexes().empty() ? sum : sum / static_cast<float>(face.DistinctIndexes().size());
}

}  // namespace

// ---- Lifecycle ----

void CustomUVEditor::OnFirstFrame() {
  Instance = this;
  tool = QvCommon::InterfaceRef<DeDudaziv::IPlykitTool>(QvCommon::IOC::Resolve<DeDudaziv::IPlykitTool>());
  qve = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  if (qve && qve->Selection())
    m_connections.emplace_back(qve->Selection()->SelectionChanged().Subscribe(
        std::function<void(const QvCommon::ObjectArray&)>([this](const QvCommon::ObjectArray&) { RepaintSelectionObject(); })));
  if (tool) {
    m_connections.emplace_back(tool->ModeChanged().Subscribe(
        std::function<void(PlykitToolMode)>([this](PlykitToolMode) { RepaintMode(); })));
    m_connections.emplace_back(tool->SelectionChanged().Subscribe(std::function<void()>([this] { RepaintSelection(); })));
  }
  if (uvResizeHandle) {
    m_connections.emplace_back(uvResizeHandle->OnUVHandleChanged.Subscribe(
        UVResizeHandle::UVHandleChanged::Bind(this, &CustomUVEditor::UVHandleSizeChanged)));
    m_connections.emplace_back(uvResizeHandle->OnUVHandleChanging.Subscribe(
        UVResizeHandle::UVHandleChanging::Bind(this, &CustomUVEditor::UVHandleSizeChanging)));
  }
  // Without this subscription Repaint would render and nothing would be drawn: the relay is what
  // reaches OnPostRender.
  if (renderingCamera) {
    auto* relay = renderingCamera->SceneObject()->GetComponent<CameraRenderRelay>();
    if (!relay) relay = renderingCamera->SceneObject()->AddComponent<CameraRenderRelay>();
    m_connections.emplace_back(relay->PostRendered.Subscribe(std::function<void()>([this] { OnPostRender(); })));
  }
  if (!graphicRaycaster) graphicRaycaster = SceneObject()->GetComponentInParent<VornEngine::UI::GraphicRaycaster>();
  if (!eventSystem) eventSystem = VornEngine::UI::EventSystem::Current();
  if (uvEditorPanel) UvEditorPanel = uvEditorPanel->GetComponent<VornEngine::UI::RectTransform>();
  if (UvEditorPanel && QvCommon::DeviceTypeChecker::GetDeviceType() == QvCommon::ENUM_Device_Type::Tablet)
    UvEditorPanel->SetLocalScale(UvEditorPanel->LocalScale() * 1.75f);
  Repaint(false);
}

void CustomUVEditor::OnDestroy() {
  // The handlers hold a pointer to this component, so their connections are dropped before it
  // goes.
  m_connections.clear();
  if (Instance.Get() == this) Instance = nullptr;
}

// ---- Redrawing ----

void CustomUVEditor::Repaint(bool moving) {
  // Both flags are set even when the camera is off, so the state is right for the next render that
  // does happen. `moving` makes DrawUVGraph treat sizeChange as a preview.
  readyToRender = true;
  estimateUVChange = moving;
  if (!renderingCamera || !renderingCamera->SceneObject()->ActiveInHierarchy()) return;
  PlaceCamera();
  renderingCamera->Render();
}

// The camera looks straight at the view image, so what it draws in this component's space lands on the image
// where the raw image shows it.
void CustomUVEditor::PlaceCamera() {
  if (!uvRawImage) return;
  std::array<Vector3, 4> corners;
  uvRawImage->GetWorldCorners(corners);
  const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  VornEngine::Transform* camera = renderingCamera->Transform();
  camera->SetRotation(uvRawImage->Rotation());
  camera->SetPosition(centre - camera->Forward() * 100.0f);
  renderingCamera->SetOrthographic(true);
  // The orthographic size is half the height seen, hence half a side: a side of 4 world units
  // gives 2.
  renderingCamera->SetOrthographicSize((corners[1] - corners[0]).Magnitude() / 2);
}

void CustomUVEditor::RepaintNextFrame() {
  if (!uvEditorPanel || !uvEditorPanel->ActiveInHierarchy() || !IsActiveAndEnabled()) return;
  StartRoutine(RepaintAfterFrame());
}

// Yields at least once, so changes made in the same frame are in place, and then holds back while
// a long-running task is going.
VornEngine::Routine CustomUVEditor::RepaintAfterFrame() {
  co_yield nullptr;
  while (QvCommon::Toast::LongRunningTaskRunning()) co_yield nullptr;
  Repaint(false);
}

// ---- Showing ----

void CustomUVEditor::ShowEditor() {
  // The camera comes on first because Repaint, at the end, returns early while it is inactive.
  if (renderingCamera) renderingCamera->SceneObject()->SetActive(true);
  if (graph && graph->Transform()->Parent()) graph->Transform()->Parent()->SceneObject()->SetActive(true);
  SetActive(uvEditorPanel.Get(), true);
  if (ShowUvEditorButtonImage) ShowUvEditorButtonImage->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>("visible"));
  if (ShowUvEditorButtonText) ShowUvEditorButtonText->SetText("Hide Editor");
  Repaint(false);
}

void CustomUVEditor::HideEditor() {
  if (renderingCamera) renderingCamera->SceneObject()->SetActive(false);
  if (graph && graph->Transform()->Parent()) graph->Transform()->Parent()->SceneObject()->SetActive(false);
  if (ShowUvEditorButtonImage)
    ShowUvEditorButtonImage->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>("invisible"));
  if (ShowUvEditorButtonText) ShowUvEditorButtonText->SetText("Show Editor");
  SetActive(uvEditorPanel.Get(), false);
}

void CustomUVEditor::ToggleEditor() {
  // The camera object's own active flag is the record of whether the editor is shown, which is why
  // showing and hiding must both switch it.
  if (renderingCamera && renderingCamera->SceneObject()->ActiveSelf())
    HideEditor();
  else
    ShowEditor();
}

void CustomUVEditor::ShowUI() {
  SetActive(FullUI.Get(), true);
  SetActive(MinUI.Get(), false);
  SetActive(SceneGizmo.Get(), true);
}

void CustomUVEditor::HideUI() {
  SetActive(FullUI.Get(), false);
  SetActive(MinUI.Get(), true);
  SetActive(SceneGizmo.Get(), false);
}

void CustomUVEditor::RepaintSelection() {
  // The view moves before the repaint because the handle's rectangle is worked out from the
  // content's position and scale while drawing.
  KeepSelectionInView();
  Repaint(false);
}

void CustomUVEditor::KeepSelectionInView() {
  VornEngine::Transform* content = Transform()->Parent();
  const std::shared_ptr<MeshSelection> selection = tool && tool->HasSelection() ? tool->CurrentSelection() : nullptr;
  if (!content || !selection) return;
  // The box starts inside out, so the first coordinate sets both corners, and a box that is still
  // inside out afterwards means nothing was selected.
  Vector2 boxMin(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  Vector2 boxMax = -boxMin;
  for (PKMesh* mesh : selection->GetSelectedMeshes()) {
    const Plykit::PolyMeshComponent* package = mesh->PlykitMesh();
    if (!package) continue;
    ForEachSelectedCoordinate(*selection, *mesh, [&](int vertex) {
      const Vector2 g = UVToGUIPoint(package->Mesh().Textures()[vertex]);
      boxMin = Vector2::Min(boxMin, g);
      boxMax = Vector2::Max(boxMax, g);
    });
  }
  if (boxMin.x > boxMax.x) return;
  float scale = content->LocalScale().x;
  const Vector2 position = XY(content->LocalPosition());
  const Vector2 shownMin = boxMin * scale + position, shownMax = boxMax * scale + position;
  if (shownMin.x >= -kHalfPanel && shownMin.y >= -kHalfPanel && shownMax.x <= kHalfPanel && shownMax.y <= kHalfPanel) {
    return;
  }
  const float extent = std::max(boxMax.x - boxMin.x, boxMax.y - boxMin.y);
  // Leaves a small margin: 512 / 1.05 is about 487.6. The scale can shrink here but not grow: a
  // selection 1,024 content units wide at scale 1 goes to about 0.476, while a small one is just
  // centred.
  const float fits = 2 * kHalfPanel / 1.05f;
  if (extent * scale > fits) scale = fits / extent;
  const Vector2 centre = (boxMin + boxMax) / 2.0f;
  content->SetLocalScale(Vector3::one * scale);
  content->SetLocalPosition({-centre.x * scale, -centre.y * scale, 0});
}

void CustomUVEditor::ZoomToFit() {
  VornEngine::Transform* content = Transform()->Parent();
  if (!content) return;
  // A content square from 0 to 512 becomes about 487.6 units wide and runs from -243.8 to 243.8,
  // with some 12 units to spare on each side of the panel.
  content->SetLocalPosition({-kHalfPanel / 1.05f, -kHalfPanel / 1.05f, 0});
  content->SetLocalScale(Vector3::one * (1 / 1.05f));
  RepaintNextFrame();
}

// ---- Texture list and preview ----

bool CustomUVEditor::FindPalette() {
  if (!materialPalette) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Find("MaterialPalette");
    if (object) materialPalette = object->GetComponent<DeDudaziv::MaterialPalette>();
  }
  return static_cast<bool>(materialPalette);
}

// Gets a texture that a sprite can show. A render texture is copied, and the copy is owned here:
// it is listed in needsCleared and flagged, so it can be destroyed later. A plain one belongs to
// the material and must not be destroyed. Null when the material has neither.
VornEngine::Texture2D* CustomUVEditor::PlainTexture(VornEngine::Material& material, bool& copied) {
  VornEngine::Texture* texture = material.MainTexture();
  copied = false;
  if (auto* target = dynamic_cast<VornEngine::RenderTexture*>(texture)) {
    VornEngine::Texture2D* copy = QvCommon::TapwellMethods::ToTexture2D(*target);
    needsCleared.emplace_back(copy);
    copied = true;
    return copy;
  }
  return dynamic_cast<VornEngine::Texture2D*>(texture);
}

namespace {

VornEngine::Sprite* WholeSprite(VornEngine::Texture2D& texture) {
  return VornEngine::Sprite::Create(&texture, {0, 0, static_cast<float>(texture.Width()),
                                               static_cast<float>(texture.Height())},
                                    {0.5f, 0.5f});
}

}  // namespace

void CustomUVEditor::ShowTextureSelect() {
  if (!FindPalette()) return;
  SetActive(UvEditorDetailsModal.Get(), true);
  SetActive(UvEditorDetailsTexture.Get(), true);
  if (UvEditorTextures) {
    std::vector<VornEngine::UI::OptionData> options = UvEditorTextures->Options();
    // The pictures of the entries made here go with them; the two fixed entries are the scene's.
    for (size_t i = 2; i < options.size(); ++i)
      if (options[i].Image()) VornEngine::Object::Destroy(options[i].Image());
    if (options.size() > 2) options.resize(2);
    UvEditorTextures->SetOptions(std::move(options));
  }
  // The preview may be showing one of the copies; it destroys that one itself when it next changes.
  const VornEngine::Sprite* shown = UVEditorTexturePreview ? UVEditorTexturePreview->Sprite() : nullptr;
  const VornEngine::Texture* previewCopy = textureNeedsCleared && shown ? shown->Texture() : nullptr;
  for (const auto& copy : needsCleared)
    if (copy && copy.Get() != previewCopy) VornEngine::Object::Destroy(copy.Get());
  // The preview's copy leaves the list as well; from here on textureNeedsCleared alone records
  // that it is to be destroyed.
  needsCleared.clear();
  const std::vector<VornEngine::Material*> textured = materialPalette->GetMaterialsWithTextures();
  // Starts at 1 because the second fixed entry stands for the first textured material. Entry n
  // then shows textured[n - 1], as the preview expects: entry 2 is textured[1].
  for (size_t i = 1; i < textured.size(); ++i) {
    bool copied = false;
    VornEngine::Texture2D* texture = PlainTexture(*textured[i], copied);
    if (UvEditorTextures)
      UvEditorTextures->AddOptions(
          {VornEngine::UI::OptionData(textured[i]->Name(), texture ? WholeSprite(*texture) : nullptr)});
  }
  // DoLastAction runs this later. HideModal drops it, so nothing is left to run after the dialog
  // is dismissed that way.
  currentAction = [this] { DoTextureSelect(); };
}

void CustomUVEditor::DoTextureSelect() {
  if (UvEditorTextures) selectedTexture = UvEditorTextures->Value();
  SetActive(UvEditorDetailsModal.Get(), false);
  SetUVEditorTexturePreview(true);
  RepaintNextFrame();
}

void CustomUVEditor::HideModal() {
  currentAction = nullptr;
  SetActive(UvEditorDetailsModal.Get(), false);
}

void CustomUVEditor::DoLastAction() {
  if (currentAction) currentAction();
}

// OnPostRender calls this without force, so an unchanged selection returns early. Entry 0 is plain
// grey and entry n is textured[n - 1]: with three materials 0 to 3 are valid and 4 falls back to
// 0.
void CustomUVEditor::SetUVEditorTexturePreview(bool force) {
  if (!FindPalette() || !UVEditorTexturePreview) return;
  const std::vector<VornEngine::Material*> textured = materialPalette->GetMaterialsWithTextures();
  if (selectedTexture > static_cast<int>(textured.size())) selectedTexture = 0;
  if (selectedTexture == lastTexture && !force) return;
  // The old sprite is destroyed, but its texture goes with it only if it was a copy. So
  // textureNeedsCleared must still describe the old picture at this point and is reset afterwards.
  if (VornEngine::Sprite* sprite = UVEditorTexturePreview->Sprite()) {
    if (textureNeedsCleared && sprite->Texture()) VornEngine::Object::Destroy(sprite->Texture());
    UVEditorTexturePreview->SetSprite(nullptr);
    VornEngine::Object::Destroy(sprite);
  }
  textureNeedsCleared = false;
  if (selectedTexture == 0) {
    UVEditorTexturePreview->SetColor(kDarkGrey);
    UVEditorTexturePreview->SetEnabled(true);
  } else {
    bool copied = false;
    VornEngine::Texture2D* texture = PlainTexture(*textured[selectedTexture - 1], copied);
    textureNeedsCleared = copied;
    if (!texture) {
      // Recorded although there is nothing to show, so later renders do not try again.
      lastTexture = selectedTexture;
      return;
    }
    UVEditorTexturePreview->SetSprite(WholeSprite(*texture));
    UVEditorTexturePreview->SetColor({1, 1, 1, 1});
    UVEditorTexturePreview->SetEnabled(true);
  }
  lastTexture = selectedTexture;
}

// ---- Handle changes ----

void CustomUVEditor::UVHandleSizeChanging(UVHandleSizeChange change) {
  sizeChange = change;
  Repaint(true);
}

void CustomUVEditor::UVHandleSizeChanged(UVHandleSizeChange change) {
  // estimateUVChange still tells how the change arrived: after a drag it is in panel units and
  // gets converted, otherwise it counts as UV units already. Repaint clears the flag, so it must
  // be read first.
  sizeChange = estimateUVChange ? GUISizeToUVSize(change) : change;
  if (tool) tool->TransformUVs(*sizeChange);
  Repaint(false);
}

bool CustomUVEditor::SetNewUvBasedOnRealUnits(const UVHandleSizeChange& change) {
  if (tool) tool->TransformUVs(change);
  Repaint(false);
  return true;
}

// ---- Conversions ----

Vector2 CustomUVEditor::UVToGUIPoint(Vector2 uv) const {
  // Content units, before the content's pan and zoom: with offset and centre at zero and 512 units
  // per UV, 0.5 lands at 256.
  return uvGraphOffset + UVGraphCenter + uv * (uvGraphScale * static_cast<float>(uvGridSize));
}

Vector2 CustomUVEditor::AbsolutePositionToUI(Vector2 g) const {
  const VornEngine::Transform* content = Transform()->Parent();
  if (!content) return g;
  return g * XY(content->LocalScale()) + XY(content->LocalPosition());
}

Vector2 CustomUVEditor::AbsoluteToUVPointGui(Vector2 h) const {
  const VornEngine::Transform* content = Transform()->Parent();
  const Vector2 P = content ? XY(content->LocalPosition()) : Vector2();
  const Vector2 S = content ? XY(content->LocalScale()) : Vector2(1, 1);
  // The half panel comes off in panel units, before the scale is divided out. With the content at
  // 0 and scale 2, a handle at 768 gives (768 - 256) / 1024 = 0.5 on both axes.
  return {(h.x - P.x - kHalfPanel) / (kUnitsPerUV * S.x), ((h.y - P.y) / S.y - kHalfPanel / S.x) / kUnitsPerUV};
}

Vector2 CustomUVEditor::AbsoluteToUVSizeGui(Vector2 size) const {
  const VornEngine::Transform* content = Transform()->Parent();
  // A size has no origin, so the scale alone matters: 256 panel units at scale 2 are 0.25 UV.
  return size / (kUnitsPerUV * (content ? content->LocalScale().x : 1.0f));
}

UVHandleSizeChange CustomUVEditor::GUISizeToUVSize(const UVHandleSizeChange& change) const {
  const Vector2 newPosition = AbsoluteToUVPointGui(change.NewPosition);
  const Vector2 newSize = AbsoluteToUVSizeGui(change.NewSize);
  // The rotation point is derived anew: the middle of the new rectangle, in UV units.
  return UVHandleSizeChange(AbsoluteToUVPointGui(change.OldPosition), AbsoluteToUVSizeGui(change.OldSize),
                            change.OldRotation, newPosition, newSize, change.NewRotation, newPosition + newSize / 2.0f);
}

// Applies one kind of change: a plain move if size and rotation are the same, else a resize, else
// a turn, so a new size wins over a new rotation. A resize keeps the point's fraction of the box:
// 0.4 in a box at 0.2 of size 0.4 is halfway, so when the size becomes 0.8 it goes to 0.6.
Vector2 CustomUVEditor::GetNewPositionBasedOnResize(Vector2 p, const UVHandleSizeChange& change) {
  const bool sameSize = change.OldSize == change.NewSize;
  const bool sameRotation = change.OldRotation == change.NewRotation;
  if (sameSize && sameRotation) return p + (change.NewPosition - change.OldPosition);
  if (!sameSize) {
    const Vector2 relative = p - change.OldPosition;
    return {change.NewPosition.x + change.NewSize.x * (relative.x / change.OldSize.x),
            change.NewPosition.y + change.NewSize.y * (relative.y / change.OldSize.y)};
  }
  const Vector3 turned = RotatePointAroundPivot({p.x, p.y, 0}, {change.RotatePoint.x, change.RotatePoint.y, 0},
                                                {0, 0, change.NewRotation});
  return {turned.x, turned.y};
}

Vector3 CustomUVEditor::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
  return VornEngine::Quaternion::Euler(angles) * (point - pivot) + pivot;
}

// ---- Pointer ----

VornEngine::Camera* CustomUVEditor::CanvasCamera() const { return uvCanvas ? uvCanvas->WorldCamera() : nullptr; }

Vector2 CustomUVEditor::ToPanel(Vector3 screenPoint) const {
  Vector2 local;
  if (uvRawImage)
    VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*uvRawImage, XY(screenPoint),
                                                                             CanvasCamera(), local);
  return local;
}

bool CustomUVEditor::IsMouseOverUIElement(const VornEngine::SceneObject* element, bool onlyFirst) const {
  return UIPointerHit::IsOver(graphicRaycaster.Get(), eventSystem.Get(), XY(Tapwell::mousePosition), element,
                              onlyFirst);
}

bool CustomUVEditor::IsMouseOverUIElement(Vector3 position, const VornEngine::UI::RectTransform& rect) const {
  // Tests the rectangle alone, so an element lying over it makes no difference, unlike the raycast
  // above.
  return VornEngine::UI::RectTransformUtility::RectangleContainsScreenPoint(rect, XY(position), CanvasCamera());
}

CustomUVEditor::TouchAction CustomUVEditor::ShouldDoTouchAction() {
  TouchAction action = TouchAction::None;
  // A press arms the tap if it comes with fewer than two touches, started over the UI and lies in
  // the panel. It is judged once the touch count is zero: it must be short and end within a
  // twentieth of the shorter screen side, 54 pixels on a 1080-pixel screen.
  if (Tapwell::GetMouseButtonDown(0) && Tapwell::touchCount < 2 && Tapwell::mouseStartedOverUI && UvEditorPanel &&
      IsMouseOverUIElement(Tapwell::mousePosition, *UvEditorPanel)) {
    touchPosition = Tapwell::mousePosition;
    timeElapsed = 0;
    mouseWasDown = true;
  } else if (Tapwell::touchCount == 0) {
    const float limit = static_cast<float>(std::min(VornEngine::Screen::Width(), VornEngine::Screen::Height())) / 20;
    if (mouseWasDown && timeElapsed <= kTapTime && (Tapwell::mousePosition - touchPosition).Magnitude() <= limit)
      action = TouchAction::Click;
  }
  timeElapsed += VornEngine::Time::FrameDuration();
  // Disarmed after the verdict, so a tap is reported once.
  if (Tapwell::touchCount == 0) mouseWasDown = false;
  return action;
}

void CustomUVEditor::OnUpdate() {
  if (!Tapwell::AllowOtherPresses) return;
  // ShouldDoTouchAction stands first in the condition so that its timer runs even while clicks are
  // barred. canClick still holds last frame's value, so a tap in the frame where the dialog closes
  // does not also select something behind it.
  if (ShouldDoTouchAction() == TouchAction::Click && canClick) {
    if (uvResizeHandle) uvResizeHandle->ClearSelectedHandle();
    DoTouchAction();
  }
  if (UVResizeHandle::ModalShown) {
    canClick = false;
  } else {
    if (!canClick) RepaintNextFrame();
    canClick = true;
  }
  const bool handleInUse = uvResizeHandle && uvResizeHandle->InUse();
  if (Tapwell::GetMouseButtonDown(0)) {
    // A press just records where the gesture starts; movement is measured from the next frame.
    // touchStartedInUi keeps a drag that began elsewhere, or on the handle, from moving the view.
    newlyDown = true;
    if (uvRawImage && IsMouseOverUIElement(uvRawImage->SceneObject(), true) && !handleInUse) {
      touchStartedInUi = true;
      lastPos = ToPanel(Tapwell::mousePosition);
    }
    return;
  }
  if (Tapwell::GetMouseButton(0) && touchStartedInUi && !handleInUse) {
    GestureStep();
    Repaint(false);
    return;
  }
  touchStartedInUi = false;
  if (Tapwell::GetMouseButtonUp(0)) Repaint(false);
}

void CustomUVEditor::GestureStep() {
  VornEngine::Transform* content = Transform()->Parent();
  if (!content) return;
  // Inside the authoring editor the left control key stands in for a second finger, fixed at the
  // bottom middle of the panel.
  const bool hostFinger = VornEngine::Application::IsInsideAuthoringEditor() &&
                          Tapwell::GetKey(VornEngine::KeyCode::LeftControl);
  const bool twoFingers = Tapwell::touchCount == 2 || hostFinger;
  const Vector2 p = ToPanel(Tapwell::mousePosition);
  Vector2 t1, t2;
  if (twoFingers) {
    t1 = ToPanel(Tapwell::touchCount == 2 ? Vector3(Tapwell::GetTouch(0).position) : Tapwell::mousePosition);
    t2 = Tapwell::touchCount == 2 ? ToPanel(Vector3(Tapwell::GetTouch(1).position)) : Vector2(0, -kHalfPanel);
    // When a finger lands or lifts, the last positions belong to another set of touches, so this
    // frame just stores new ones; zooming from the old ones would make the view jump.
    const bool recordOnly = Tapwell::touchCount != Tapwell::touchCountLastFrame || newlyDown ||
                            (hostFinger && Tapwell::GetKeyDown(VornEngine::KeyCode::LeftControl));
    if (recordOnly)
      newlyDown = false;
    else
      Zoom(t1, t2, p);
  } else if (Tapwell::touchCount == Tapwell::touchCountLastFrame) {
    const Vector3 P = content->LocalPosition();
    content->SetLocalPosition({P.x + p.x - lastPos.x, P.y + p.y - lastPos.y, P.z});
  }
  lastPos = p;
  if (twoFingers) {
    lastTouch1Pos = t1;
    lastTouch2Pos = t2;
  }
}

// Scales by the ratio of finger distances and keeps the content point that was under the pointer
// at the last step under it now. With scale 1, position 0, the pointer resting at 100 and the
// fingers going from 100 to 200 apart, the scale becomes 2 and the position 100 - 100 * 2 = -100.
void CustomUVEditor::Zoom(Vector2 t1, Vector2 t2, Vector2 p) {
  const float d0 = (lastTouch1Pos - lastTouch2Pos).Magnitude();
  if (d0 == 0) return;
  const float d1 = (t1 - t2).Magnitude();
  // Fingers that meet would give a scale of 0, which the next frame divides by: the view would be lost.
  if (d1 == 0) return;
  VornEngine::Transform* content = Transform()->Parent();
  const float S = content->LocalScale().x;
  const Vector2 P = XY(content->LocalPosition());
  const float scaled = S * d1 / d0;
  if (!std::isfinite(scaled) || scaled <= 0) return;
  const float next = std::clamp(scaled, kMinScale, kMaxScale);
  // Worked out with the old scale but placed with the clamped one, so at either zoom limit the
  // point still follows the pointer.
  const Vector2 c = (lastPos - P) / S;
  const Vector2 placed = p - c * next;
  content->SetLocalScale({next, next, next});
  content->SetLocalPosition({placed.x, placed.y, content->LocalPosition().z});
}

// Selects the element of the current mode that lies nearest the tap, across the selected meshes.
// Vertices compare squared distances and edges plain ones, but one call handles a single mode, so
// the two do not mix. A face has to contain the tap; of overlapping faces the one with the nearest
// centre wins. On a tie the first found stays.
void CustomUVEditor::DoTouchAction() {
  if (!tool) return;
  if (!tool->HasSelection()) {
    QvCommon::Toast::ShowToast(tool->Mode() == PlykitToolMode::Object ? "Switch from Object Mode to edit UVs"
                                                                       : "Make a selection to view UVs");
    return;
  }
  const std::shared_ptr<MeshSelection> selection = tool->CurrentSelection();
  const std::vector<PKMesh*> meshes = selection ? selection->GetSelectedMeshes() : std::vector<PKMesh*>{};
  if (meshes.empty() || !uvResizeHandle) return;
  // The press position is used, not the release, and it is turned into UV units to match the
  // texture coordinates.
  const Vector2 q = XY(uvResizeHandle->GetMousePointConverted(touchPosition)) / kUnitsPerUV;
  const PlykitToolMode mode = tool->Mode();
  int bestMesh = -1, bestFace = -1, bestEdge = -1, bestIndex = -1;
  float best = mode == PlykitToolMode::Face ? std::numeric_limits<float>::max() : 2147483648.0f;
  for (size_t m = 0; m < meshes.size(); ++m) {
    Plykit::PolyMeshComponent* package = meshes[m]->PlykitMesh();
    if (!package) continue;
    const std::vector<Vector2>& uvs = package->Mesh().Textures();
    const Plykit::FaceList& faces = package->Mesh().Faces();
    if (mode == PlykitToolMode::Vertex) {
      for (size_t k = 0; k < uvs.size(); ++k) {
        const float d = (uvs[k] - q).SqrMagnitude();
        if (d < best) std::tie(best, bestMesh, bestFace, bestEdge, bestIndex) = std::tuple(d, int(m), -1, -1, int(k));
      }
    } else if (mode == PlykitToolMode::Edge) {
      for (size_t f = 0; f < faces.size(); ++f) {
        const std::vector<Plykit::Edge>& edges = faces[f]->Edges();
        for (size_t e = 0; e < edges.size(); ++e) {
          const Vector2 a = uvs[edges[e].a], b = uvs[edges[e].b];
          const float d = QvCommon::MathHelper::DistanceToLine({q.x, q.y, 0}, {a.x, a.y, 0}, {b.x, b.y, 0});
          if (d < best) std::tie(best, bestMesh, bestFace, bestEdge, bestIndex) = std::tuple(d, int(m), int(f), int(e), -1);
        }
      }
    } else if (mode == PlykitToolMode::Face) {
      for (size_t f = 0; f < faces.size(); ++f) {
        if (!FaceContains(uvs, *faces[f], q)) continue;
        const float d = (FaceCenter(uvs, *faces[f]) - q).Magnitude();
        if (d < best) std::tie(best, bestMesh, bestFace, bestEdge, bestIndex) = std::tuple(d, int(m), int(f), -1, -1);
      }
    }
  }
  if (bestMesh < 0) return;
  // Indexes that do not apply to the mode stay -1. bestMesh counts in the order of
  // GetSelectedMeshes.
  tool->SelectIndex(bestMesh, bestFace, bestEdge, bestIndex, Tapwell::GetTapwellButton());
}

// ---- Drawing ----

VornEngine::Material* CustomUVEditor::LineMaterial() {
  // Made once and shared by later draws; the check makes a new one if the engine has destroyed it.
  static VornEngine::Ref<VornEngine::Material> material;
  if (!material) {
    VornEngine::Material* made = VornEngine::Material::Create(VornEngine::Shader::Find("Hidden/Tavrin/VertexColor"));
    made->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
    // Alpha blending for translucent colours, no culling so that mirrored shapes show too, and no
    // depth writes so that shapes in the same plane do not hold back later ones.
    made->SetInt("_SrcBlend", static_cast<int>(VornEngine::BlendFactor::SrcAlpha));
    made->SetInt("_DstBlend", static_cast<int>(VornEngine::BlendFactor::OneMinusSrcAlpha));
    made->SetInt("_Cull", static_cast<int>(VornEngine::CullMode::Off));
    made->SetInt("_ZWrite", 0);
    material = made;
  }
  return material.Get();
}

void CustomUVEditor::OnPostRender() {
  if (!readyToRender) return;
  SetUVEditorTexturePreview(false);
  // LayoutOf marks the layouts this pass uses; those still unmarked are removed at the end.
  for (Layout& layout : m_layouts) layout.drawn = false;
  LineMaterial()->SetPass(0);
  ImmediateDraw::PushMatrix();
  ImmediateDraw::MultMatrix(Transform()->LocalToWorldMatrix());
  DrawUVGrid(ColorPrimaryGrid);
  ImmediateDraw::Begin(MeshTopology::Lines);
  ImmediateDraw::Color({0.5f, 0.5f, 0.5f, 1});
  const Vector2 corners[] = {UpperLeft, UpperRight, LowerRight, LowerLeft, UpperLeft};
  for (int i = 0; i < 4; ++i) {
    GuiVertex(UVToGUIPoint(corners[i]));
    GuiVertex(UVToGUIPoint(corners[i + 1]));
  }
  ImmediateDraw::End();
  DrawUVGraph();
  ImmediateDraw::PopMatrix();
  // A mesh no longer shown lets its layout go.
  std::erase_if(m_layouts, [](const Layout& layout) { return !layout.drawn; });
}

// The batches sit behind a pointer of their own, so the reference given out stays good when the
// list grows. Asking for a layout also marks it as drawn; without the mark OnPostRender would drop
// it after the pass and the next one would start from nothing.
UVLayoutBatches& CustomUVEditor::LayoutOf(Plykit::PolyMeshComponent& package) {
  auto found = std::ranges::find_if(m_layouts, [&](const Layout& layout) { return layout.package.Get() == &package; });
  if (found == m_layouts.end()) {
    m_layouts.push_back({&package, std::make_unique<UVLayoutBatches>()});
    found = m_layouts.end() - 1;
  }
  found->drawn = true;
  return *found->batches;
}

void CustomUVEditor::DrawUVGrid(Color color) const {
  // Doubled until the lines stand at least a tenth of the grid size apart: with a grid size of
  // 512, scale 1 and a step of 1/32, the spacing goes 16, 32, 64 and stops, as the limit is 51.
  // The increment and the scale must be positive for this to end.
  float step = s_GridSnapIncrement;
  while (step * uvGraphScale * static_cast<float>(uvGridSize) < static_cast<float>(uvGridSize / 10)) step *= 2;
  const float s = uvGraphScale * step * static_cast<float>(uvGridSize);
  // The remainder keeps the grid within one cell of its centre while its lines stay in step with
  // the offset: an offset of 70 with cells of 64 shifts it by 6.
  const Vector2 origin = Vector2(std::fmod(uvGraphOffset.x, s), std::fmod(uvGraphOffset.y, s)) + UVGraphCenter;
  ImmediateDraw::Begin(MeshTopology::Lines);
  ImmediateDraw::Color(color);
  for (int i = -32; i <= 32; ++i) {
    const float at = static_cast<float>(i) * s;
    GuiVertex(origin + Vector2(-32 * s, at));
    GuiVertex(origin + Vector2(32 * s, at));
    GuiVertex(origin + Vector2(at, -32 * s));
    GuiVertex(origin + Vector2(at, 32 * s));
  }
  ImmediateDraw::End();
}

// Coordinates can be visited more than once, which does no harm to the callers, as they take a
// minimum and a maximum. The mesh component must exist; both callers check it first.
void CustomUVEditor::ForEachSelectedCoordinate(const MeshSelection& selection, PKMesh& mesh,
                                               const std::function<void(int)>& visit) const {
  const Plykit::PolyMesh& poly = mesh.PlykitMesh()->Mesh();
  for (int f : selection.GetFacesDynamic(mesh))
    for (int vertex : poly.Faces()[f]->Indexes()) visit(vertex);
  // An outline's ends are its face's coordinates.
  if (const MeshSelection::EdgeList* edges =
          selection.SelectedEdges.Find(VornEngine::Ref<VornEngine::SceneObject>(mesh.SceneObject()));
      edges && *edges) {
    for (const Plykit::Edge& edge : **edges) {
      visit(edge.a);
      visit(edge.b);
    }
  }
  if (tool && tool->Mode() == PlykitToolMode::Vertex)
    for (int vertex : selection.GetIndicesDynamic(mesh)) visit(vertex);
}

void CustomUVEditor::DrawUVGraph() {
  if (!tool) return;
  if (!tool->HasSelection()) {
    if (uvResizeHandle) uvResizeHandle->SetShowHandle(false);
    // Without an element selection, object mode still shows the layouts of the selected objects,
    // with no part marked as selected.
    if (tool->Mode() != PlykitToolMode::Object || !qve || !qve->Selection()) return;
    for (const auto& object : qve->Selection()->GameObjects()) {
      auto* package = object ? object->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
      if (!package) continue;
      std::vector<Vector2> graphPoints;
      for (Vector2 uv : package->Mesh().Textures()) graphPoints.push_back(UVToGUIPoint(uv));
      UVLayoutBatches& layout = LayoutOf(*package);
      layout.Update(package->Mesh(), {.plain = UVColorSecondary, .selected = UVColorPrimary}, graphPoints);
      layout.Draw();
    }
    return;
  }
  const std::shared_ptr<MeshSelection> selection = tool->CurrentSelection();
  if (!selection) return;
  // sizeChange keeps its value after the drag, so the flag decides whether it still counts as a
  // preview.
  const bool preview = estimateUVChange && sizeChange;
  const std::optional<UVHandleSizeChange> change =
      preview ? std::optional(GUISizeToUVSize(*sizeChange)) : std::nullopt;
  const bool vertexMode = tool->Mode() == PlykitToolMode::Vertex;
  Vector2 boxMin(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  Vector2 boxMax(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
  bool primaryDrawn = false;
  const auto record = [&](Vector2 g) {
    boxMin = Vector2::Min(boxMin, g);
    boxMax = Vector2::Max(boxMax, g);
    primaryDrawn = true;
  };
  for (PKMesh* mesh : selection->GetSelectedMeshes()) {
    Plykit::PolyMeshComponent* package = mesh->PlykitMesh();
    if (!package) continue;
    const Plykit::PolyMesh& poly = package->Mesh();
    const std::vector<int> selectedIndices = selection->GetIndicesDynamic(*mesh);
    // A copy, so the preview can move the selected coordinates while the mesh keeps its own.
    std::vector<Vector2> uvs = poly.Textures();
    if (change)
      for (int vertex : selectedIndices) uvs[vertex] = GetNewPositionBasedOnResize(uvs[vertex], *change);
    std::vector<Vector2> graphPoints(uvs.size());
    std::transform(uvs.begin(), uvs.end(), graphPoints.begin(), [&](Vector2 uv) { return UVToGUIPoint(uv); });
    const std::vector<int> selectedFaces = selection->GetFacesDynamic(*mesh);
    // The selection's own edges, or else its faces' outlines, which the layout finds when it changes.
    const MeshSelection::EdgeList* ownEdges =
        selection->SelectedEdges.Find(VornEngine::Ref<VornEngine::SceneObject>(mesh->SceneObject()));
    const bool edgesOfFaces = !ownEdges || !*ownEdges;
    const std::span<const Plykit::Edge> selectedEdges =
        edgesOfFaces ? std::span<const Plykit::Edge>() : std::span<const Plykit::Edge>(**ownEdges);
    UVLayoutBatches& layout = LayoutOf(*package);
    layout.Update(poly,
                  {.faces = selectedFaces,
                   .edgesOfFaces = edgesOfFaces,
                   .edges = selectedEdges,
                   .coordinates = vertexMode ? std::span<const int>(selectedIndices) : std::span<const int>(),
                   .squares = vertexMode,
                   .plain = UVColorSecondary,
                   .selected = UVColorPrimary},
                  graphPoints);
    layout.Draw();
    // The handle is left where it is while it is dragged.
    if (preview) continue;
    ForEachSelectedCoordinate(*selection, *mesh, [&](int vertex) { record(graphPoints[vertex]); });
  }
  if (preview || !uvResizeHandle) return;
  // A selection without coordinates leaves the box inside out, which must not reach the handle.
  if (!primaryDrawn) {
    uvResizeHandle->SetShowHandle(false);
    return;
  }
  uvResizeHandle->SetShowHandle(true);
  // The box was gathered in content units, while the handle works in panel units, the ones
  // GUISizeToUVSize converts back.
  uvResizeHandle->SetRectangle(AbsolutePositionToUI(boxMin), AbsolutePositionToUI(boxMax));
}

}  // namespace Arbelt::PlykitIntegration
