/*
 * Registers one shared selection in the container of each extended window and changes its active
 * object from the keyboard, so those windows follow the same object.
 */
#include "samples/editor_examples/CustomInspectorSelectionExample.h"

#include <string>

#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "samples/ui_controls/SamplePrimitives.h"

namespace Tavrin::Samples {

void CustomInspectorSelectionExample::Extend(Arbelt::QvCommon::RuntimeWindow& window) {
  window.IOCContainer().Register<Arbelt::QvCommon::IRuntimeSelection>(
      std::shared_ptr<Arbelt::QvCommon::IRuntimeSelection>(m_selection));
}

void CustomInspectorSelectionExample::Cleanup(Arbelt::QvCommon::RuntimeWindow& window) {
  // The instance goes along with the type to say which registration to withdraw, cast to the
  // interface it was registered under.
  window.IOCContainer().Unregister<Arbelt::QvCommon::IRuntimeSelection>(
      static_cast<const Arbelt::QvCommon::IRuntimeSelection*>(m_selection.get()));
}

void CustomInspectorSelectionExample::OnUpdate() {
  using Arbelt::QvCommon::Tapwell;
  if (Tapwell::GetKeyDown(VornEngine::KeyCode::Space)) {
    VornEngine::SceneObject* sphere = CreatePrimitive(PrimitiveShape::Sphere);
    // Escape does not reset the counter, so numbers are not reused.
    sphere->SetName("TestGo " + std::to_string(m_index++));
    m_selection->SetActiveGameObject(sphere);
  } else if (Tapwell::GetKeyDown(VornEngine::KeyCode::Escape)) {
    m_selection->SetActiveGameObject(nullptr);
  }
}

}  // namespace Tavrin::Samples
