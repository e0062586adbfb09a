#pragma once
// The file browser's parts built in code onto a content's root: the drop-down of places along the top, the list of
// the folder's rows (each an icon and a label) in the middle and the path's input field ("Input") along the bottom.

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::DaRevadi {

class FileBrowser;

class FileBrowserTemplates {
 public:
  // Adds the browser to the root's object with its parts as the root's children.
  static FileBrowser* AddFileBrowser(VornEngine::UI::RectTransform* root);
};

}  // namespace Arbelt::DaRevadi
