// The project windows' contents in code.

#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/ProjectFolderView.h"
#include "editor_shell/ProjectItemView.h"
#include "editor_shell/ProjectTreeView.h"
#include "editor_shell/ProjectView.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

// Both the icon's size and the start of the text beside it come from this value, so changing it
// moves the two together.
constexpr float kIconSize = 16.0f;
constexpr float kProjectFilterHeight = 24.0f;
// The tree's part of the Project window's width; the folder pane takes the rest.
constexpr float kTreeShare = 0.4f;
// Between the panes: the folder's items start their icons at their list's left edge, which kept them against the
// tree's highlighted row beside them.
constexpr float kPaneGap = 4.0f;

// A tree control template whose rows hold an icon and a label, and in the editor an icon and the rename field; a
// flat one (a folder's items) leaves the expander out.
UIControls::VirtualizingTreeView* RowTreeTemplate(RectTransform* parent, bool flat) {
  // Sets up the row once for both project lists. The presenter and the editor get the same icon
  // and the same text offset, so an item's name stays in place when the rename field replaces its
  // label. As the tree is only a template, it is not activated.
  UIControls::ItemControlTemplates::Options options;
  options.activate = false;
  options.flat = flat;
  UIControls::VirtualizingTreeView* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(parent, options);
  RectTransform* row = tree->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  UIControls::ItemControlTemplates::ShowRowSelection(*row);
  auto* presenter = static_cast<RectTransform*>(row->Find("ItemPresenter"));
  // CreateProjectFolderContent later finds this icon by searching the presenter for an Image, so
  // another image placed ahead of it would be picked up in its stead.
  EditorShellTemplates::CreateProjectRowIcon(presenter);
  VornEngine::UI::Text* label = VornEngine::UI::UIFactory::CreateText(presenter, "");
  EditorShellTemplates::PlaceBesideProjectRowIcon(*static_cast<RectTransform*>(label->Transform()));
  auto* editorPresenter = static_cast<RectTransform*>(row->Find("EditorPresenter"));
  EditorShellTemplates::CreateProjectRowIcon(editorPresenter);
  VornEngine::UI::InputField* rename = VornEngine::UI::UIFactory::CreateInputField(editorPresenter);
  rename->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  EditorShellTemplates::PlaceBesideProjectRowIcon(*static_cast<RectTransform*>(rename->Transform()));
  EditorShellTemplates::FitFieldTextToHeight(*static_cast<RectTransform*>(rename->Transform()));
  return tree;
}

}  // namespace

// Anchor and pivot are both at the middle of the left edge, so the icon stays vertically centred
// whatever the row's height and its left side touches the presenter's edge.
VornEngine::UI::Image* EditorShellTemplates::CreateProjectRowIcon(RectTransform* presenter) {
  VornEngine::UI::Image* image = VornEngine::UI::UIFactory::CreateImage(presenter);
  auto* rect = static_cast<RectTransform*>(image->Transform());
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({0, 0.5f});
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta({kIconSize, kIconSize});
  return image;
}

// Gives the field's text parts its full height, with 4 units of margin left and right and none
// above or below: a field 24 high has text areas 24 high. The parts are found by name, and one
// that is absent is skipped.
void EditorShellTemplates::FitFieldTextToHeight(RectTransform& field) {
  constexpr float kInset = 4.0f;
  for (const char* part : {"Text", "Placeholder"}) {
    auto* rect = static_cast<RectTransform*>(field.Find(part));
    if (!rect) continue;
    UIControls::RectTransformExtensions::Stretch(*rect);
    rect->SetOffsetMin({kInset, 0});
    rect->SetOffsetMax({-kInset, 0});
  }
}

// Only the left edge moves in from the full rectangle, by 16 + 4 = 20, so in a presenter 200 wide
// the text runs from 20 to 200.
void EditorShellTemplates::PlaceBesideProjectRowIcon(RectTransform& rect) {
  UIControls::RectTransformExtensions::Stretch(rect);
  rect.SetOffsetMin({kIconSize + 4, 0});
}

