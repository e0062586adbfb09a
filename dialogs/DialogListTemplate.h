#pragma once
// The list of the dialogs' window forms, built in code: it fills its parent above a bar along the bottom, its rows
// a finger can hit, each row an icon (given back through rowIcon, hidden until a row shows it) and a label, led by
// the expander unless the list is flat (its items never have children); and the toggles of a dialog's top bar.

namespace VornEngine::UI {
class Image;
class RectTransform;
}  // namespace VornEngine::UI

namespace Arbelt::UIControls {
class VirtualizingTreeView;
}

namespace Arbelt::DaRevadi {

UIControls::VirtualizingTreeView* CreateDialogList(VornEngine::UI::RectTransform* parent, bool flat,
                                                   VornEngine::UI::Image** rowIcon = nullptr);
// A toggle of a dialog's top bar: its box in the middle of its height, the label beside it.
void LayOutDialogToggle(VornEngine::UI::RectTransform& toggle);

}  // namespace Arbelt::DaRevadi
