/*
 * Puts together one example scene per function: each builds the editor base, then adds the example
 * components and the objects or canvas they work on. Components are added either to the object the
 * base returns or, for the scene parameter and view overrides, inside the beforeEditor callback.
 * Scene data is assigned straight after a component is added, because the components read it in
 * their later callbacks. The scenes share nothing with each other but the small cube helpers.
 */
#include "samples/editor_examples/SelectionExampleScenes.h"

#include "editor_shell/WindowManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "samples/editor_examples/CallbackProjectRegistration.h"
#include "samples/editor_examples/CreatePreviewExample.h"
#include "samples/editor_examples/CustomInspectorSelectionExample.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "samples/editor_examples/EditorEventScenes.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/OverrideSelectionBehaviourExample.h"
#include "samples/editor_examples/SelectDisplayFieldsExample.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/editor_examples/SceneParametersOverrideExample.h"
#include "samples/editor_examples/SetKnownGameObjectsExample.h"
#include "samples/editor_examples/ShowPreviewsExample.h"
#include "samples/editor_examples/SceneViewReplacementExample.h"
#include "samples/editor_examples/ViewOverrideExamples.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/engine/DataAsset.h"
#include "view_models/SceneWindowTemplates.h"

namespace Tavrin::Samples {

namespace {

// Selected, it shows the inspector rows that follow its group.
VornEngine::SceneObject* CreateFieldsCube() {
  VornEngine::SceneObject* cube = CreateCube("Fields");
  cube->AddComponent<SelectDisplayFieldsBehaviour>();
  return cube;
}

// Returns the object it was given, so the factories below can create, parent and return in one
// expression. A null parent leaves the object where it was created.
VornEngine::SceneObject* Under(VornEngine::Transform* parent, VornEngine::SceneObject* object) {
  if (parent) object->Transform()->SetParent(parent, false);
  return object;
}

}  // namespace

void BuildSelectionScene() {
  VornEngine::SceneObject& examples = BuildEditorExampleScene({});
  examples.AddComponent<OverrideSelectionBehaviourExample>();
  // The create menus offer these two instead of the editor's own objects.
  auto* known = VornEngine::DataAsset::Create<Arbelt::DaRevadi::GameObjectsAsset>();
  // What is registered is a function rather than an object: each call makes a new cube under the
  // parent it receives.
  known->Register([](VornEngine::Transform* parent) { return Under(parent, CreateCube("Cube")); }, "Examples/Cube");
  known->Register([](VornEngine::Transform* parent) { return Under(parent, CreateFieldsCube()); }, "Examples/Fields");
  // SetKnownGameObjectsExample passes this reference on in OnEditorExist, so it has to be set
  // before that callback runs; otherwise an empty reference would be handed over.
  examples.AddComponent<SetKnownGameObjectsExample>()->m_knownGameObjects = known;
  VornEngine::SceneObject* parent = CreateCube("Parent");
  VornEngine::SceneObject* child = CreateCube("Child");
  child->Transform()->SetParent(parent->Transform(), false);
  // Set after parenting, so the 1.5 is measured from "Parent" and not from the scene's origin.
  child->Transform()->SetLocalPosition({1.5f, 0.0f, 0.0f});
  CreateFieldsCube()->Transform()->SetPosition({-2.0f, 0.0f, 0.0f});
}

void BuildInspectorScene() { BuildEditorExampleScene({}).AddComponent<CustomInspectorSelectionExample>(); }

void BuildPreviewsScene() {
  VornEngine::SceneObject& examples = BuildEditorExampleScene({});
  auto* canvas = VornEngine::UI::UIFactory::CreateCanvas("Previews");
  VornEngine::UI::Image* image =
      VornEngine::UI::UIFactory::CreateImage(canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>());
  auto* rect = image->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  // Over the lower right corner, where the project window's list leaves room, above the status bar.
  rect->SetAnchorMin({1.0f, 0.0f});
  // Both anchors and the pivot sit at the lower right corner, so the position places the picture's
  // own lower right corner: 16 in from the right edge and 40 up. The 128 by 128 size then extends
  // to the left and upwards.
  rect->SetAnchorMax({1.0f, 0.0f});
  rect->SetPivot({1.0f, 0.0f});
  rect->SetAnchoredPosition({-16.0f, 40.0f});
  rect->SetSizeDelta({128.0f, 128.0f});
  // The component gets both ends of its work here: the image that shows the picture and the cube
  // that is pictured.
  auto* preview = examples.AddComponent<CreatePreviewExample>();
  preview->m_image = image;
  preview->m_object = CreateCube("Previewed");
}

void BuildStoredPreviewsScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  // The options are moved because nothing below reads them again.
  VornEngine::SceneObject& examples = BuildEditorExampleScene(std::move(options));
  examples.AddComponent<CallbackProjectRegistration>()->Register();
  auto* canvas = VornEngine::UI::UIFactory::CreateCanvas("StoredPreviews");
  VornEngine::UI::Image* background =
      VornEngine::UI::UIFactory::CreateImage(canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>());
  // Black at a quarter opacity, so the strip is visible before it holds a thumbnail and the
  // windows behind it show through.
  background->SetColor({0.0f, 0.0f, 0.0f, 0.25f});
  VornEngine::SceneObject* panel = background->SceneObject();
  auto* rect = panel->GetComponent<VornEngine::UI::RectTransform>();
  // A row of thumbnails along the lower right corner, above the status bar, growing to the left.
  rect->SetAnchorMin({1.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 0.0f});
  rect->SetPivot({1.0f, 0.0f});
  rect->SetAnchoredPosition({-16.0f, 40.0f});
  rect->SetSizeDelta({400.0f, 72.0f});
  auto* grid = panel->AddComponent<VornEngine::UI::GridLayoutGroup>();
  // Five cells of 64 with four gaps of 8 take 352 of the panel's 400 width; a sixth would need
  // 424. The height of 72 has room for one row of cells, so a change to the cell size or spacing
  // calls for a new look at the panel size.
  grid->SetCellSize({64.0f, 64.0f});
  grid->SetSpacing({8.0f, 8.0f});
  grid->SetChildAlignment(VornEngine::UI::TextAnchor::LowerRight);
  grid->SetStartCorner(VornEngine::UI::GridLayoutGroup::Corner::LowerRight);
  // Off every canvas, so the template itself is never drawn.
  VornEngine::UI::Image* templateImage = VornEngine::UI::UIFactory::CreateImage(nullptr);
  templateImage->SceneObject()->SetName("PreviewUI");
  auto* previews = examples.AddComponent<ShowPreviewsExample>();
  // OnCreate fills just the fields that are empty, so these assignments hold whether it has run by
  // now or not. They must be in place before OnFirstFrame starts the routine that reads them.
  previews->m_panel = panel->Transform();
  previews->m_previewUIPrefab = templateImage;
}

void BuildSceneParametersScene() {
  EditorExampleOptions options;
  // Added through the callback instead of on the returned object, since this component belongs in
  // the scene ahead of the editor.
  options.beforeEditor = [](VornEngine::SceneObject& examples) {
    examples.AddComponent<SceneParametersOverrideExample>();
  };
  BuildEditorExampleScene(options);
  CreateCube("Cube");
}

void BuildViewOverridesScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  options.beforeEditor = [](VornEngine::SceneObject& examples) {
    examples.AddComponent<RegisterHierarchyViewOverrideExample>();
    examples.AddComponent<RegisterProjectViewOverrideExample>();
    examples.AddComponent<ReplaceSceneViewAndViewModelExample>();
  };
  // The base has to be built first: the window manager found below is dereferenced directly, so
  // one must exist by then.
  BuildEditorExampleScene(options);
  // The replacement swaps the Scene window's view and view model, which the shell's own window does not carry.
  Arbelt::DaRevadi::SceneWindowTemplates::OverrideSceneWindow(*VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>());
  CreateCube("Cube");
}

}  // namespace Tavrin::Samples
