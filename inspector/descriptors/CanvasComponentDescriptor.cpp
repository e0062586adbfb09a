/*
 * Offers the world camera row of a canvas, or no rows at all, depending on the render modes of the
 * edited canvases.
 */
#include "inspector/descriptors/CanvasComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> CanvasComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                         const Reflection::Value&) {
  using VornEngine::UI::Canvas;
  // One canvas in camera mode is enough to hide the row for the whole selection; components that
  // yield no canvas are passed over.
  for (const Reflection::Value& component : editor->Components()) {
    const Canvas* canvas = component.ReferenceAs<Canvas>();
    if (canvas && canvas->GetRenderMode() == VornEngine::UI::RenderMode::ScreenSpaceCamera) return {};
  }
  const DescriptorRows rows(editor);
  return {rows.Plain("Canvas_Camera", "Camera", rows.Of<Canvas>("worldCamera"))};
}

}  // namespace Arbelt::DaRevadi
