/*
 * Keeps the interaction state of a control, shows it as a tint or sprite on its target graphic,
 * and moves the selection between controls. Pointer and selection handlers only record flags;
 * CurrentSelectionState derives one state from them, and DoStateTransition displays it. Enabled
 * controls sit in a shared registry, which FindSelectable searches for the best neighbour in a
 * direction. Derived classes that override OnEnable or the pointer handlers need to call these
 * versions, or the registry and the flags go stale.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {
namespace {

// Created on first use, so it does not depend on the order in which static objects are
// initialized. OnEnable adds entries and OnDisable removes them.
std::vector<Ref<Selectable>>& Registry() {
  static std::vector<Ref<Selectable>> selectables;
  return selectables;
}

// The point on the rectangle's edge that the local direction leaves through, in the rectangle's local space.
Vector3 PointOnRectEdge(const RectTransform* rect, Vector2 direction) {
  if (!rect) return Vector3::zero;
  // Dividing by the larger component puts the point on an edge: direction (0.5, 0.25) becomes (1,
  // 0.5), which on a 100 by 40 rectangle is 50 right of and 10 above the centre. A zero direction
  // is left alone and gives the centre.
  const float largest = Mathf::Max(Mathf::Abs(direction.x), Mathf::Abs(direction.y));
  if (largest > 0.0f) direction = direction / largest;
  const VornEngine::Rect r = rect->Rect();
  return static_cast<Vector3>(r.Center() + Vector2::Scale(r.Size(), direction * 0.5f));
}

// Modes are tested as bits, so a mode holding both axis bits allows both axes.
bool AllowsAxis(Navigation::Mode mode, Navigation::Mode axis) {
  return (static_cast<int>(mode) & static_cast<int>(axis)) != 0;
}

}  // namespace

// Drops references to destroyed controls, then returns a separate list, so the caller can loop
// over it while controls are enabled or disabled. The order is that of enabling.
std::vector<Selectable*> Selectable::AllSelectables() {
  std::vector<Selectable*> alive;
  auto& registry = Registry();
  std::erase_if(registry, [](const Ref<Selectable>& s) { return !s; });
  alive.reserve(registry.size());
  for (const Ref<Selectable>& s : registry) alive.push_back(s.Get());
  return alive;
}

// ---- Settings ----

void Selectable::SetNavigation(const UI::Navigation& navigation) {
  // Setting an equal value must not start a new transition; the other setters here follow the same
  // rule.
  if (m_navigation == navigation) return;
  m_navigation = navigation;
  OnSetProperty();
}

void Selectable::SetTransition(Selectable::Transition transition) {
  if (m_transition == transition) return;
  m_transition = transition;
  OnSetProperty();
}

void Selectable::SetColors(const ColorBlock& colors) {
  if (m_colors == colors) return;
  m_colors = colors;
  OnSetProperty();
}

void Selectable::SetSpriteState(const UI::SpriteState& state) {
  if (m_spriteState == state) return;
  m_spriteState = state;
  OnSetProperty();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  if (m_targetGraphic == graphic) return;
  m_targetGraphic = graphic;
  OnSetProperty();
}

UI::Image* Selectable::Image() const { return dynamic_cast<UI::Image*>(m_targetGraphic.Get()); }

void Selectable::SetImage(UI::Image* image) { SetTargetGraphic(image); }

void Selectable::SetInteractable(bool value) {
  if (m_interactable == value) return;
  m_interactable = value;
  EventSystem* system = EventSystem::Current();
  // A control that stops being interactable gives up the selection, unless a selection change is
  // already under way, which must not be nested.
  if (!value && system && SceneObject() && system->SelectedObject() == SceneObject() && !system->AlreadySelecting()) {
    system->SetSelectedObject(nullptr);
  }
  OnSetProperty();
}

// The control's own flag and the cached answer of its canvas groups must both allow it; OnEnable
// and OnCanvasGroupChanged refresh the cache.
bool Selectable::IsInteractable() const { return m_interactable && m_groupsAllowInteraction; }

// ---- Selection ----

void Selectable::Select() {
  EventSystem* system = EventSystem::Current();
  // Does nothing during a running selection change. m_hasSelection is not touched here; it follows
  // in OnSelect.
  if (!system || system->AlreadySelecting()) return;
  system->SetSelectedObject(SceneObject());
}

// ---- Navigation ----

Selectable* Selectable::FindSelectable(Vector3 direction) const {
  direction = direction.Normalized();
  const VornEngine::Transform* self = Transform();
  // The direction is in world space, while the edge point is worked out in the control's own
  // space, so the rotation is undone first.
  const Vector3 localDirection = Quaternion::Inverse(self->Rotation()) * direction;
  // Measuring from the edge rather than the centre keeps a wide or tall control from distorting
  // the distances to its neighbours.
  const Vector3 from = self->TransformPoint(
      PointOnRectEdge(dynamic_cast<const RectTransform*>(self), static_cast<Vector2>(localDirection)));
  float bestScore = Mathf::NegativeInfinity;
  Selectable* best = nullptr;
  for (Selectable* candidate : AllSelectables()) {
    // Skips controls that could not take part in navigation; disabled ones are already absent from
    // the registry.
    if (candidate == this || !candidate->IsInteractable() ||
        candidate->m_navigation.GetMode() == Navigation::Mode::None) {
      continue;
    }
    const auto* rect = dynamic_cast<const RectTransform*>(candidate->Transform());
    const Vector3 centre = rect ? static_cast<Vector3>(rect->Rect().Center()) : Vector3::zero;
    const Vector3 toCandidate = candidate->Transform()->TransformPoint(centre) - from;
    const float along = Vector3::Dot(direction, toCandidate);
    // Leaves out whatever lies behind or exactly sideways. It also drops a candidate at zero
    // distance before the division below.
    if (along <= 0.0f) continue;
    // Favours what lies straight ahead and near: the cosine over the distance.
    const float score = along / toCandidate.SqrMagnitude();
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

Selectable* Selectable::FindSelectableOnLeft() const {
  // Explicit mode returns the assigned target even if it is null, with no search as a fallback.
  // The other three directions work alike.
  if (m_navigation.GetMode() == Navigation::Mode::Explicit) return m_navigation.SelectOnLeft();
  if (!AllowsAxis(m_navigation.GetMode(), Navigation::Mode::Horizontal)) return nullptr;
  // Left is taken in the control's own orientation, so a rotated control navigates along its
  // rotated sides.
  return FindSelectable(Transform()->Rotation() * Vector3::left);
}

Selectable* Selectable::FindSelectableOnRight() const {
  if (m_navigation.GetMode() == Navigation::Mode::Explicit) return m_navigation.SelectOnRight();
  if (!AllowsAxis(m_navigation.GetMode(), Navigation::Mode::Horizontal)) return nullptr;
  return FindSelectable(Transform()->Rotation() * Vector3::right);
}

Selectable* Selectable::FindSelectableOnUp() const {
  if (m_navigation.GetMode() == Navigation::Mode::Explicit) return m_navigation.SelectOnUp();
  if (!AllowsAxis(m_navigation.GetMode(), Navigation::Mode::Vertical)) return nullptr;
  return FindSelectable(Transform()->Rotation() * Vector3::up);
}

Selectable* Selectable::FindSelectableOnDown() const {
  if (m_navigation.GetMode() == Navigation::Mode::Explicit) return m_navigation.SelectOnDown();
  if (!AllowsAxis(m_navigation.GetMode(), Navigation::Mode::Vertical)) return nullptr;
  return FindSelectable(Transform()->Rotation() * Vector3::down);
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
  // A missing or inactive target leaves the selection where it is; explicit targets have not been
  // checked for this before.
  if (target && target->IsActive()) eventData.SetSelectedObject(target->SceneObject());
}

// ---- Event handlers ----

void Selectable::OnMove(AxisEventData& eventData) {
  switch (eventData.MoveDir()) {
    case MoveDirection::Left: Navigate(eventData, FindSelectableOnLeft()); break;
    case MoveDirection::Right: Navigate(eventData, FindSelectableOnRight()); break;
    case MoveDirection::Up: Navigate(eventData, FindSelectableOnUp()); break;
    case MoveDirection::Down: Navigate(eventData, FindSelectableOnDown()); break;
    case MoveDirection::None: break;
  }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  EventSystem* system = EventSystem::Current();
  // Selection is requested before the pressed flag is set. The final evaluation then shows
  // Pressed, which outranks Selected.
  if (IsInteractable() && m_navigation.GetMode() != Navigation::Mode::None && system && !system->AlreadySelecting()) {
    system->SetSelectedObject(SceneObject(), eventData);
  }
  // Recorded even when the control is not interactable; CurrentSelectionState reports Disabled
  // first in that case.
  m_isPointerDown = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  m_isPointerDown = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  m_isPointerInside = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  m_isPointerInside = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
  m_hasSelection = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  m_hasSelection = false;
  EvaluateAndTransitionToSelectionState();
}

// ---- State ----

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (m_isPointerDown) return SelectionState::Pressed;
  if (m_hasSelection) return SelectionState::Selected;
  if (m_isPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

bool Selectable::IsHighlighted() const { return IsActive() && IsInteractable() && m_isPointerInside && !m_isPointerDown; }

bool Selectable::IsPressed() const { return IsActive() && IsInteractable() && m_isPointerDown; }

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!SceneObject() || !SceneObject()->ActiveInHierarchy()) return;
  VornEngine::Color tint = m_colors.NormalColor();
  // Stays null for Normal, so a sprite swap back to that state removes the override.
  Sprite* sprite = nullptr;
  switch (state) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted:
      tint = m_colors.HighlightedColor();
      sprite = m_spriteState.HighlightedSprite();
      break;
    case SelectionState::Pressed:
      tint = m_colors.PressedColor();
      sprite = m_spriteState.PressedSprite();
      break;
    case SelectionState::Selected:
      tint = m_colors.SelectedColor();
      sprite = m_spriteState.SelectedSprite();
      break;
    case SelectionState::Disabled:
      tint = m_colors.DisabledColor();
      sprite = m_spriteState.DisabledSprite();
      break;
  }
  switch (m_transition) {
    case Transition::ColorTint:
      if (Graphic* graphic = m_targetGraphic.Get()) {
        // An instant change is a fade of zero length. Sprite swaps have no fade and ignore the
        // flag.
        graphic->CrossFadeColor(tint * m_colors.ColorMultiplier(), instant ? 0.0f : m_colors.FadeDuration(), true,
                                true);
      }
      break;
    case Transition::SpriteSwap:
      if (UI::Image* image = Image()) image->SetOverrideSprite(sprite);
      break;
    case Transition::None:
    case Transition::Animation:
      break;
  }
}

// Works on the graphic directly instead of through DoStateTransition, which does nothing once the
// object is inactive, as it may be while being disabled. White and a null override remove the tint
// and the swapped sprite.
void Selectable::InstantClearState() {
  m_isPointerInside = false;
  m_isPointerDown = false;
  m_hasSelection = false;
  switch (m_transition) {
    case Transition::ColorTint:
      if (Graphic* graphic = m_targetGraphic.Get()) graphic->CrossFadeColor(VornEngine::Color::white, 0.0f, true, true);
      break;
    case Transition::SpriteSwap:
      if (UI::Image* image = Image()) image->SetOverrideSprite(nullptr);
      break;
    case Transition::None:
    case Transition::Animation:
      break;
  }
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  // The flags set by the handlers are kept even when nothing is shown; OnEnable and
  // InstantClearState put them in order again.
  if (!IsActive()) return;
  DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::OnSetProperty() {
  if (IsActive()) DoStateTransition(CurrentSelectionState(), false);
}

// ---- Lifecycle ----

void Selectable::OnEnable() {
  Registry().push_back(Ref<Selectable>(this));
  // Must be read before the state is evaluated below, since IsInteractable depends on it.
  m_groupsAllowInteraction = CanvasGroup::AllowsInteraction(*SceneObject());
  EventSystem* system = EventSystem::Current();
  // The selection may have changed while the control was disabled, so it is asked for again rather
  // than remembered.
  m_hasSelection = system && system->SelectedObject() == SceneObject();
  m_isPointerDown = false;
  // Instant, so a control appears in its proper state instead of fading into it.
  DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
  // Takes out every entry for this control and clears dead references on the way.
  std::erase_if(Registry(), [this](const Ref<Selectable>& s) { return !s || s.Get() == this; });
  InstantClearState();
}

void Selectable::OnCanvasGroupChanged() {
  const bool allows = CanvasGroup::AllowsInteraction(*SceneObject());
  // Only a change in the combined answer starts a transition; other group changes leave the
  // display alone.
  if (allows == m_groupsAllowInteraction) return;
  m_groupsAllowInteraction = allows;
  OnSetProperty();
}

}  // namespace VornEngine::UI
