#pragma once
// A command button of the editing screen: its object made from a template, its control, whether it may show and
// act now, its action, and the message a toast shows when it may not act. A shown button is always pressable: a
// press it may not act on explains why instead of the button being greyed out.
//
// Records are shared (toolbars, option panels and settings panels keep them in lists), so they live in a
// std::shared_ptr: the click listener holds its record weakly and does nothing once the record is gone.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"

namespace Arbelt::QvCommon {

class UIButtonInfo : public std::enable_shared_from_this<UIButtonInfo> {
 public:
  // True: the button is shown.
  using ShowButton = std::function<bool()>;
  // True: the action may run now.
  using CanClick = std::function<bool()>;
  using ButtonClick = std::function<void()>;

  // ---- Construction ----
  // A template's copy under the parent that only shows and hides (a gap in a toolbar): no control, no action, no
  // listener. A null parent leaves the copy at the scene's root; a null template throws ArgumentNullException.
  static std::shared_ptr<UIButtonInfo> CreateSpacer(const VornEngine::SceneObject* prefab, VornEngine::Transform* parent,
                                                    ShowButton show);
  // A template's copy under the parent at unit scale, zero position and rotation, labelled on its first text (itself
  // and its descendants), with the icon (when given) on the image of its second child, listening for clicks. A
  // null template throws ArgumentNullException; an icon for a template without a second child throws
  // ArgumentOutOfRangeException.
  static std::shared_ptr<UIButtonInfo> CreateButton(const VornEngine::SceneObject* prefab, VornEngine::Sprite* icon,
                                                    const std::string& label, VornEngine::Transform* parent,
                                                    ShowButton show, CanClick canClick, ButtonClick click,
                                                    std::string errorMessage);

  // ---- The button ----
  // Owned by whoever made the record; destroyed with its toolbar or panel.
  VornEngine::Ref<VornEngine::SceneObject> Go;
  // Absent for spacers.
  VornEngine::Ref<VornEngine::UI::Button> UiButton;
  // Absent: the visibility is never changed.
  ShowButton Show;
  CanClick CanButtonClick;
  // Absent: no click listener.
  ButtonClick Click;
  // Empty: a refused click shows nothing.
  std::string ErrorMessage;

  // ---- Listening ----
  // Both act only when there is an action and a control. The record must be held by a std::shared_ptr.
  void AddListener();
  void RemoveListener();
  // The click handler of this record; every one made for the same record is equal to the others.
  VornEngine::UI::Button::ButtonClickedEvent::Listener Listener();

  // ---- Refreshing and clicking ----
  // The control is made interactable when it has a may-act test; the object is shown exactly when it may show. A
  // missing part leaves its half alone.
  void ToggleVisibility();
  // Runs the action when it may act, else toasts the message (when there is one).
  void ClickErrorMessage();
};

}  // namespace Arbelt::QvCommon
