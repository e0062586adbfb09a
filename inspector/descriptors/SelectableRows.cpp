/*
 * Appends the rows common to selectables to a list the caller owns. Append tests the edited
 * components to decide which optional rows belong, builds the navigation children first and
 * attaches them to their parent row at the end. The conditions are evaluated once per call, so the
 * rows reflect the components' state at that moment.
 */
#include "inspector/descriptors/SelectableRows.h"

#include <functional>

#include "inspector/ComponentDescriptorUtils.h"
#include "inspector/Range.h"
#include "inspector/descriptors/DescriptorRows.h"
#include "platform/ui/Selectable.h"

namespace Arbelt::DaRevadi {

namespace {

using VornEngine::UI::Selectable;

// Stops at the first selectable that fails the test. The editor is dereferenced without a check,
// so it must not be null.
bool EverySelectable(const ComponentEditor* editor, const std::function<bool(const Selectable&)>& test) {
  for (const Reflection::Value& component : editor->Components()) {
    const Selectable* selectable = component.ReferenceAs<Selectable>();
    // A component that does not resolve to a Selectable is skipped and does not count as a
    // failure.
    if (selectable && !test(*selectable)) return false;
  }
  return true;
}

}  // namespace

void SelectableRows::Append(ComponentEditor* editor, std::vector<PropertyDescriptor>& list) {
  using VornEngine::UI::ColorBlock;
  using VornEngine::UI::Navigation;
  const DescriptorRows rows(editor);

  // The mode row is present in every case, so the user can still switch modes when the explicit
  // targets are hidden.
  std::vector<PropertyDescriptor> navigation{rows.Child("Selectable_Mode", "Mode", rows.Of<Navigation>("mode"))};
  // With two selectables, one explicit and one not, the test fails on the second and the four
  // target rows are left out.
  if (EverySelectable(editor, [](const Selectable& s) { return s.Navigation().GetMode() == Navigation::Mode::Explicit; })) {
    navigation.push_back(rows.Child("Selectable_SelectOnUp", "Select On Up", rows.Of<Navigation>("selectOnUp")));
    navigation.push_back(rows.Child("Selectable_SelectOnDown", "Select On Down", rows.Of<Navigation>("selectOnDown")));
    navigation.push_back(rows.Child("Selectable_SelectOnLeft", "Select On Left", rows.Of<Navigation>("selectOnLeft")));
    navigation.push_back(
        rows.Child("Selectable_SelectOnRight", "Select On Right", rows.Of<Navigation>("selectOnRight")));
  }

  list.push_back(rows.Plain("Selectable_Interactable", "Interactable", rows.Of<Selectable>("interactable")));
  list.push_back(rows.Plain("Selectable_TargetGraphic", "Target Graphic", rows.Of<Selectable>("targetGraphic")));
  // The whole Colors row, not just its children, disappears as soon as one selectable uses another
  // transition.
  if (EverySelectable(editor, [](const Selectable& s) { return s.GetTransition() == Selectable::Transition::ColorTint; })) {
    PropertyDescriptor colors = rows.Plain("Selectable_Colors", "Colors", rows.Of<Selectable>("colors"));
    colors.ChildDesciptors = {
        rows.Child("Selectable_NormalColor", "Normal Color", rows.Of<ColorBlock>("normalColor")),
        rows.Child("Selectable_HighlightedColor", "Highlighted Color", rows.Of<ColorBlock>("highlightedColor")),
        rows.Child("Selectable_PressedColor", "Pressed Color", rows.Of<ColorBlock>("pressedColor")),
        rows.Child("Selectable_SelectedColor", "Selected Color", rows.Of<ColorBlock>("selectedColor")),
        rows.Child("Selectable_DisabledColor", "Disabled Color", rows.Of<ColorBlock>("disabledColor")),
        rows.Child("Selectable_ColorMultiplier", "Color Multiplier", rows.Of<ColorBlock>("colorMultiplier")),
        rows.Child("Selectable_FadeDuration", "Fade Duration", rows.Of<ColorBlock>("fadeDuration"))};
    // Index 5 is Color Multiplier, counting from Normal Color at 0; inserting or reordering
    // children above it would put the range on a different row.
    colors.ChildDesciptors[5].PropertyMetadata = Reflection::Value(Range{0, 1});
    list.push_back(std::move(colors));
  }
  PropertyDescriptor navigationRow = rows.Plain("Selectable_Navigation", "Navigation", rows.Of<Selectable>("navigation"));
  navigationRow.ChildDesciptors = std::move(navigation);
  // The explicit target rows are chosen while building, so a changed mode shows its proper rows
  // only after a rebuild.
  navigationRow.ValueChangedCallback = ComponentDescriptorUtils::RebuildCallback(editor);
  list.push_back(std::move(navigationRow));
}

}  // namespace Arbelt::DaRevadi
