#include "samples/editor_examples/SelectionExampleScenes.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "samples/editor_examples/CustomInspectorSelectionExample.h"
#include "samples/editor_examples/EditorEventScenes.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/OverrideSelectionBehaviourExample.h"
#include "samples/editor_examples/SelectDisplayFieldsExample.h"

namespace Tavrin::Samples {

void BuildSelectionScene() {
  BuildEditorExampleScene({}).AddComponent<OverrideSelectionBehaviourExample>();
  VornEngine::SceneObject* parent = CreateCube("Parent");
  VornEngine::SceneObject* child = CreateCube("Child");
  child->Transform()->SetParent(parent->Transform(), false);
  child->Transform()->SetLocalPosition({1.5f, 0.0f, 0.0f});
  // Selected, it shows the inspector rows that follow its group.
  VornEngine::SceneObject* fields = CreateCube("Fields");
  fields->Transform()->SetPosition({-2.0f, 0.0f, 0.0f});
  fields->AddComponent<SelectDisplayFieldsBehaviour>();
}

void BuildInspectorScene() { BuildEditorExampleScene({}).AddComponent<CustomInspectorSelectionExample>(); }

}  // namespace Tavrin::Samples
