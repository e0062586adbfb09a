#include "app/editing_screen/SceneViewEntry.h"

#include "app/editing_screen/PKMeshModifier.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace Tavrin {

void SceneViewEntry::UpdateView(int /*mode*/) { UpdateVisibility(); }

bool SceneViewEntry::IsVisible() {
  if (!Script) return false;
  VornEngine::SceneObject* object = Script->SceneObject();
  auto* modifier = object->GetComponent<PKMeshModifier>();
  if (!modifier) modifier = object->AddComponent<PKMeshModifier>();
  return modifier->visible;
}

void SceneViewEntry::UpdateVisibility() {
  if (!VisibleButton) return;
  auto* image = VisibleButton->SceneObject()->GetComponent<VornEngine::UI::Image>();
  if (image) image->SetSprite(IsVisible() ? Visible.Get() : Invisible.Get());
}

}  // namespace Tavrin
