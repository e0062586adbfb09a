#include "editor_shell/GameViewCamera.h"
#include "platform/graphics/Camera.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/game/PawnlingLevel.h"
#include "samples/game/SceneEditorState.h"

namespace Arbelt::Pawnling {

void BuildPawnlingInEditorScene() {
  Tavrin::Samples::EditorExampleOptions options;
  // The level brings its own camera and light.
  options.studio.CreateCamera = false;
  options.studio.CreateLight = false;
  options.studio.OpenDefaultProject = false;
  Tavrin::Samples::BuildEditorExampleScene(options);
  VornEngine::SceneObject::Create("Editor State")->AddComponent<SceneEditorState>();
  BuildPawnlingScene();
  // The game window shows the level through its camera.
  VornEngine::Camera::Main()->SceneObject()->AddComponent<DaRevadi::GameViewCamera>();
}

}  // namespace Arbelt::Pawnling
