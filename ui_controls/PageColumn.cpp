#include "ui_controls/PageColumn.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::UIControls {

VornEngine::UI::ScrollRect* PageColumn::Create(VornEngine::UI::RectTransform& parent, const char* name) {
  VornEngine::UI::ScrollRect* scroll = VornEngine::UI::UIFactory::CreateScrollView(&parent);
  scroll->SceneObject()->SetName(name);
  RectTransformExtensions::Stretch(*static_cast<VornEngine::UI::RectTransform*>(scroll->Transform()));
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
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);
}

}  // namespace Arbelt::UIControls
