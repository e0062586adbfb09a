#pragma once
// The base of every control a user can press, select and navigate: it works out its state (normal, highlighted,
// pressed, selected, disabled) from the pointer and the selection, and shows it by tinting its target graphic or
// swapping its image's sprite. A control under a canvas group that is not interactable is not interactable.
//
// Enabled selectables are kept in one list, so that navigation can find the nearest one in a direction.

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/AnimationTriggers.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/SpriteState.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class Image;

class Selectable : public UIBehaviour,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  Selectable() = default;

  // ---- Every enabled selectable ----
  static std::vector<Selectable*> AllSelectables();

  // ---- Settings ----
  const UI::Navigation& Navigation() const { return m_navigation; }
  void SetNavigation(const UI::Navigation& navigation);
  Selectable::Transition GetTransition() const { return m_transition; }
  void SetTransition(Selectable::Transition transition);
  const ColorBlock& Colors() const { return m_colors; }
  void SetColors(const ColorBlock& colors);
  const UI::SpriteState& SpriteState() const { return m_spriteState; }
  void SetSpriteState(const UI::SpriteState& state);
  const UI::AnimationTriggers& AnimationTriggers() const { return m_animationTriggers; }
  void SetAnimationTriggers(const UI::AnimationTriggers& triggers) { m_animationTriggers = triggers; }
  // The graphic the colour tint goes to.
  Graphic* TargetGraphic() const { return m_targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  // The target graphic when it is an image (the sprite swap's); setting it sets the target graphic.
  UI::Image* Image() const;
  void SetImage(UI::Image* image);
  bool Interactable() const { return m_interactable; }
  // Switching off drops the selection when this control holds it.
  void SetInteractable(bool value);
  // Interactable, and no canvas group above forbids it.
  virtual bool IsInteractable() const;

  // ---- Selection ----
  // Makes this the event system's selection; nothing without an event system or while it is changing selection.
  virtual void Select();

  // ---- Navigation ----
  // The explicit neighbour, or the nearest interactable selectable that way when the mode allows the axis.
  virtual Selectable* FindSelectableOnLeft() const;
  virtual Selectable* FindSelectableOnRight() const;
  virtual Selectable* FindSelectableOnUp() const;
  virtual Selectable* FindSelectableOnDown() const;
  // The best-placed interactable, navigable selectable in the world direction from this one's edge; null when none.
  Selectable* FindSelectable(Vector3 direction) const;

  // ---- Event handlers ----
  void OnMove(AxisEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  // ---- State ----
  SelectionState CurrentSelectionState() const;
  bool IsHighlighted() const;
  bool IsPressed() const;
  // Shows the state: the state colour times the multiplier on the target graphic (faded unless instant), or the
  // state sprite on the image. Overrides may add their own look.
  virtual void DoStateTransition(SelectionState state, bool instant);
  // Forgets pointer and selection and shows the normal look at once.
  virtual void InstantClearState();
  void EvaluateAndTransitionToSelectionState();

  // ---- Lifecycle ----
  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasGroupChanged() override;

 private:
  void OnSetProperty();
  void Navigate(AxisEventData& eventData, Selectable* target);

  UI::Navigation m_navigation;
  Selectable::Transition m_transition = Selectable::Transition::ColorTint;
  ColorBlock m_colors;
  UI::SpriteState m_spriteState;
  UI::AnimationTriggers m_animationTriggers;
  bool m_interactable = true;
  Ref<Graphic> m_targetGraphic;

  bool m_isPointerInside = false;
  bool m_isPointerDown = false;
  bool m_hasSelection = false;
  bool m_groupsAllowInteraction = true;
};

}  // namespace VornEngine::UI
