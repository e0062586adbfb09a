#include "samples/ui_controls/ListBoxScenes.h"

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "samples/ui_controls/ListBoxDemo.h"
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
  ItemControlTemplates::Options options;
  options.size = {320.0f, 400.0f};
  options.rowHeight = 28.0f;
  options.activate = false;
  Arbelt::UIControls::ListBox* box = ItemControlTemplates::CreateListBox(canvas, options);
  PlaceTopLeft(*box->GetComponent<RectTransform>(), 20.0f, 20.0f);
  // The rows take presses and drags through a graphic of their own; the demo names each object in a plain text
  // label of its row.
  box->ItemContainerTemplate->AddComponent<VornEngine::UI::Image>()->SetColor(VornEngine::Color(1.0f, 1.0f, 1.0f, 0.05f));
  auto* presenter = static_cast<RectTransform*>(box->ItemContainerTemplate->Transform()->Find("ItemPresenter"));
  VornEngine::UI::Text* label = VornEngine::UI::UIFactory::CreateText(presenter, "");
  label->SceneObject()->SetName("Name");
  box->SceneObject()->SetActive(true);

  SceneObject::Create("ListBoxDemo")->AddComponent<Arbelt::UIControls::ListBoxDemo>()->ListBox = box;
}

}  // namespace Tavrin::Samples
