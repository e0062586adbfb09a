#include "core/ExposeToEditor.h"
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
  // The game window shows the level through its camera; it looks for game cameras among the editable objects, and
  // the play mode plays a copy of the camera with the copies of the characters.
  VornEngine::SceneObject* camera = VornEngine::Camera::Main()->SceneObject();
  camera->AddComponent<DaRevadi::GameViewCamera>();
  camera->AddComponent<QvCommon::ExposeToEditor>();
}

}  // namespace Arbelt::Pawnling
