#include "samples/ui_controls/ListBoxScenes.h"

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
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
  const VornEngine::Vector2 size{320.0f, 400.0f};
  Arbelt::UIControls::ListBox* box = ItemControlTemplates::CreateListBox(canvas, DemoControlOptions(size));
  StyleDemoControl(*box, size);
  // The demo names each object in a plain text label of its row.
  auto* presenter = static_cast<RectTransform*>(box->ItemContainerTemplate->Transform()->Find("ItemPresenter"));
  CreateLabel(*presenter, "")->SceneObject()->SetName("Name");
  box->SceneObject()->SetActive(true);

  SceneObject::Create("ListBoxDemo")->AddComponent<Arbelt::UIControls::ListBoxDemo>()->ListBox = box;
}

}  // namespace Tavrin::Samples
