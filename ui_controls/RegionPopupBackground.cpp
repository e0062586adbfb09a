/*
 * Gives the object the components of a transparent, parent-filling background, reusing those
 * already there. While the header's enter and exit handlers hold the pointer flag on, a mouse
 * button going down raises Close.
 */
#include "ui_controls/RegionPopupBackground.h"

#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::UIControls {

void RegionPopupBackground::OnCreate() {
  VornEngine::SceneObject* object = SceneObject();
  auto* rect = object->GetComponent<VornEngine::UI::RectTransform>();
  if (!rect) rect = object->AddComponent<VornEngine::UI::RectTransform>();
  auto* element = object->GetComponent<VornEngine::UI::LayoutElement>();
  if (!element) element = object->AddComponent<VornEngine::UI::LayoutElement>();
  // Otherwise a layout group on the parent would give the background a slot of its own and
  // override the stretched rectangle.
  element->SetIgnoreLayout(true);
  auto* image = object->GetComponent<VornEngine::UI::Image>();
  if (!image) image = object->AddComponent<VornEngine::UI::Image>();
  image->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  RectTransformExtensions::Stretch(*rect);
}

void RegionPopupBackground::OnUpdate() {
  if (!m_isPointerOver) return;
  for (int button = 0; button < 3; ++button) {
    if (QvCommon::Tapwell::GetMouseButtonDown(button)) {
      Close.Raise(this);
      // One raise per update: with buttons 0 and 1 going down together, only button 0 is reported.
      return;
    }
  }
}

}  // namespace Arbelt::UIControls
