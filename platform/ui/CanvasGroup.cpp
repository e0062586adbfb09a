/*
 * Works out what canvas groups allow by walking from an object up through its parents, with no
 * cached result. The three queries share ForEachGroup, and each setter sends the change notice
 * only when its value really changes.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ComponentRoles.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {
namespace {
// Visits the groups that count for the object, nearest first; visit returns false to stop.
template <class Visit>
void ForEachGroup(const VornEngine::SceneObject& object, Visit visit) {
  for (const VornEngine::Transform* t = object.Transform(); t; t = t->Parent()) {
    for (Component* c : t->SceneObject()->GetComponents()) {
      if (!ComponentRoles::Of(*c).canvasGroup) continue;
      const auto& group = static_cast<const CanvasGroup&>(*c);
      if (!group.IsActiveAndEnabled()) continue;
      // The visit comes first, so a group that ignores its parents still counts itself; it also
      // cuts off any later group on the same object.
      if (!visit(group) || group.IgnoreParentGroups()) return;
    }
  }
}
}  // namespace

// ---- Settings ----

void CanvasGroup::SetAlpha(float alpha) {
  // NaN becomes 0, since clamp would pass it on and it would never equal the stored value.
  float clamped = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
  if (clamped == m_alpha) return;
  m_alpha = clamped;
  TellBelow();
}

void CanvasGroup::SetInteractable(bool value) {
  if (value == m_interactable) return;
  m_interactable = value;
  TellBelow();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (value == m_blocksRaycasts) return;
  m_blocksRaycasts = value;
  TellBelow();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (value == m_ignoreParentGroups) return;
  m_ignoreParentGroups = value;
  TellBelow();
}

// ---- What the groups above an object allow ----

float CanvasGroup::GroupAlpha(const VornEngine::SceneObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    // A group at 0.5 inside another at 0.5 gives 0.25; with no group the result stays 1.
    alpha *= group.Alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const VornEngine::SceneObject& object) {
  bool allowed = true;
  // The assignment's value is also the return value, so the first group that refuses ends the
  // walk.
  ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.Interactable(); });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const VornEngine::SceneObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.BlocksRaycasts(); });
  return allowed;
}

void CanvasGroup::TellBelow() { UIBehaviour::SendCanvasGroupChanged(*SceneObject()); }

}  // namespace VornEngine::UI
