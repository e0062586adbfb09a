#include "samples/ui_controls/TreeViewScenes.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "samples/ui_controls/ExternalDragItem.h"
#include "samples/ui_controls/SampleCanvas.h"
#include "samples/ui_controls/TreeViewDemo.h"
#include "samples/ui_controls/VirtualizingExternalDragItem.h"
#include "samples/ui_controls/VirtualizingTreeViewDemo.h"
#include "platform/binding/Template.h"
#include "samples/ui_controls/RowTextBinding.h"
#include "samples/ui_controls/VirtualizingTreeViewDemo_Bound.h"
#include "samples/ui_controls/VirtualizingTreeViewDemo_DataItems.h"
#include "platform/ui/Button.h"
#include "ui_controls/IsActivePropertyBinding.h"
#include "ui_controls/OneWayPropertyBindingSlim.h"
#include "ui_controls/TwoWayPropertyBindingSlim.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeViewBinding.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/TreeViewItem.h"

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

// The five images the tree demos' rows hold under their presenter: the demo shows its icon in the fifth; the others
// stand for the row parts a real row template would draw, and show nothing.
void AddRowImages(RectTransform& presenter) {
  for (int i = 0; i < 5; ++i) {
    VornEngine::UI::Image* image = VornEngine::UI::UIFactory::CreateImage(&presenter);
    image->SceneObject()->SetName(i == 4 ? "Icon" : "Part " + std::to_string(i));
    if (i < 4) image->SetColor(VornEngine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    PlaceTopLeft(*image->SceneObject()->GetComponent<RectTransform>(), 2.0f, 4.0f, {20.0f, 20.0f});
  }
}

constexpr VornEngine::Vector2 kTreeSize{360.0f, 420.0f};

// The virtualizing tree of the demos that bind their rows in code. The row's presenter is its package text label,
// which the demo names the item in; the icon goes in the fifth image under it.
Arbelt::UIControls::VirtualizingTreeView* CreateIconTree(RectTransform& canvas) {
  Arbelt::UIControls::VirtualizingTreeView* tree =
      ItemControlTemplates::CreateVirtualizingTreeView(&canvas, DemoControlOptions(kTreeSize));
  PlaceDemoControl(*tree, kTreeSize);
  RectTransform& row = *tree->GetComponent<Arbelt::UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  auto* presenter = static_cast<RectTransform*>(row.Find("ItemPresenter"));
  AddRowImages(*presenter);
  auto* label = presenter->SceneObject()->GetComponent<VornEngine::UI::TyxoVui>();
  label->SetFontSize(16.0f);
  label->SetMargin({28.0f, 0.0f, 0.0f, 0.0f});  // clear of the icon
  label->SetOverflowMode(VornEngine::UI::TextOverflowModes::Ellipsis);
  tree->SceneObject()->SetActive(true);
  return tree;
}

// The element beside the tree that drags new objects into it.
SceneObject& CreateDragItem(RectTransform& canvas) {
  VornEngine::UI::Image* dragItem = VornEngine::UI::UIFactory::CreatePanel(&canvas);
  dragItem->SceneObject()->SetName("External Drag Item");
  auto* dragRect = dragItem->SceneObject()->GetComponent<RectTransform>();
  PlaceTopLeft(*dragRect, 420.0f, 20.0f, {260.0f, 40.0f});
  CreateLabel(*dragRect, "Drag me into the tree");
  return *dragItem->SceneObject();
}

}  // namespace

void BuildTreeViewScene() {
  RectTransform* canvas = CreateSampleCanvas();
  CreateHierarchy();
  const VornEngine::Vector2 size{360.0f, 420.0f};
  const ItemControlTemplates::Options options = DemoControlOptions(size);
  Arbelt::UIControls::TreeView* tree = ItemControlTemplates::CreateTreeView(canvas, options);
  StyleDemoControl(*tree, size);
  // The demo names the object in a plain text label of the row's presenter and shows the icon in its fifth image;
  // the row names its presenter, or it would be its own, expander included.
  SceneObject& row = *tree->ItemContainerTemplate;
  auto* presenter = static_cast<RectTransform*>(row.Transform()->Find("ItemPresenter"));
  row.AddComponent<Arbelt::UIControls::TreeViewItem>()->ItemPresenter = presenter->SceneObject();
  AddRowImages(*presenter);
  VornEngine::UI::Text* label = CreateLabel(*presenter, "");
  label->SceneObject()->SetName("Name");
  PlaceTopLeft(*label->SceneObject()->GetComponent<RectTransform>(), 28.0f, 0.0f, {300.0f, options.rowHeight});
  tree->SceneObject()->SetActive(true);

  CreateDragItem(*canvas).AddComponent<Arbelt::UIControls::ExternalDragItem>()->TreeView = tree;
  SceneObject::Create("TreeViewDemo")->AddComponent<Arbelt::UIControls::TreeViewDemo>()->TreeView = tree;
}

void BuildVirtualizingTreeViewScene() {
  RectTransform* canvas = CreateSampleCanvas();
  CreateHierarchy();
  Arbelt::UIControls::VirtualizingTreeView* tree = CreateIconTree(*canvas);

  CreateDragItem(*canvas).AddComponent<Arbelt::UIControls::VirtualizingExternalDragItem>()->TreeView = tree;
  SceneObject::Create("VirtualizingTreeViewDemo")->AddComponent<Arbelt::UIControls::VirtualizingTreeViewDemo>()->TreeView =
      tree;
}

