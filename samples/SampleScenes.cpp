#include "samples/SampleScenes.h"

#include <array>

#include "platform/engine/SceneManager.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ProjectExamples.h"
#include "samples/editor_examples/SceneExamples.h"
#include "samples/editor_examples/RegisterEditorExamples.h"
#include "samples/importers/RegisterImporterSamples.h"
#include "samples/ui_controls/ListBoxScenes.h"
#include "samples/ui_controls/RegisterUIControlsSamples.h"
#include "samples/ui_controls/TreeViewScenes.h"

namespace Tavrin::Samples {

namespace {

constexpr std::array kScenes{
    SampleScene{"Arbelt.UIControls.ListBox", &BuildListBoxScene,
                "the scene's root objects in a list box: rows name them, removed rows destroy them, drops re-parent "
                "and reorder them"},
    SampleScene{"Arbelt.UIControls.VirtualizingListBox", &BuildVirtualizingListBoxScene,
                "21 numbered items of a view model bound to a virtualizing list box, its selection bound back "
                "through an adapter, each row's text bound to its item's number"},
    SampleScene{"Arbelt.UIControls.TreeView", &BuildTreeViewScene,
                "the scene hierarchy in a tree view: rows expand into children, drops re-parent and reorder, J and K "
                "select the first five rows or none, and an element outside the tree drags new objects into it"},
    SampleScene{"Arbelt.UIControls.VirtualizingTreeView", &BuildVirtualizingTreeViewScene,
                "a thousand created objects and the scene's other roots in a virtualizing tree view, with the same "
                "expansion, drops and external drags"},
    // The harness's own scene, for looking at the framework's windows as they land; not an example.
    SampleScene{"Editor", &BuildEditorScene,
                "the editor shell's built-in windows in its default layout, without a project: the base of the "
                "editor examples"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene31", &BuildProjectExampleScene,
                "an Example menu that creates, opens, closes and deletes projects of the sample store by typed name "
                "and logs the store's events, in a layout of its own without the tools panel"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene32", &BuildSceneExampleScene,
                "an Example menu that makes a new scene and saves, loads and deletes scenes of the open project by "
                "typed path, logging the scene manager's and the store's scene events"},
    SampleScene{"Arbelt.DaRevadi.Examples.Scene34", &BuildExportImportExampleScene,
                "the editor over the sample store with the export and import example's menu definition, which adds "
                "no command"},
};

}  // namespace

std::span<const SampleScene> SampleScenes() { return kScenes; }

std::vector<std::string> SampleSceneNames() {
  std::vector<std::string> names;
  for (const SampleScene& scene : kScenes) names.emplace_back(scene.name);
  return names;
}

void RegisterSamples() {
  RegisterUIControlsSamples();
  RegisterEditorExamples();
  RegisterImporterSamples();
  for (const SampleScene& scene : kScenes) VornEngine::SceneManager::Register(scene.name, scene.build);
}

}  // namespace Tavrin::Samples
