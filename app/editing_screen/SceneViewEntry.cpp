/*
 * Drives one entry that stands for a scene object: UpdateView redraws its name, selection shade,
 * visibility icon and preview, and its buttons pass clicks to the shell or the modal manager. The
 * visibility flag lives in the object's PKMeshModifier, which is added when first needed, so even
 * asking whether the object is visible can add a component to it. The entry owns its preview
 * texture and sprite and destroys them on replacement and on its own destruction.
 */
#include "app/editing_screen/SceneViewEntry.h"

#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/SimpleEditor.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/Tapwell.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/ModelPreviewRenderer.h"
#include "platform/ui/Image.h"

namespace Tavrin {

namespace {
constexpr int kPreviewSize = 128;
constexpr float kSelectedGrey = 0.3f;
// About 0.141. The float divisor matters: 36 / 255 in integers would be 0.
constexpr float kUnselectedGrey = 36 / 255.0f;

using Shell = Arbelt::QvHandles::Demo::SimpleEditor;

void Listen(const VornEngine::Ref<VornEngine::UI::Button>& button, SceneViewEntry* entry,
            void (SceneViewEntry::*handler)()) {
  if (button) button->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(entry, handler));
}
}  // namespace

void SceneViewEntry::OnFirstFrame() {
  Listen(SelectButton, this, &SceneViewEntry::SwitchSelection);
  Listen(VisibleButton, this, &SceneViewEntry::ToggleVisibility);
  Listen(RenameButton, this, &SceneViewEntry::ShowRename);
  Listen(ModifiersButton, this, &SceneViewEntry::ShowModifiers);
}

void SceneViewEntry::UpdateView(int mode) {
  if (Name && Script) Name->SetText(Script->SceneObject()->Name());
  UpdateSelectionHighlight(mode);
  UpdateVisibility();
  UpdatePreview();
}

void SceneViewEntry::UpdateSelectionHighlight(int mode) {
  if (!Background) return;
  Shell* shell = Shell::Instance.Get();
  // Without a shell or a Script the entry counts as unselected and gets the darker grey.
  const bool selected = shell && Script && shell->IsInSelection(Script->SceneObject(), mode);
  const float grey = selected ? kSelectedGrey : kUnselectedGrey;
  Background->SetColor({grey, grey, grey, 1});
}

PKMeshModifier* SceneViewEntry::Modifier() {
  if (!Script) return nullptr;
  VornEngine::SceneObject* object = Script->SceneObject();
  auto* modifier = object->GetComponent<PKMeshModifier>();
  return modifier ? modifier : object->AddComponent<PKMeshModifier>();
}

bool SceneViewEntry::IsVisible() {
  PKMeshModifier* modifier = Modifier();
  return modifier && modifier->visible;
}

void SceneViewEntry::SwitchSelection() {
  Shell* shell = Shell::Instance.Get();
  // IsVisible is true only when Script is set, so the next line can use Script unchecked. A hidden
  // object cannot be selected from here.
  if (!shell || !IsVisible()) return;
  shell->SelectSceneView(Script->SceneObject(), Arbelt::QvCommon::Tapwell::GetTapwellButton());
}

void SceneViewEntry::ToggleVisibility() {
  Shell* shell = Shell::Instance.Get();
  PKMeshModifier* modifier = Modifier();
  if (!shell || !modifier) return;
  // Asks for the opposite of the current flag: a visible object passes false. The callback holds a
  // Ref, so it does nothing if the modifier has gone by then.
  shell->ShowVisibility(
      Script->SceneObject(), !modifier->visible,
      [ref = VornEngine::Ref<PKMeshModifier>(modifier)](bool shown) {
        if (ref) ref->SetVisible(shown);
      },
      [] { UIModalManager::LoadExposeToEditor(); });
  UpdateVisibility();
}

void SceneViewEntry::ShowRename() {
  if (UIModalManager* manager = UIModalManager::Instance.Get(); manager && Script) {
    manager->ShowRename(true, Script->SceneObject());
  }
}

void SceneViewEntry::ShowModifiers() {
  UIModalManager* manager = UIModalManager::Instance.Get();
  if (PKMeshModifier* modifier = Modifier(); manager && modifier) manager->ShowModifiers(true, modifier);
}

void SceneViewEntry::UpdateVisibility() {
  if (!VisibleButton) return;
  // The picture is the button's icon, over its face; a button without one shows it as its face.
  VornEngine::Transform* icon = VisibleButton->Transform()->Find("Icon");
  auto* image = (icon ? icon->SceneObject() : VisibleButton->SceneObject())->GetComponent<VornEngine::UI::Image>();
  if (image) image->SetSprite(IsVisible() ? Visible.Get() : Invisible.Get());
}

void SceneViewEntry::UpdatePreview() {
  // A hidden object is not rendered, so the entry keeps its last preview.
  if (!Script || !IsVisible()) return;
  VornEngine::ModelPreviewRenderer renderer;
  UpdatePreviewImage(renderer.RenderObject(Script->SceneObject(), nullptr, "", kPreviewSize, kPreviewSize));
}

void SceneViewEntry::UpdatePreviewImage(VornEngine::Texture2D* texture) {
  VornEngine::UI::Image* image = Preview.Get();
  if (!image) {
    // The entry owns the texture it is handed, so with no image to show it on, it must destroy it
    // here.
    if (texture) VornEngine::Object::Destroy(texture);
    return;
  }
  // Must precede the assignments below: run after them, it would destroy the new texture.
  ReleasePreview();
  if (!texture) {
    image->SetEnabled(false);
    return;
  }
  m_previewTexture = texture;
  // The rectangle spans the whole texture, 128 by 128 for one from UpdatePreview, with the pivot
  // at its centre.
  m_previewSprite = VornEngine::Sprite::Create(
      texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, {0.5f, 0.5f}, 100);
  image->SetSprite(m_previewSprite.Get());
  image->SetEnabled(true);
}

void SceneViewEntry::OnDestroy() { ReleasePreview(); }

void SceneViewEntry::ReleasePreview() {
  // The sprite is built on the texture, so it goes first. Clearing both references afterwards
  // makes a repeated call harmless.
  if (VornEngine::Sprite* sprite = m_previewSprite.Get()) VornEngine::Object::Destroy(sprite);
  if (VornEngine::Texture2D* texture = m_previewTexture.Get()) VornEngine::Object::Destroy(texture);
  m_previewSprite = nullptr;
  m_previewTexture = nullptr;
}

}  // namespace Tavrin