// Splits the width at kTreeShare and leaves the filter strip free above both panes. In a window of
// 700 by 400 the tree covers 0 to 280 and the folder 284 to 700, each 376 high. The gap is taken
// from the folder's side only.
void EditorShellTemplates::PlaceProjectPane(RectTransform& rect, bool folderTree) {
  rect.SetAnchorMin({folderTree ? 0 : kTreeShare, 0});
  rect.SetAnchorMax({folderTree ? kTreeShare : 1, 1});
  rect.SetOffsetMin({folderTree ? 0 : kPaneGap, 0});
  rect.SetOffsetMax({0, -kProjectFilterHeight});
}

// Serves both as a window of its own and as the Project window's left pane. The size set here
// matters only on its own; as a pane, PlaceProjectPane replaces it through the anchors and
// offsets.
SceneObject* EditorShellTemplates::CreateProjectTreeContent() {
  SceneObject* root = SceneObject::CreateTemplate("ProjectTree");
  auto* rootRect = root->AddComponent<RectTransform>();
  rootRect->SetSizeDelta({300, 400});
  auto* view = root->AddComponent<ProjectTreeView>();
  view->FolderIcon = VornEngine::Resources::Load<VornEngine::Sprite>("FolderLarge");

  UIControls::VirtualizingTreeView* tree = RowTreeTemplate(rootRect, false);
  tree->SceneObject()->SetName("TreeViewPrefab");
  view->TreeViewPrefab = tree->SceneObject();
  return root;
}

SceneObject* EditorShellTemplates::CreateProjectFolderContent() {
  SceneObject* root = SceneObject::CreateTemplate("ProjectFolder");
  auto* rootRect = root->AddComponent<RectTransform>();
  rootRect->SetSizeDelta({400, 400});
  auto* view = root->AddComponent<ProjectFolderView>();
  // Flat, since a folder's items are shown as a list with no expanders. It is still a tree
  // control, handed to the view as its list box template.
  UIControls::VirtualizingTreeView* list = RowTreeTemplate(rootRect, true);
  list->SceneObject()->SetName("ListBoxPrefab");
  RectTransform* row = list->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  auto* presenter = static_cast<RectTransform*>(row->Find("ItemPresenter"));
  // The search has to include inactive objects, because the list was built without being
  // activated.
  auto* image = presenter->SceneObject()->GetComponentInChildren<VornEngine::UI::Image>(true);
  // The item view sits on the icon's own object and uses that same image for its preview. It is
  // added to the presenter's icon only, not to the one beside the rename field.
  image->SceneObject()->AddComponent<ProjectItemView>()->m_imgPreview = image;
  view->ListBoxPrefab = list->SceneObject();
  return root;
}

// Puts the filter on top and builds the two panes with the same functions as the separate windows,
// then gives the view the components found on their roots.
SceneObject* EditorShellTemplates::CreateProjectContent() {
  SceneObject* root = SceneObject::CreateTemplate("Project");
  auto* rootRect = root->AddComponent<RectTransform>();
  rootRect->SetSizeDelta({700, 400});
  auto* view = root->AddComponent<ProjectView>();
  view->m_filterInput = EditorShellTemplates::CreateFilterField(*rootRect, kProjectFilterHeight);
  SceneObject* tree = CreateProjectTreeContent();
  auto* treeRect = tree->GetComponent<RectTransform>();
  // The pane is parented before it is placed, since its anchors are fractions of this window's
  // rectangle.
  treeRect->SetParent(rootRect, false);
  PlaceProjectPane(*treeRect, true);
  view->m_projectTree = tree->GetComponent<ProjectTreeView>();
  SceneObject* folder = CreateProjectFolderContent();
  auto* folderRect = folder->GetComponent<RectTransform>();
  folderRect->SetParent(rootRect, false);
  // Passing false picks the right-hand pane, beyond the tree's share and the gap.
  PlaceProjectPane(*folderRect, false);
  view->m_projectResources = folder->GetComponent<ProjectFolderView>();
  return root;
}

}  // namespace Arbelt::DaRevadi
