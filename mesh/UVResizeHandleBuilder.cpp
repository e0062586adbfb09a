/*
 * Creates the handle's object tree under the view image and stores each piece in the component's
 * fields. Piece makes a bare rectangle, Drawn adds a coloured image to it, and Build calls both
 * while the root is inactive, switching it on last. The lines and grips hang on SelfRect by
 * fractional anchors, so they follow when it is resized or turned.
 */
#include "mesh/UVResizeHandleBuilder.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Color;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

namespace {

constexpr float kGripSize = 30;
constexpr float kStemLength = 50;
const Color kHandleColor{1, 1, 1, 0.9f};

// A child rectangle anchored at `anchor` of its parent, centred there plus `offset`.
RectTransform* Piece(RectTransform& parent, const char* name, Vector2 anchor, Vector2 size, Vector2 offset = {}) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  rect->SetAnchorMin(anchor);
  // Both anchors are the same point, so the piece does not stretch with its parent and its size
  // delta is its full size.
  rect->SetAnchorMax(anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  return rect;
}

RectTransform* Drawn(RectTransform& parent, const char* name, Vector2 anchor, Vector2 size, Vector2 offset = {}) {
  RectTransform* rect = Piece(parent, name, anchor, size, offset);
  auto* image = rect->SceneObject()->AddComponent<VornEngine::UI::Image>();
  image->SetColor(kHandleColor);
  // UVResizeHandle accepts a press only when the view image is the first element hit; a grip that
  // took the hit would block its own drag.
  image->SetRaycastTarget(false);
  return rect;
}

}  // namespace

UVResizeHandle* UVResizeHandleBuilder::Build(RectTransform& uvRawImage, VornEngine::UI::Canvas& uvCanvas,
                                             VornEngine::Transform& content) {
  RectTransform* root = Piece(uvRawImage, "UVResizeHandle", {0, 0}, {0, 0});
  // Inactive until every field is set, since OnFirstFrame lays the handle out through UpdateSize,
  // which silently passes over pieces that are still null.
  root->SceneObject()->SetActive(false);
  auto* handle = root->SceneObject()->AddComponent<UVResizeHandle>();
  RectTransform* self = Piece(*root, "SelfRect", {0, 0}, {handle->width, handle->height});
  handle->SelfRect = self;
  // The four outline lines start with no size; UpdateSize gives them their length and thickness.
  handle->TopLine = Drawn(*self, "TopLine", {0.5f, 1}, {});
  handle->BottomLine = Drawn(*self, "BottomLine", {0.5f, 0}, {});
  handle->LeftLine = Drawn(*self, "LeftLine", {0, 0.5f}, {});
  handle->RightLine = Drawn(*self, "RightLine", {1, 0.5f}, {});
  // Shifted up by half its length, the stem runs from the top side to 50 above it, where the
  // centre of ROT lies.
  handle->RotLine = Drawn(*self, "RotLine", {0.5f, 1}, {3, kStemLength}, {0, kStemLength / 2});
  const Vector2 grip(kGripSize, kGripSize);
  handle->ROT = Drawn(*self, "ROT", {0.5f, 1}, grip, {0, kStemLength});
  handle->TL = Drawn(*self, "TL", {0, 1}, grip);
  handle->TM = Drawn(*self, "TM", {0.5f, 1}, grip);
  handle->TR = Drawn(*self, "TR", {1, 1}, grip);
  handle->ML = Drawn(*self, "ML", {0, 0.5f}, grip);
  handle->MR = Drawn(*self, "MR", {1, 0.5f}, grip);
  handle->BL = Drawn(*self, "BL", {0, 0}, grip);
  handle->BM = Drawn(*self, "BM", {0.5f, 0}, grip);
  handle->BR = Drawn(*self, "BR", {1, 0}, grip);
  handle->uvRawImage = &uvRawImage;
  handle->uvCanvas = &uvCanvas;
  handle->CustomUvEditorOffset = &content;
  root->SceneObject()->SetActive(true);
  return handle;
}

}  // namespace Arbelt::PlykitIntegration
