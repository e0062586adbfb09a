#include "platform/ui/MaskableGraphic.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Clipping.h"
#include "platform/ui/ComponentRoles.h"
#include "platform/ui/GraphicRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace VornEngine::UI {

void MaskableGraphic::SetMaskable(bool value) {
  if (m_maskable == value) return;
  m_maskable = value;
  GraphicRegistry::MarkOrderChanged();
  SetMaterialDirty();
}

namespace {
// Whether a clipper sits on the object's ancestors up to the space's object. Ray casts ask for every graphic under
// the pointer, and most have none above, so the answer comes from the type facts before any clip is worked out.
bool AnyClipperAbove(const VornEngine::SceneObject& object, const VornEngine::SceneObject& spaceObject) {
  if (&object == &spaceObject) return false;  // as in Clipping::ClipRectFor
  for (const VornEngine::Transform* t = object.Transform()->Parent(); t; t = t->Parent()) {
    for (const Component* component : t->SceneObject()->GetComponents()) {
      if (ComponentRoles::Of(*component).clipper) return true;
    }
    if (t->SceneObject() == &spaceObject) break;
  }
  return false;
}
}  // namespace

const UI::RectTransform* MaskableGraphic::ClipSpace() const {
  UI::Canvas* canvas = Canvas();
  if (!m_maskable || !canvas || !SceneObject()) return nullptr;
  return ComponentRoles::AsRect(GraphicRegistry::DrawRootOf(*canvas).Transform());
}

std::optional<VornEngine::Rect> MaskableGraphic::ClipRectIn(const UI::RectTransform& space) const {
  if (!AnyClipperAbove(*SceneObject(), *space.SceneObject())) return std::nullopt;
  return Clipping::ClipRectFor(*SceneObject(), space);
}

std::optional<VornEngine::Rect> MaskableGraphic::ClipRect() const {
  const UI::RectTransform* space = ClipSpace();
  return space ? ClipRectIn(*space) : std::nullopt;
}

bool MaskableGraphic::IsClippedAt(Vector2 screenPoint, const Camera* eventCamera) const {
  const UI::RectTransform* space = ClipSpace();
  if (!space) return false;
  const std::optional<VornEngine::Rect> clip = ClipRectIn(*space);
  if (!clip) return false;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*space, screenPoint, eventCamera, local)) return true;
  // Edges belong to the clip, as they do to a rectangle hit.
  return !(local.x >= clip->XMin() && local.x <= clip->XMax() && local.y >= clip->YMin() && local.y <= clip->YMax());
}

void MaskableGraphic::SetCulled(bool culled) {
  if (m_culled == culled) return;
  m_culled = culled;
  m_onCullStateChanged.Invoke(culled);
}

}  // namespace VornEngine::UI
