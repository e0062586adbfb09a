#include "samples/editor_examples/PhoneEditorScene.h"

#include "phone_layout/PhoneLayoutTemplates.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/SampleProjectService.h"

namespace Tavrin::Samples {

void BuildPhoneEditorScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  BuildEditorExampleScene(options);
  // Beside the editor, as a loaded editor scene holds them; they start with it.
  Arbelt::DaRevadi::PhoneLayoutTemplates::CreatePhoneExtensions()->SetActive(true);
}

}  // namespace Tavrin::Samples
