#include "dialogs/ProjectDialogsTemplates.h"

#include "dialogs/DialogListTemplate.h"

#include "dialogs/ProjectsDialog.h"
#include "dialogs/SaveAssetDialog.h"
#include "dialogs/SaveSceneDialog.h"
#include "dialogs/SelectObjectDialog.h"
#include "editor_shell/ProjectItemView.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/Vesk_Text.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "view_models/DelayedTextUpdater.h"

namespace Arbelt::DaRevadi {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

namespace {

// Rows and buttons a finger can hit.
constexpr float kRowHeight = 36;
constexpr float kIconSize = 24;
constexpr float kButtonBarHeight = 48;
constexpr float kButtonWidth = 110;

RectTransform* Rect(VornEngine::Component* component) { return static_cast<RectTransform*>(component->Transform()); }

VornEngine::UI::Button* CreateBarButton(RectTransform* bar, const std::string& name, float right) {
  VornEngine::UI::Button* button = VornEngine::UI::UIFactory::CreateButton(bar, name);
  button->SceneObject()->SetName(name);
  RectTransform* rect = Rect(button);
  rect->SetAnchorMin({1, 0.5f});
  rect->SetAnchorMax({1, 0.5f});
  rect->SetPivot({1, 0.5f});
  rect->SetSizeDelta({kButtonWidth, kButtonBarHeight - 8});
  rect->SetAnchoredPosition({-right, 0});
  return button;
}

}  // namespace

UIControls::VirtualizingTreeView* CreateDialogList(RectTransform* parent, bool flat, VornEngine::UI::Image** rowIcon) {
  UIControls::ItemControlTemplates::Options options;
  options.rowHeight = kRowHeight;
  options.activate = false;
  options.flat = flat;
  UIControls::VirtualizingTreeView* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(parent, options);
  RectTransform* list = Rect(tree);
  UIControls::RectTransformExtensions::Stretch(*list);
  list->SetOffsetMin({0, kButtonBarHeight});
  RectTransform* row = tree->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  auto* presenter = static_cast<RectTransform*>(row->Find("ItemPresenter"));
  RectTransform* icon = Rect(VornEngine::UI::UIFactory::CreateImage(presenter));
  icon->SetAnchorMin({0, 0.5f});
  icon->SetAnchorMax({0, 0.5f});
  icon->SetPivot({0, 0.5f});
  icon->SetSizeDelta({kIconSize, kIconSize});
  icon->SetAnchoredPosition({4, 0});
  icon->SceneObject()->SetActive(false);
  if (rowIcon) *rowIcon = icon->SceneObject()->GetComponent<VornEngine::UI::Image>();
  auto* label = presenter->SceneObject()->GetComponent<VornEngine::UI::Vesk_Text>();
  label->SetMargin({kIconSize + 12, 0, 0, 0});
  label->SetAlignment(VornEngine::UI::TextAlignmentOptions::Left);
  UIControls::ItemControlTemplates::ShowRowSelection(*row);
  return tree;
}

void LayOutDialogToggle(RectTransform& toggle) {
  auto* box = static_cast<RectTransform*>(toggle.Find("Background"));
  box->SetAnchorMin({0, 0.5f});
  box->SetAnchorMax({0, 0.5f});
  box->SetAnchoredPosition({4 + kIconSize / 2, 0});
  box->SetSizeDelta({kIconSize, kIconSize});
  UIControls::RectTransformExtensions::Stretch(*static_cast<RectTransform*>(box->Find("Checkmark")));
  static_cast<RectTransform*>(toggle.Find("Label"))->SetOffsetMin({kIconSize + 10, 1});
}

SceneObject* ProjectDialogsTemplates::CreateProjectsDialogContent() {
  SceneObject* root = SceneObject::CreateTemplate("OpenProject");
  auto* rect = root->AddComponent<RectTransform>();
  rect->SetSizeDelta({420, 360});
  auto* dialog = root->AddComponent<ProjectsDialog>();
  dialog->ProjectIcon = VornEngine::Resources::Load<VornEngine::Sprite>("QvE_Dialog_OpenProject");
  dialog->m_inputDialogPrefab = EditorShellTemplates::CreateInputDialogContent()->GetComponent<InputDialog>();
  UIControls::VirtualizingTreeView* tree = CreateDialogList(rect, true);
  tree->SceneObject()->SetName("Projects");
  dialog->m_treeView = tree;
  tree->SceneObject()->SetActive(true);

  RectTransform* bar = Rect(VornEngine::UI::UIFactory::CreatePanel(rect));
  bar->SceneObject()->SetName("Buttons");
  bar->SetAnchorMin({0, 0});
  bar->SetAnchorMax({1, 0});
  bar->SetPivot({0.5f, 0});
  bar->SetSizeDelta({0, kButtonBarHeight});
  bar->SetAnchoredPosition({0, 0});
  dialog->m_btnDelete = CreateBarButton(bar, "Delete", 4);
  dialog->m_btnNew = CreateBarButton(bar, "New", 8 + kButtonWidth);
  return root;
}

namespace {

// A folder tree above a name field along the bottom, the content of both save dialogs.
template <class Window>
Window* CreateSaveContent(const char* name, VornEngine::Ref<VornEngine::UI::Vesk_InputField> Window::*input) {
  SceneObject* root = SceneObject::CreateTemplate(name);
  auto* rect = root->AddComponent<RectTransform>();
  rect->SetSizeDelta({420, 360});
  auto* dialog = root->AddComponent<Window>();
  UIControls::VirtualizingTreeView* tree = CreateDialogList(rect, false);
  tree->SceneObject()->SetName("Folders");
  tree->SceneObject()->SetActive(true);
  VornEngine::UI::Vesk_InputField* field = VornEngine::UI::UIFactory::CreatePackageInputField(rect);
  dialog->*input = field;
  field->SceneObject()->SetName("Input");
  RectTransform* placed = Rect(field);
  placed->SetAnchorMin({0, 0});
  placed->SetAnchorMax({1, 0});
  placed->SetPivot({0.5f, 0});
  placed->SetSizeDelta({-8, kButtonBarHeight - 8});
  placed->SetAnchoredPosition({0, 4});
  return dialog;
}

}  // namespace

SceneObject* ProjectDialogsTemplates::CreateSaveSceneDialogContent() {
  auto* dialog = CreateSaveContent<SaveSceneDialog>("SaveScene", &SaveSceneDialog::Input);
  dialog->FolderIcon = VornEngine::Resources::Load<VornEngine::Sprite>("QvEAsset_FolderLarge");
  dialog->SceneIcon = VornEngine::Resources::Load<VornEngine::Sprite>("QvEAsset_SceneLarge");
  return dialog->SceneObject();
}

SceneObject* ProjectDialogsTemplates::CreateSaveAssetDialogContent() {
  auto* dialog = CreateSaveContent<SaveAssetDialog>("SaveAsset", &SaveAssetDialog::Input);
  dialog->FolderIcon = VornEngine::Resources::Load<VornEngine::Sprite>("QvEAsset_FolderLarge");
  dialog->DefaultAssetIcon = VornEngine::Resources::Load<VornEngine::Sprite>("QvEAsset_Default");
  return dialog->SceneObject();
}

SceneObject* ProjectDialogsTemplates::CreateSelectObjectDialogContent() {
  SceneObject* root = SceneObject::CreateTemplate("SelectObject");
  auto* rect = root->AddComponent<RectTransform>();
  rect->SetSizeDelta({420, 360});
  auto* dialog = root->AddComponent<SelectObjectDialog>();
  VornEngine::UI::Image* rowIcon = nullptr;
  UIControls::VirtualizingTreeView* tree = CreateDialogList(rect, true, &rowIcon);
  tree->SceneObject()->SetName("Objects");
  RectTransform* list = Rect(tree);
  list->SetOffsetMin({0, 0});
  list->SetOffsetMax({0, -kButtonBarHeight});
  // Each row's thumbnail: the item's stored preview, else its kind's icon.
  rowIcon->SceneObject()->AddComponent<ProjectItemView>()->m_imgPreview = rowIcon;
  dialog->m_treeView = tree;
  tree->SceneObject()->SetActive(true);

  // Along the top: the filter, then the two tabs; the assets toggle is on for the assets tab.
  RectTransform* bar = Rect(VornEngine::UI::UIFactory::CreatePanel(rect));
  bar->SceneObject()->SetName("Top");
  bar->SetAnchorMin({0, 1});
  bar->SetAnchorMax({1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetSizeDelta({0, kButtonBarHeight});
  bar->SetAnchoredPosition({0, 0});
  auto* group = bar->SceneObject()->AddComponent<VornEngine::UI::ToggleGroup>();
  VornEngine::UI::Toggle* tabs[2] = {};
  const char* names[2] = {"Scene", "Assets"};
  for (int i = 0; i < 2; ++i) {
    tabs[i] = VornEngine::UI::UIFactory::CreateToggle(bar, names[i]);
    tabs[i]->SceneObject()->SetName(names[i]);
    RectTransform* placed = Rect(tabs[i]);
    placed->SetAnchorMin({1, 0.5f});
    placed->SetAnchorMax({1, 0.5f});
    placed->SetPivot({1, 0.5f});
    placed->SetSizeDelta({kButtonWidth, kButtonBarHeight - 8});
    placed->SetAnchoredPosition({-(4 + i * (kButtonWidth + 4)), 0});
    LayOutDialogToggle(*placed);
    tabs[i]->SetIsOnWithoutNotify(i == 1);
    tabs[i]->SetGroup(group);
  }
  dialog->m_toggleAssets = tabs[1];
  VornEngine::UI::Vesk_InputField* field = VornEngine::UI::UIFactory::CreatePackageInputField(bar);
  field->SceneObject()->SetName("Filter");
  RectTransform* placed = Rect(field);
  UIControls::RectTransformExtensions::Stretch(*placed);
  placed->SetOffsetMin({4, 4});
  placed->SetOffsetMax({-(12 + 2 * kButtonWidth), -4});
  dialog->m_filter = field->SceneObject()->AddComponent<Views::DelayedTextUpdater>();
  return root;
}

std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>> ProjectDialogsTemplates::BuiltInContents() {
  return {
      {BuiltInWindowNames::OpenProject,
       EditorShellTemplates::Descriptor("Manage Projects", CreateProjectsDialogContent(), "QvE_Dialog_OpenProject")},
      {BuiltInWindowNames::SaveScene,
       EditorShellTemplates::Descriptor("Save Scene", CreateSaveSceneDialogContent(), "QvE_Dialog_SaveAs")},
      {BuiltInWindowNames::SaveAsset,
       EditorShellTemplates::Descriptor("Save Asset", CreateSaveAssetDialogContent(), "QvE_Dialog_SaveAs")},
      {BuiltInWindowNames::SelectObject,
       EditorShellTemplates::Descriptor("Select Object", CreateSelectObjectDialogContent(), "QvE_Dialog_Select")},
  };
}

}  // namespace Arbelt::DaRevadi
