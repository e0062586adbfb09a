#include "samples/editor_examples/ToolExampleScenes.h"

#include "core/KnownAssemblies.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/editor_examples/TerrainEditorExampleMenu.h"
#include "samples/editor_examples/ToolExampleLayouts.h"
#include "terrain/TerrainEditorTemplates.h"

namespace Tavrin::Samples {

namespace {

constexpr const char* kModule = "Samples.ToolExamples";

// The base over the sample store with the tool's layout and menu on "Examples" before the editor exists, so the
// layout is the one the editor builds first.
template <class Layout, class Menu>
VornEngine::SceneObject& BuildToolExampleScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  options.beforeEditor = [](VornEngine::SceneObject& examples) {
    examples.AddComponent<Layout>();
    examples.AddComponent<Menu>();
  };
  return BuildEditorExampleScene(options);
}

}  // namespace

void RegisterToolExamples() {
  // The menus are built from the declarations of the modules the editor knows.
  Arbelt::QvCommon::KnownAssemblies::Add(kModule);
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kModule);
  // The Scene window's template is optional, so it is no registered reference the scene check would ask for.
  module.Component<ToolExampleLayout, Arbelt::DaRevadi::LayoutExtension>("Tavrin.Samples", "ToolExampleLayout");
  module.Component<AnimationEditorExampleLayout, ToolExampleLayout>("Arbelt.DaRevadi.Examples.Scene90",
                                                                    "AnimationEditorExampleLayout");
  module.Component<TerrainEditorExampleLayout, ToolExampleLayout>("Arbelt.DaRevadi.Examples.Scene80",
                                                                  "TerrainEditorExampleLayout");
  module.Component<PlykitExampleLayout, ToolExampleLayout>("Arbelt.DaRevadi.Examples.Scene70", "PlykitExampleLayout");
  module.Component<TerrainEditorExampleMenu, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Examples.Scene80",
                                                                         "TerrainEditorExampleMenu")
      .Attribute(ExampleMenuDefinition())
      .Method("CreateTerrain", &TerrainEditorExampleMenu::CreateTerrain, ExampleMenuCommand("Example/Create Terrain"))
      .Method("ImportTexture", &TerrainEditorExampleMenu::ImportTexture, ExampleMenuCommand("Example/Import Texture"));
}

void BuildTerrainEditorExampleScene() {
  BuildToolExampleScene<TerrainEditorExampleLayout, TerrainEditorExampleMenu>();
  Arbelt::QvTerrain::TerrainEditorTemplates::CreateExtension();
}

}  // namespace Tavrin::Samples
