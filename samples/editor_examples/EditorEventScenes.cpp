/*
 * Puts three example scenes on the shared editor base, each over the project service that
 * CreateSampleProjectService returns. The base is built first, since it returns the root that
 * takes the sample components and creates the editor whose window manager the mouse-over scene
 * then looks up. The cubes come after it and, unlike the base's own roots, carry no QvSLIgnore, so
 * they count as part of the scene.
 */
#include "samples/editor_examples/EditorEventScenes.h"

#include <string>

#include "core/ExposeToEditor.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/BoxCollider.h"
#include "samples/editor_examples/BeforeSaveSceneExample.h"
#include "samples/editor_examples/ConsoleFilteringExample.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/HandleDragEventExample.h"
#include "samples/editor_examples/ImportDefaultAssetsExample.h"
#include "samples/editor_examples/PreventFolderRemovalExample.h"
#include "samples/editor_examples/RaiseMouseOverExample.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "scene_view/base/GraphicsUtility.h"

namespace Tavrin::Samples {

using VornEngine::SceneObject;

namespace {

EditorExampleOptions OverSampleStore() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  return options;
}

}  // namespace

SceneObject* CreateCube(const std::string& name) {
  SceneObject* cube = SceneObject::Create(name);
  // The mesh's edge of 1 and the collider's size of one go together: changed apart, the pointer
  // would no longer hit what is drawn.
  cube->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(Arbelt::QvCommon::GraphicsUtility::CreateCube(
      VornEngine::Color::white, VornEngine::Vector3::zero, 1.0f));
  cube->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(
      VornEngine::Material::Create(VornEngine::Shader::Find("Standard")));
  cube->AddComponent<VornEngine::BoxCollider>()->SetSize(VornEngine::Vector3::one);
  // The studio's Create Prefab command in FolderAndAssetExamples.cpp passes this component of the
  // selected object to the facade.
  cube->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  return cube;
}

void BuildEditorEventsScene() {
  SceneObject& examples = BuildEditorExampleScene(OverSampleStore());
  examples.AddComponent<BeforeSaveSceneExample>();
  examples.AddComponent<ConsoleFilteringExample>();
  examples.AddComponent<PreventFolderRemovalExample>();
  examples.AddComponent<ImportDefaultAssetsExample>();
}

void BuildRaiseMouseOverScene() {
  BuildEditorExampleScene(OverSampleStore());
  CreateCube("Cube");
  // On the Scene window's template, so every Scene window forwards the pointer to what it shows.
  auto* windows = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  // Needed for the lookup's second argument; nothing here reads it afterwards.
  bool isDialog = false;
  const auto descriptor = windows->GetWindowDescriptor(Arbelt::DaRevadi::BuiltInWindowNames::Scene, isDialog);
  // Without a descriptor or a content template the scene is still built, just without the
  // mouse-over component.
  if (descriptor && descriptor->ContentPrefab) descriptor->ContentPrefab->AddComponent<RaiseMouseOverExample>();
}

void BuildHandleDragScene() {
  BuildEditorExampleScene(OverSampleStore()).AddComponent<HandleDragEventExample>();
  CreateCube("Cube");
}

}  // namespace Tavrin::Samples
