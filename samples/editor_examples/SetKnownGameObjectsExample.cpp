/*
 * Hands the component's asset to the settings service after the base class has handled
 * OnEditorExist; without that service nothing is handed over.
 */
#include "samples/editor_examples/SetKnownGameObjectsExample.h"

#include "core/IOC.h"
#include "editor_shell/ISettingsComponent.h"

namespace Tavrin::Samples {

void SetKnownGameObjectsExample::OnEditorExist() {
  EditorExtension::OnEditorExist();
  if (auto* settings = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::ISettingsComponent>())
    settings->SetKnownGameObjects(m_knownGameObjects.Get());
}

}  // namespace Tavrin::Samples
