/*
 * Declares the tool examples' layouts, menus and layer component to the type registry and builds
 * their scenes. One template serves the four builders: it takes a layout type, a menu type and an
 * optional hook, and passes them to the shared editor scene builder as a callback that fills the
 * examples object. The modelling scenes use the hook to bring in their tool, while the terrain
 * scene adds its extension after the builder has returned. The menus depend on the registration,
 * since they are built from what it declares.
 */
#include "samples/editor_examples/ToolExampleScenes.h"

#include <functional>
#include <utility>

#include "core/KnownAssemblies.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/editor_examples/AnimationEditorExampleMenu.h"
#include "samples/editor_examples/PlykitExampleMenu.h"
#include "samples/editor_examples/PlykitSceneLayerInitExample.h"
#include "samples/editor_examples/TerrainEditorExampleMenu.h"
#include "modelling_tool/PlykitInit.h"
#include "modelling_tool/ui/PlykitViewBuilder.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "samples/editor_examples/ToolExampleLayouts.h"
#include "terrain/TerrainEditorTemplates.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Tavrin::Samples {

namespace {

// Used both for the list of known modules and for the registry; the two uses have to name the same
// module, or the editor would not look at these declarations for its menus.
constexpr const char* kModule = "Samples.ToolExamples";

// The base over the sample store with the tool's layout and menu on "Examples" before the editor exists, so the
// layout is the one the editor builds first.
template <class Layout, class Menu>
VornEngine::SceneObject& BuildToolExampleScene(std::function<void(VornEngine::SceneObject&)> beforeEditor = {}) {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  // The closure owns the hook, so the callback does not depend on the lifetime of this function's
  // parameter.
  options.beforeEditor = [beforeEditor = std::move(beforeEditor)](VornEngine::SceneObject& examples) {
    // Runs ahead of the layout and menu, so whatever the hook adds is already on the object when
    // they arrive. The default argument is an empty std::function, which tests false here; calling
    // it would throw std::bad_function_call.
    if (beforeEditor) beforeEditor(examples);
    examples.AddComponent<Layout>();
    examples.AddComponent<Menu>();
  };
  return BuildEditorExampleScene(options);
}

// The modelling tool's extension with the modelling window's content, so the layout finds the "Plykit" window.
void AddModellingTool(VornEngine::SceneObject& examples) {
  VornEngine::SceneObject* content = VornEngine::SceneObject::CreateTemplate("PlykitWindow");
  // The content gets its RectTransform within the call because the builder takes that as the place
  // to build into.
  Arbelt::DeDudaziv::PlykitView* view =
      Arbelt::DeDudaziv::PlykitViewBuilder::Build(content->AddComponent<VornEngine::UI::RectTransform>());
  // Built at its own size; in a window it takes the window's.
  Arbelt::UIControls::RectTransformExtensions::Stretch(*view->GetComponent<VornEngine::UI::RectTransform>());
  // The window is assigned as soon as the component is added. As this runs inside the hook, both
  // are in place before the layout component that asks for the window by name.
  examples.AddComponent<Arbelt::DeDudaziv::PlykitInit>()->m_plykitWindow = content;
}

}  // namespace