void BuildVirtualizingTreeViewBoundScene() {
  using Demo = Arbelt::UIControls::VirtualizingTreeViewDemo_Bound;
  constexpr const char* kDemo = "Arbelt.UIControls.VirtualizingTreeViewDemo_Bound";
  constexpr const char* kItem = "Arbelt.UIControls.DataItemViewModel";
  RectTransform* canvas = CreateSampleCanvas();
  const VornEngine::Vector2 size = kTreeSize;
  Arbelt::UIControls::VirtualizingTreeView* tree =
      ItemControlTemplates::CreateVirtualizingTreeView(canvas, DemoControlOptions(size));
  PlaceDemoControl(*tree, size);
  // The view model sits beside the binding, which finds it by its type's name.
  tree->SceneObject()->AddComponent<Demo>();
  auto* binding = tree->SceneObject()->AddComponent<Arbelt::UIControls::VirtualizingTreeViewBinding>();
  binding->ViewModelPropertyName = std::string(kDemo) + ".HierarchicalData";
  // The user's selection reaches the view model as its items only; its own changes come back to the tree.
  Arbelt::UIControls::TwoWayPropertyBindingSlim selection;
  selection.ViewPropertyName = "VirtualizingTreeView.SelectedItems";
  selection.ViewEventName = "VirtualizingTreeViewBinding.SelectionChanged";
  selection.ViewModelPropertyName = std::string(kDemo) + ".SelectedItems";
  selection.ViewModelAdapterTypeName = std::string(kDemo) + ".IEnumerableToIEnumerableOfDataItemViewModelAdapter";
  binding->SetTwoWayPropertyBindings(std::vector{std::move(selection)});

  // Each row's presenter serves the row's item to its label, bound to the name, and its icon, shown while the
  // item's icon flag is set.
  RectTransform& row = *tree->GetComponent<Arbelt::UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  auto* presenter = static_cast<RectTransform*>(row.Find("ItemPresenter"));
  presenter->SceneObject()->GetComponent<VornEngine::UI::TyxoVui>()->SetText("");
  presenter->SceneObject()->AddComponent<::Binding::Template>()->SetViewModelTypeName(kItem);
  VornEngine::UI::Image* icon = VornEngine::UI::UIFactory::CreateImage(presenter);
  icon->SceneObject()->SetName("Icon");
  icon->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>("IconNew"));
  PlaceTopLeft(*icon->SceneObject()->GetComponent<RectTransform>(), 2.0f, 4.0f, {20.0f, 20.0f});
  icon->SceneObject()->AddComponent<Arbelt::UIControls::IsActivePropertyBinding>()->ViewModelPropertyName =
      std::string(kItem) + ".IsIconVisible";
  VornEngine::UI::TyxoVui* label = VornEngine::UI::UIFactory::CreatePackageText(presenter, "");
  label->SceneObject()->SetName("Name");
  label->SetFontSize(16.0f);
  label->SetOverflowMode(VornEngine::UI::TextOverflowModes::Ellipsis);
  PlaceTopLeft(*label->SceneObject()->GetComponent<RectTransform>(), 28.0f, 0.0f, {size.x - 80.0f, 28.0f});
  Arbelt::UIControls::OneWayPropertyBindingSlim name;
  name.ViewPropertyName = "Vesk_Text.text";
  name.ViewModelPropertyName = std::string(kItem) + ".Name";
  label->SceneObject()->AddComponent<Arbelt::UIControls::RowTextBinding>()->SetOneWayPropertyBindings(
      std::vector{std::move(name)});
  // The rows are not edited; the editing part serves nothing, but the binding asks every presenter for a template.
  row.Find("EditorPresenter")->SceneObject()->AddComponent<::Binding::Template>();
  tree->SceneObject()->SetActive(true);
}

void BuildVirtualizingTreeViewDataItemsScene() {
  using Demo = Arbelt::UIControls::VirtualizingTreeViewDemo_DataItems;
  RectTransform* canvas = CreateSampleCanvas();
  Arbelt::UIControls::VirtualizingTreeView* tree = CreateIconTree(*canvas);
  auto* demo = SceneObject::Create("VirtualizingTreeViewDemo_DataItems")->AddComponent<Demo>();
  demo->TreeView = tree;

  VornEngine::UI::Vesk_InputField* filter = VornEngine::UI::UIFactory::CreatePackageInputField(canvas);
  filter->SceneObject()->SetName("Filter");
  PlaceTopLeft(*filter->SceneObject()->GetComponent<RectTransform>(), kTreeSize.x + 40.0f, 20.0f, {240.0f, 48.0f});
  demo->m_txtFilter = filter;

  // Finger-sized buttons, one under the other, shown while something is selected.
  VornEngine::UI::Image* panel = VornEngine::UI::UIFactory::CreatePanel(canvas);
  panel->SetColor(VornEngine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  SceneObject* buttons = panel->SceneObject();
  buttons->SetName("Buttons");
  auto* buttonsRect = buttons->GetComponent<RectTransform>();
  PlaceTopLeft(*buttonsRect, kTreeSize.x + 40.0f, 88.0f, {240.0f, 5 * 56.0f});
  using Operation = void (Demo::*)();
  const std::pair<const char*, Operation> operations[] = {{"Scroll Into View", &Demo::ScrollIntoView},
                                                          {"Add", &Demo::Add},
                                                          {"Remove", &Demo::Remove},
                                                          {"Collapse", &Demo::Collapse},
                                                          {"Expand", &Demo::Expand}};
  float y = 0.0f;
  for (const auto& [name, operation] : operations) {
    VornEngine::UI::Button* button = VornEngine::UI::UIFactory::CreateButton(buttonsRect, name);
    button->SceneObject()->SetName(name);
    PlaceTopLeft(*button->SceneObject()->GetComponent<RectTransform>(), 0.0f, y, {240.0f, 48.0f});
    button->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(demo, operation));
    y += 56.0f;
  }
  demo->m_buttons = buttons;
}

}  // namespace Tavrin::Samples
