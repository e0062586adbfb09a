#include "samples/ui_controls/ListBoxScenes.h"

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/binding/Template.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "samples/ui_controls/ListBoxDemo.h"
#include "samples/ui_controls/RowTextBinding.h"
#include "samples/ui_controls/VirtualizingListBoxDemo.h"
#include "ui_controls/OneWayPropertyBindingSlim.h"
#include "ui_controls/VirtualizingListBox.h"
#include "ui_controls/VirtualizingListBoxBinding.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "samples/ui_controls/SampleCanvas.h"
#include "ui_controls/ItemControlTemplates.h"

namespace Tavrin::Samples {

using Arbelt::UIControls::ItemControlTemplates;
using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

void BuildListBoxScene() {
  RectTransform* canvas = CreateSampleCanvas();
  // Objects for the list to show and the drops to move: three roots, the first two with a child each.
  for (int i = 0; i < 3; ++i) {
    SceneObject* root = SceneObject::Create("Object " + std::to_string(i));
    root->Transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
    if (i < 2) SceneObject::Create("Child of Object " + std::to_string(i))->Transform()->SetParent(root->Transform(), false);
  }
  const VornEngine::Vector2 size{320.0f, 400.0f};
  const ItemControlTemplates::Options options = DemoControlOptions(size);
  Arbelt::UIControls::ListBox* box = ItemControlTemplates::CreateListBox(canvas, options);
  StyleDemoControl(*box, size);
  // The demo names each object in a plain text label of its row, placed across the row: the row's layout gives
  // its presenter no width, and a label left where the factory makes it hung half outside the list.
  auto* presenter = static_cast<RectTransform*>(box->ItemContainerTemplate->Transform()->Find("ItemPresenter"));
  VornEngine::UI::Text* label = CreateLabel(*presenter, "");
  label->SceneObject()->SetName("Name");
  PlaceTopLeft(*label->SceneObject()->GetComponent<RectTransform>(), 8.0f, 0.0f,
               {size.x - 16.0f, options.rowHeight});
  box->SceneObject()->SetActive(true);

  SceneObject::Create("ListBoxDemo")->AddComponent<Arbelt::UIControls::ListBoxDemo>()->ListBox = box;
}

void BuildVirtualizingListBoxScene() {
  using Demo = Arbelt::UIControls::VirtualizingListBoxDemo;
  RectTransform* canvas = CreateSampleCanvas();
  const VornEngine::Vector2 size{320.0f, 400.0f};
  Arbelt::UIControls::VirtualizingListBox* box =
      ItemControlTemplates::CreateVirtualizingListBox(canvas, DemoControlOptions(size));
  PlaceDemoControl(*box, size);
  // The view model sits beside the binding, which finds it by its type's name.
  box->SceneObject()->AddComponent<Demo>();
  auto* binding = box->SceneObject()->AddComponent<Arbelt::UIControls::VirtualizingListBoxBinding>();
  binding->ViewModelItemsPropertyName = "Arbelt.UIControls.VirtualizingListBoxDemo.Items";
  binding->ViewModelSelectedItemsPropertyName = "Arbelt.UIControls.VirtualizingListBoxDemo.SelectedItems";
  binding->SelectedItemsUIToViewModelAdapter =
      "Arbelt.UIControls.VirtualizingListBoxDemo.IEnumerableToIEnumerableOfItemAdapter";

  // Each row's presenter serves the row's item to a label under it that shows the item's number.
  RectTransform& row = *box->GetComponent<Arbelt::UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  auto* presenter = static_cast<RectTransform*>(row.Find("ItemPresenter"));
  presenter->SceneObject()->GetComponent<VornEngine::UI::TyxoVui>()->SetText("");
  presenter->SceneObject()->AddComponent<::Binding::Template>()->SetViewModelTypeName(
      "Arbelt.UIControls.VirtualizingListBoxDemo.Item");
  VornEngine::UI::TyxoVui* number = VornEngine::UI::UIFactory::CreatePackageText(presenter, "");
  number->SceneObject()->SetName("Index");
  number->SetFontSize(16.0f);
  PlaceTopLeft(*number->SceneObject()->GetComponent<RectTransform>(), 8.0f, 0.0f, {size.x - 16.0f, 28.0f});
  Arbelt::UIControls::OneWayPropertyBindingSlim index;
  index.ViewPropertyName = "Vesk_Text.text";
  index.ViewModelPropertyName = "Arbelt.UIControls.VirtualizingListBoxDemo.Item.Index";
  index.ViewAdapterTypeName = "Arbelt.UIControls.TextFormAdapter";
  number->SceneObject()->AddComponent<Arbelt::UIControls::RowTextBinding>()->SetOneWayPropertyBindings(
      std::vector<Arbelt::UIControls::OneWayPropertyBindingSlim>{index});
  // The rows are not edited; the editing part serves nothing, but the binding asks every presenter for a template.
  row.Find("EditorPresenter")->SceneObject()->AddComponent<::Binding::Template>();
  box->SceneObject()->SetActive(true);
}

}  // namespace Tavrin::Samples
