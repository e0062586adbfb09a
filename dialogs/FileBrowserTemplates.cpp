/*
 * Builds the file browser's widgets under a given root and attaches the component that drives
 * them. The component is added first, then its sprites, drop-down and input field go into its
 * public fields as each is made; the list gets no field, only the object name "List". The bars and
 * the list's insets share one height constant, so changing it keeps the three parts from
 * overlapping.
 */
#include "dialogs/FileBrowserTemplates.h"

#include "dialogs/FileBrowser.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

using VornEngine::UI::RectTransform;

namespace {

constexpr float kBarHeight = 30;
constexpr float kIconSize = 16;
constexpr float kInset = 4;  // the rows' icon from their left edge

// A bar across the root's top or bottom edge.
void Bar(RectTransform& rect, float edge) {
  // Both anchors and the pivot sit on the same edge, so the bar grows inwards: edge 1 hangs it
  // from the top, edge 0 stands it on the bottom. The zero width delta keeps it as wide as the
  // root.
  rect.SetAnchorMin({0, edge});
  rect.SetAnchorMax({1, edge});
  rect.SetPivot({0.5f, edge});
  rect.SetSizeDelta({0, kBarHeight});
  rect.SetAnchoredPosition({0, 0});
}

RectTransform* RectOf(VornEngine::Component* component) { return static_cast<RectTransform*>(component->Transform()); }

// Rows of an icon a little in from the left, as in the dialogs' other lists, and a label beside it.
UIControls::VirtualizingTreeView* List(RectTransform* root) {
  UIControls::ItemControlTemplates::Options options;
  // Kept inactive until the row template below has its icon and label; the list is switched on at
  // the end.
  options.activate = false;
  options.flat = true;
  UIControls::VirtualizingTreeView* list = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(root, options);
  RectTransform& rect = *RectOf(list);
  UIControls::RectTransformExtensions::Stretch(rect);
  // One bar height comes off the bottom and one off the top: a root 300 high leaves the list 240.
  rect.SetOffsetMin({0, kBarHeight});
  rect.SetOffsetMax({0, -kBarHeight});
  RectTransform* row = list->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  auto* presenter = static_cast<RectTransform*>(row->Find("ItemPresenter"));
  RectTransform& icon = *RectOf(VornEngine::UI::UIFactory::CreateImage(presenter));
  icon.SetAnchorMin({0, 0.5f});
  icon.SetAnchorMax({0, 0.5f});
  icon.SetPivot({0, 0.5f});
  icon.SetSizeDelta({kIconSize, kIconSize});
  icon.SetAnchoredPosition({kInset, 0});
  RectTransform& label = *RectOf(VornEngine::UI::UIFactory::CreateText(presenter, ""));
  UIControls::RectTransformExtensions::Stretch(label);
  // 4 + 16 + 4: the label starts 24 in, which leaves a gap of 4 after the icon.
  label.SetOffsetMin({kInset + kIconSize + 4, 0});
  UIControls::ItemControlTemplates::ShowRowSelection(*row);
  list->SceneObject()->SetActive(true);
  return list;
}

}  // namespace

FileBrowser* FileBrowserTemplates::AddFileBrowser(RectTransform* root) {
  auto* browser = root->SceneObject()->AddComponent<FileBrowser>();
  browser->FolderIcon = VornEngine::Resources::Load<VornEngine::Sprite>("FolderLarge");
  browser->FileIcon = VornEngine::Resources::Load<VornEngine::Sprite>("FileLarge");
  browser->Drives = VornEngine::UI::UIFactory::CreatePackageDropdown(root);
  browser->Drives->SceneObject()->SetName("Drives");
  Bar(*RectOf(browser->Drives.Get()), 1);
  List(root)->SceneObject()->SetName("List");
  browser->Input = VornEngine::UI::UIFactory::CreatePackageInputField(root);
  browser->Input->SceneObject()->SetName("Input");
  Bar(*RectOf(browser->Input.Get()), 0);
  return browser;
}

}  // namespace Arbelt::DaRevadi
