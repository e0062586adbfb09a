/*
 * Builds a scrolling page and its rows from the UI factory's parts. The page's content is stacked
 * by a layout group that sets widths but leaves heights alone, so a row's own size delta decides
 * how tall it is. A size fitter then makes the content as tall as the stack asks for, which is
 * what gives the scroll view something to scroll.
 */
#include "ui_controls/PageColumn.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::UIControls {

using VornEngine::UI::RectTransform;

VornEngine::UI::ScrollRect* PageColumn::Create(RectTransform& parent, const char* name) {
  VornEngine::UI::ScrollRect* scroll = VornEngine::UI::UIFactory::CreateScrollView(&parent);
  scroll->SceneObject()->SetName(name);
  RectTransformExtensions::Stretch(*static_cast<RectTransform*>(scroll->Transform()));
  scroll->SetHorizontal(false);
  VornEngine::SceneObject& content = *scroll->Content()->SceneObject();
  Stack(content);
  content.AddComponent<VornEngine::UI::ContentSizeFitter>()->SetVerticalFit(
      VornEngine::UI::ContentSizeFitter::FitMode::PreferredSize);
  return scroll;
}

void PageColumn::Stack(VornEngine::SceneObject& column) {
  auto* layout = column.AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  layout->SetChildControlWidth(true);
  layout->SetChildForceExpandWidth(true);
  // Heights stay the rows' own, so a row needs its height in its size delta before it takes up
  // room.
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);
}

void PageColumn::FitToRows(VornEngine::SceneObject& column) {
  VornEngine::Transform* rows = column.Transform();
  float height = 0;
  // Two rows of RowHeight sum to 72. A size delta equals a height as long as the row's anchors do
  // not stretch vertically.
  for (int i = 0; i < rows->ChildCount(); ++i) height += static_cast<RectTransform*>(rows->GetChild(i))->SizeDelta().y;
  auto* rect = static_cast<RectTransform*>(rows);
  rect->SetSizeDelta({rect->SizeDelta().x, height});
}

VornEngine::SceneObject* PageColumn::Row(VornEngine::Transform& parent, const char* name, float height) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  rect->SetSizeDelta({0, height});
  return object;
}

VornEngine::UI::Button* PageColumn::Button(VornEngine::Transform& parent, const char* name, const char* caption) {
  auto* button = VornEngine::UI::UIFactory::CreateButton(static_cast<RectTransform*>(&parent), caption);
  button->SceneObject()->SetName(name);
  static_cast<RectTransform*>(button->Transform())->SetSizeDelta({0, RowHeight});
  return button;
}

// From 0 to 0.5 covers the left half: with zero offsets the edges lie on the anchors and follow
// the parent's size.
void PageColumn::Span(VornEngine::Component& part, float left, float right) {
  auto* rect = static_cast<RectTransform*>(part.Transform());
  rect->SetAnchorMin({left, 0});
  rect->SetAnchorMax({right, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

}  // namespace Arbelt::UIControls