// The registered namespaces differ from the C++ one and from each other, although all the types
// share one module: the terrain layout and its menu go under Scene80, for example, and the
// modelling pair under Scene70.
void RegisterToolExamples() {
  // The menus are built from the declarations of the modules the editor knows.
  Arbelt::QvCommon::KnownAssemblies::Add(kModule);
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kModule);
  // The Scene window's template is optional, so it is no registered reference the scene check would ask for.
  module.Component<ToolExampleLayout, Arbelt::DaRevadi::LayoutExtension>("Tavrin.Samples", "ToolExampleLayout");
  // Names ToolExampleLayout as its base, which the previous declaration has already registered.
  module.Component<AnimationEditorExampleLayout, ToolExampleLayout>("Arbelt.DaRevadi.Examples.Scene90",
                                                                    "AnimationEditorExampleLayout");
  module.Component<TerrainEditorExampleLayout, ToolExampleLayout>("Arbelt.DaRevadi.Examples.Scene80",
                                                                  "TerrainEditorExampleLayout");
  module.Component<PlykitExampleLayout, ToolExampleLayout>("Arbelt.DaRevadi.Examples.Scene70", "PlykitExampleLayout");
  // In a command path the part before the slash is the menu and the rest is the item:
  // "Example/Create Terrain" puts Create Terrain into the Example menu.
  module.Component<TerrainEditorExampleMenu, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Examples.Scene80",
                                                                         "TerrainEditorExampleMenu")
      .Attribute(ExampleMenuDefinition())
      .Method("CreateTerrain", &TerrainEditorExampleMenu::CreateTerrain, ExampleMenuCommand("Example/Create Terrain"))
      .Method("ImportTexture", &TerrainEditorExampleMenu::ImportTexture, ExampleMenuCommand("Example/Import Texture"));
  module.Component<AnimationEditorExampleMenu, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Examples.Scene90",
                                                                           "AnimationEditorExampleMenu")
      .Attribute(ExampleMenuDefinition())
      .Method("CreateRuntimeAnimation", &AnimationEditorExampleMenu::CreateRuntimeAnimation,
              ExampleMenuCommand("Example/Create Runtime Animation"));
  // The field has a different name in the registry than in C++: "m_plykitTools" there is m_layer
  // here. The string is independent of the member, so renaming one does not rename the other.
  module.Component<PlykitSceneLayerInitExample, Arbelt::DaRevadi::CreateSceneLayer>(
              "Arbelt.DaRevadi.Examples.Scene71", "PlykitSceneLayerInitExample")
      .Field("m_plykitTools", &PlykitSceneLayerInitExample::m_layer);
  using Plykit = PlykitExampleMenu;
  module.Component<Plykit, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Examples.Scene70", "PlykitExampleMenu")
      .Attribute(ExampleMenuDefinition())
      .Method("CreateAndPlykitizeObject", &Plykit::CreateAndPlykitizeObject,
              ExampleMenuCommand("Example/Create And Plykitize Object"))
      .Method("SelectFace", &Plykit::SelectFace, ExampleMenuCommand("Example/Select Face"))
      .Method("SelectEdge", &Plykit::SelectEdge, ExampleMenuCommand("Example/Select Edge"))
      .Method("SelectVertex", &Plykit::SelectVertex, ExampleMenuCommand("Example/Select Vertex"))
      .Method("ExtrudeFace", &Plykit::ExtrudeFace, ExampleMenuCommand("Example/Extrude Face"))
      .Method("MoveFace", &Plykit::MoveFace, ExampleMenuCommand("Example/Move Face"))
      .Method("RotateFace", &Plykit::RotateFace, ExampleMenuCommand("Example/Rotate Face"))
      .Method("ScaleFace", &Plykit::ScaleFace, ExampleMenuCommand("Example/Scale Face"))
      .Method("ApplyMaterial", &Plykit::ApplyMaterial, ExampleMenuCommand("Example/Apply Material"));
}

void BuildAnimationEditorExampleScene() {
  BuildToolExampleScene<AnimationEditorExampleLayout, AnimationEditorExampleMenu>();
}

void BuildPlykitExampleScene() { BuildToolExampleScene<PlykitExampleLayout, PlykitExampleMenu>(&AddModellingTool); }

void BuildPlykitSceneLayerExampleScene() {
  // The template accepts a single hook and this scene needs two steps, so the lambda joins them:
  // the same modelling setup as in the plain example, then the layer component with its toolbar
  // layer.
  BuildToolExampleScene<PlykitExampleLayout, PlykitExampleMenu>([](VornEngine::SceneObject& examples) {
    AddModellingTool(examples);
    examples.AddComponent<PlykitSceneLayerInitExample>()->m_layer = CreatePlykitToolsLayer();
  });
}

void BuildTerrainEditorExampleScene() {
  BuildToolExampleScene<TerrainEditorExampleLayout, TerrainEditorExampleMenu>();
  // Comes after the whole scene is built, unlike the modelling tool, whose extension is added
  // through the hook before the editor exists.
  Arbelt::QvTerrain::TerrainEditorTemplates::CreateExtension();
}

}  // namespace Tavrin::Samples
