#pragma once
// What the tree windows in their view-model form share: the binding of a tree control to a tree view model, the
// binding of a window's view (its events, drags, edit pulse and context menu) to it, and the rows' label and
// rename field bound to the row's item. Every name is "<view-model type>.<member>", so a view model put in the
// window's place by ViewModelBase::ReplaceWith answers for all of them.

#include <string>

namespace VornEngine {
class SceneObject;
}

namespace VornEngine::UI {
class RectTransform;
class Text;
class Vesk_InputField;
}  // namespace VornEngine::UI

namespace Arbelt::UIControls {
class SelectableBinding;
class VirtualizingTreeView;
}  // namespace Arbelt::UIControls

namespace Arbelt::DaRevadi::ViewModels::TreeWindowParts {

// Binds the tree on its own object to the view model's data source, drag state and hooks: a right click or a
// hold opens the view model's menu, a double click is its item hook; the tree selects on pointer up, as the
// shell's trees do, so that a drag does not select first.
void BindTree(UIControls::VirtualizingTreeView& tree, const std::string& viewModelType);

// Puts the view binding on the content, whose view and context-menu view it binds to the view model.
void BindView(VornEngine::SceneObject& content, const std::string& viewModelType);

// The row template's presenters serve the row's item under that type name; the rename field (in the editing
// presenter, below its own object) follows the item's Name, writes it when its row editor commits (Return or
// leaving the field; Escape writes nothing) and enters text entry when the row starts editing.
void BindRowPresenters(UIControls::VirtualizingTreeView& tree, const std::string& rowType,
                       VornEngine::UI::Vesk_InputField& rename);

// The rename field in a row's editor presenter, its text and hint fitted to the row's height; the caller places it.
VornEngine::UI::Vesk_InputField* AddRenameField(VornEngine::UI::RectTransform& editorPresenter);

// The label shows the row item's Name; the binding, for more of the label's properties.
UIControls::SelectableBinding* BindRowName(VornEngine::UI::Text& label, const std::string& rowType);

// The filter field along the top of the window's content, writing the view-model property ("<type>.<member>") on
// every keystroke, as the shell's windows filter.
void AddFilterField(VornEngine::UI::RectTransform& content, float height, const std::string& viewModelProperty);

}  // namespace Arbelt::DaRevadi::ViewModels::TreeWindowParts
