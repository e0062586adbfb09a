#include "samples/editor_examples/PhoneEditorScene.h"

#include "editor_shell/GameObjectsAsset.h"
#include "phone_layout/PhoneLayoutTemplates.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "samples/editor_examples/EditorEventScenes.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/editor_examples/SetKnownGameObjectsExample.h"

namespace Tavrin::Samples {

void BuildPhoneEditorScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  VornEngine::SceneObject& examples = BuildEditorExampleScene(options);
  // The shell knows no objects of its own: without these the phone's Create would list nothing to place.
  auto* known = VornEngine::DataAsset::Create<Arbelt::DaRevadi::GameObjectsAsset>();
  known->Register(
      [](VornEngine::Transform* parent) {
        VornEngine::SceneObject* cube = CreateCube("Cube");
        if (parent) cube->Transform()->SetParent(parent, false);
        return cube;
      },
      "Shapes/Cube");
  examples.AddComponent<SetKnownGameObjectsExample>()->m_knownGameObjects = known;
  // Beside the editor, as a loaded editor scene holds them; they start with it.
  Arbelt::DaRevadi::PhoneLayoutTemplates::CreatePhoneExtensions()->SetActive(true);
}

}  // namespace Tavrin::Samples
