/*
 * Turns pointer input into edits of one rectangle, kept as a lower-left corner, a width, a height
 * and a rotation. OnUpdate drives it: a press stores the starting values and picks a grip, the
 * following frames work out the rectangle afresh from those values and the whole pointer travel,
 * and the end of the press raises the closing event. Pointer positions are read in graph space,
 * with the view's pan and zoom taken out, and the travel is multiplied by the zoom again before it
 * reaches the rectangle. The scene objects follow the fields only when UpdateSize runs.
 */
#include "mesh/UVResizeHandle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/Tapwell.h"
#include "mesh/CustomUVEditor.h"
#include "mesh/UIPointerHit.h"
#include "platform/engine/Quaternion.h"
#include "platform/ui/RectTransformUtility.h"

namespace Arbelt::PlykitIntegration {

using QvCommon::Tapwell;
using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::UI::RectTransform;
using VornEngine::UI::RectTransformUtility;

namespace {

constexpr float kMinimumSide = 60;
constexpr float kLineThickness = 3;

void SetRectActive(const UVResizeHandle::Rect& rect, bool active) {
  if (rect) rect->SceneObject()->SetActive(active);
}

void SetSize(const UVResizeHandle::Rect& rect, Vector2 size) {
  if (rect) rect->SetSizeDelta(size);
}

// A side below the minimum grows to it about the same centre.
void Widen(float& low, float& length) {
  // A single point at 300 has length 0: low becomes 270 and length 60, so the centre stays at 300.
  // Low has to move first, because the shift is worked out from the old length.
  if (length >= kMinimumSide) return;
  low -= (kMinimumSide - length) / 2;
  length = kMinimumSide;
}

}  // namespace

void UVResizeHandle::OnFirstFrame() {
  if (!graphicRaycaster) graphicRaycaster = SceneObject()->GetComponentInParent<VornEngine::UI::GraphicRaycaster>();
  if (!eventSystem) eventSystem = VornEngine::UI::EventSystem::Current();
  VornEngine::Transform* parent = Transform()->Parent();
  // The layout does not use this rectangle, but GetMousePointConverted answers zero while it is
  // null, so a handle without a parent RectTransform reads every pointer position as zero.
  parentRect = parent ? parent->SceneObject()->GetComponent<RectTransform>() : nullptr;
  UpdateSize(true);
}

// Copies the fields to the scene without changing them. Grips are not placed here: they are
// anchored to SelfRect and follow its size and turn.
void UVResizeHandle::UpdateSize(bool showRotationHandle) {
  SetSize(TopLine, {width, kLineThickness});
  SetSize(BottomLine, {width, kLineThickness});
  SetSize(LeftLine, {kLineThickness, height});
  SetSize(RightLine, {kLineThickness, height});
  if (SelfRect) {
    // SelfRect is placed by its centre while position is a corner: a corner of (100, 100) with a
    // size of 200 by 80 puts it at (200, 140). The turn is then about that centre too.
    SelfRect->SetAnchoredPosition(position + Vector2(width, height) / 2.0f);
    SelfRect->SetSizeDelta({width, height});
    SelfRect->SetLocalRotation(VornEngine::Quaternion::Euler(0, 0, rotation));
  }
  SetRectActive(RotLine, showRotationHandle);
  SetRectActive(ROT, showRotationHandle);
}

void UVResizeHandle::SetRectangle(Vector2 min, Vector2 max) {
  width = max.x - min.x;
  height = max.y - min.y;
  // Widen moves min as well as the length, so both calls must come before position is taken from
  // min.
  Widen(min.x, width);
  Widen(min.y, height);
  rotation = 0;
  // The incoming points are measured from the panel's centre and the handle frame from its
  // lower-left corner, half of 512 away on each axis: (-56, 0) becomes (200, 256).
  position = min + Vector2(256, 256);
  UpdateSize(true);
}

void UVResizeHandle::SetShowHandle(bool show) { SetRectActive(SelfRect, show); }

VornEngine::Camera* UVResizeHandle::CanvasCamera() const { return uvCanvas ? uvCanvas->WorldCamera() : nullptr; }

Vector3 UVResizeHandle::GetScreenPoint() { return Tapwell::mousePosition; }

Vector3 UVResizeHandle::GetMousePointConverted(Vector3 screenPoint) const {
  if (!parentRect || !uvRawImage || !CustomUvEditorOffset) return Vector3::zero;
  Vector2 local;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*uvRawImage, {screenPoint.x, screenPoint.y},
                                                           CanvasCamera(), local);
  const Vector3 o = CustomUvEditorOffset->LocalPosition();
  const Vector3 k = CustomUvEditorOffset->LocalScale();
  // Undoes the content transform, which puts a graph point at pan plus point times zoom. With a
  // pan of 20 and a zoom of 2, a local 120 is the graph coordinate 50.
  return {(local.x - o.x) / k.x, (local.y - o.y) / k.y, 0};
}

