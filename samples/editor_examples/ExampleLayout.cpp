/*
 * Calls the scene's layout builder when one is set, otherwise the base class's.
 */
#include "samples/editor_examples/ExampleLayout.h"

namespace Tavrin::Samples {

ExampleLayout::Layout ExampleLayout::GetLayoutInfo(Arbelt::QvCommon::IWindowManager& wm) {
  return Build ? Build(&wm) : LayoutExtension::GetLayoutInfo(wm);
}

}  // namespace Tavrin::Samples
