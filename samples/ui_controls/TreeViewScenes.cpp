#include "samples/ui_controls/TreeViewScenes.h"

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "samples/ui_controls/ExternalDragItem.h"
#include "samples/ui_controls/SampleCanvas.h"
#include "samples/ui_controls/TreeViewDemo.h"
#include "ui_controls/ItemControlTemplates.h"

namespace Tavrin::Samples {

using Arbelt::UIControls::ItemControlTemplates;
using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

namespace {

// Three roots; the first holds two children, the first of which holds one more.
void CreateHierarchy() {
  for (int i = 0; i < 3; ++i) {
    SceneObject* root = SceneObject::Create("Object " + std::to_string(i));
    root->Transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
  }
  VornEngine::Transform* first = SceneObject::Find("Object 0")->Transform();
  for (int i = 0; i < 2; ++i) SceneObject::Create("Child " + std::to_string(i))->Transform()->SetParent(first, false);
  SceneObject::Create("Grandchild")->Transform()->SetParent(first->GetChild(0), false);
}

}  // namespace

void BuildTreeViewScene() {
  RectTransform* canvas = CreateSampleCanvas();
  CreateHierarchy();
  const VornEngine::Vector2 size{360.0f, 420.0f};
  const ItemControlTemplates::Options options = DemoControlOptions(size);
  Arbelt::UIControls::TreeView* tree = ItemControlTemplates::CreateTreeView(canvas, options);
  StyleDemoControl(*tree, size);
  SceneObject& row = *tree->ItemContainerTemplate;
  // The demo names the object in a plain text label and shows its icon in the fifth image of the row's presenter.
  auto* presenter = static_cast<RectTransform*>(row.Transform()->Find("ItemPresenter"));
  for (int i = 0; i < 5; ++i) {
    VornEngine::UI::Image* image = VornEngine::UI::UIFactory::CreateImage(presenter);
    image->SceneObject()->SetName(i == 4 ? "Icon" : "Part " + std::to_string(i));
    auto* rect = image->SceneObject()->GetComponent<RectTransform>();
    // Only the icon shows: the other images are the row parts a real row template would draw.
    if (i < 4) image->SetColor(VornEngine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    PlaceTopLeft(*rect, 2.0f, 4.0f, {20.0f, 20.0f});
  }
  VornEngine::UI::Text* label = CreateLabel(*presenter, "");
  label->SceneObject()->SetName("Name");
  PlaceTopLeft(*label->SceneObject()->GetComponent<RectTransform>(), 28.0f, 0.0f, {300.0f, options.rowHeight});
  tree->SceneObject()->SetActive(true);

  VornEngine::UI::Image* dragItem = VornEngine::UI::UIFactory::CreatePanel(canvas);
  dragItem->SceneObject()->SetName("External Drag Item");
  auto* dragRect = dragItem->SceneObject()->GetComponent<RectTransform>();
  PlaceTopLeft(*dragRect, 420.0f, 20.0f, {260.0f, 40.0f});
  CreateLabel(*dragRect, "Drag me into the tree");
  dragItem->SceneObject()->AddComponent<Arbelt::UIControls::ExternalDragItem>()->TreeView = tree;

  SceneObject::Create("TreeViewDemo")->AddComponent<Arbelt::UIControls::TreeViewDemo>()->TreeView = tree;
}

}  // namespace Tavrin::Samples