bool UVResizeHandle::IsMouseOverUIElement(const VornEngine::SceneObject* element, bool onlyFirst) const {
  const Vector3 pointer = GetScreenPoint();
  return UIPointerHit::IsOver(graphicRaycaster.Get(), eventSystem.Get(), {pointer.x, pointer.y}, element, onlyFirst);
}

bool UVResizeHandle::GetMouseButton() {
  return Tapwell::AllowOtherPresses && Tapwell::GetMouseButton(0) && Tapwell::touchCount < 2;
}

RectTransform* UVResizeHandle::GetTouchingHandle() const {
  if (!ROT) return nullptr;
  const VornEngine::UI::Canvas* canvas = VornEngine::UI::Canvas::FindFor(*ROT->SceneObject());
  // The rectangle's width is in canvas units and the distances below are in screen pixels, hence
  // the scale factor: a grip 30 wide on a canvas scaled by 2 is caught within 60 pixels. ROT's
  // width serves for all nine grips.
  const float r = ROT->Rect().width * (canvas ? canvas->ScaleFactor() : 1.0f);
  const Vector3 pointer = GetScreenPoint();
  for (const Rect* grip : std::array{&ROT, &TL, &TM, &TR, &ML, &MR, &BL, &BM, &BR}) {
    // A hidden grip (no selection, or the rotation grip during another drag) is not there to be grabbed.
    if (!*grip || !(*grip)->SceneObject()->ActiveInHierarchy()) continue;
    const Vector2 onScreen = RectTransformUtility::WorldToScreenPoint(CanvasCamera(), (*grip)->Position());
    // The first grip in reach wins, not the nearest, so the order of the list decides where the
    // circles of a small rectangle overlap.
    if ((onScreen - Vector2(pointer.x, pointer.y)).Magnitude() <= r) return grip->Get();
  }
  return nullptr;
}

bool UVResizeHandle::MousePointInsideControl() const {
  const Vector3 pointer = GetScreenPoint();
  return SelfRect && SelfRect->SceneObject()->ActiveInHierarchy() &&
         RectTransformUtility::RectangleContainsScreenPoint(*SelfRect, {pointer.x, pointer.y},
                                                                         CanvasCamera());
}

Vector2 UVResizeHandle::GetUvCenterPosition() const {
  CustomUVEditor* view = CustomUVEditor::Instance.Get();
  return view ? view->AbsoluteToUVPointGui(position + Vector2(width, height) / 2.0f) : Vector2();
}

Vector2 UVResizeHandle::GetUvScalePosition() const {
  CustomUVEditor* view = CustomUVEditor::Instance.Get();
  return view ? view->AbsoluteToUVSizeGui({width, height}) : Vector2();
}

// Leaves this handle's own fields alone and hands the view a change in UV units, unlike Change,
// whose values are in the handle frame.
bool UVResizeHandle::SetNewUvHandle(std::optional<Vector2> newPosition, std::optional<float> newRotation,
                                    std::optional<Vector2> newSize) {
  CustomUVEditor* view = CustomUVEditor::Instance.Get();
  if (!view) return true;
  const Vector2 oldCorner = view->AbsoluteToUVPointGui(position);
  const Vector2 oldSize = view->AbsoluteToUVSizeGui({width, height});
  const Vector2 size = newSize.value_or(oldSize);
  // Without a new position, half the growth is taken off the corner: a corner at 0.2 with size 0.4
  // growing to 0.6 moves to 0.1, and the centre stays at 0.4. When only the turn is given, size
  // equals oldSize and the corner does not move.
  const Vector2 corner = newPosition ? *newPosition - size / 2.0f : oldCorner - (size - oldSize) / 2.0f;
  view->SetNewUvBasedOnRealUnits(UVHandleSizeChange(oldCorner, oldSize, rotation, corner, size,
                                                    newRotation.value_or(rotation), corner + size / 2.0f));
  return true;
}

UVHandleSizeChange UVResizeHandle::Change() const {
  return UVHandleSizeChange(oldPosition, {oldWidth, oldHeight}, oldRotation, position, {width, height}, rotation,
                            {0, 0});
}

void UVResizeHandle::OnUpdate() {
  if (!GetMouseButton() || ModalShown) {
    // A press that grabbed nothing ends without an event, and so does a drag whose grip was
    // dropped through ClearSelectedHandle. The event goes out before the grip is cleared, so its
    // handlers still see InUse as true.
    if (clickStarted && selectedHandle) {
      OnUVHandleChanged(Change());
      UpdateSize(true);
    }
    selectedHandle = nullptr;
    clickStarted = false;
    return;
  }
  if (Tapwell::GetMouseButtonDown(0) && !clickStarted) {
    // Leaving here keeps selectedHandle empty, and the button-down test fails on the following
    // frames, so a press that began on another element cannot turn into a drag by sliding onto the
    // view.
    if (!uvRawImage || !IsMouseOverUIElement(uvRawImage->SceneObject(), true)) return;
    selectedHandle = GetTouchingHandle();
    // Grips are tried before the body because they overlap it; the other way round, the inner part
    // of each grip would start a move.
    if (!selectedHandle && MousePointInsideControl()) selectedHandle = SelfRect;
    oldMousePosition = MousePointConverted();
    oldRotation = 0;
    oldPosition = position;
    oldWidth = width;
    oldHeight = height;
    clickStarted = true;
    return;
  }
  if (!selectedHandle || !CustomUvEditorOffset) return;
  // Measured from the start of the drag rather than from the last frame, so rounding does not
  // build up. At a zoom of 2, a pointer movement of 40 canvas units is 20 in graph space and 40
  // again here. The x scale serves both axes, which relies on the zoom being uniform.
  const Vector3 travel = (MousePointConverted() - oldMousePosition) * CustomUvEditorOffset->LocalScale().x;
  ApplyGrip({travel.x, travel.y});
  OnUVHandleChanging(Change());
  // Runs after the event, so fields changed by a handler show in the same frame. The rotation grip
  // stays visible only while it is the one being dragged.
  UpdateSize(selectedHandle == ROT);
}

// Takes the whole travel d in canvas units and starts from the stored W, H and O on every call, so
// calling it again with the same d gives the same rectangle.
void UVResizeHandle::ApplyGrip(Vector2 d) {
  const float W = oldWidth, H = oldHeight;
  const Vector2 O = oldPosition;
  const auto scaleBy = [&](float e) {
    width = W * (1 + e);
    height = H * (1 + e);
  };
  if (selectedHandle == TM) {
    height = H + d.y;
  } else if (selectedHandle == BM) {
    height = H - d.y;
    // The corner rises by what the height loses, which holds the top side still: with H at 100 and
    // d.y at 30, the height is 70 and the corner is 30 higher.
    position = O + Vector2(0, d.y);
  } else if (selectedHandle == ML) {
    width = W - d.x;
    position = O + Vector2(d.x, 0);
  } else if (selectedHandle == MR) {
    width = W + d.x;
  } else if (selectedHandle == TL) {
    scaleBy(std::max(-d.x / W, d.y / H));
    // Keeps the lower-right corner fixed: from x 100 and width 200, a growth to 260 moves x to 40,
    // and the right side stays at 300.
    position = {O.x - (width - W), O.y};
  } else if (selectedHandle == TR) {
    // With W 200, H 100 and a travel of (20, 30), the ratios are 0.1 and 0.3; the larger gives 260
    // by 130, so the proportions hold.
    scaleBy(std::max(d.x / W, d.y / H));
    position = O;
  } else if (selectedHandle == BL) {
    scaleBy(std::max(-d.x / W, -d.y / H));
    position = O - (Vector2(width, height) - Vector2(W, H));
  } else if (selectedHandle == BR) {
    scaleBy(std::max(d.x / W, -d.y / H));
    position = {O.x, O.y - (height - H)};
  } else if (selectedHandle == ROT) {
    // The centre goes into graph space the way the pointer does, through the view image's space.
    const Vector3 p = MousePointConverted();
    const Vector3 world = SelfRect ? SelfRect->Position() : Vector3::zero;
    const Vector3 local = uvRawImage->InverseTransformPoint(world);
    const Vector3 o = CustomUvEditorOffset->LocalPosition();
    const Vector3 k = CustomUvEditorOffset->LocalScale();
    const Vector2 c((local.x - o.x) / k.x, (local.y - o.y) / k.y);
    // The grip sits above the top side, so a pointer straight above the centre (90 degrees from
    // atan2) must mean no turn. A pointer to the right gives -90. Results run from -270 to 90, and
    // the jump between those two ends, with the pointer on the left, is the same turn.
    rotation = std::atan2(p.y - c.y, p.x - c.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
  } else if (selectedHandle == SelfRect) {
    position = O + d;
  }
}

}  // namespace Arbelt::PlykitIntegration
