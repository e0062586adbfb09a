/*
 * Builds the contents of the two asset-library dialogs as template objects in code, then wraps
 * each in a window descriptor under its built-in window name. Both start from the same sized root,
 * get their dialog component, and then have lists, toggle, images and text created under that root
 * and stored in the dialog's public fields. The dialogs read those fields on their first frame, so
 * a builder has to fill them before it returns. Some parts are found later by component type or
 * child name rather than by field, so where they sit in the hierarchy matters too.
 */
#include "dialogs/AssetLibraryDialogsTemplates.h"

#include "dialogs/AssetLibraryImportDialog.h"
#include "dialogs/AssetLibrarySelectDialog.h"
#include "dialogs/DialogListTemplate.h"
#include "editor_shell/AssetLibraryImportStatus.h"
#include "editor_shell/AssetLibraryImportToggle.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/ProjectItemView.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::DaRevadi {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

namespace {

// Shared by the lists' top offset and the toggle's height, so changing it moves both together.
constexpr float kTopBarHeight = 48;

// The cast is unchecked: the component has to sit on an object whose transform is a RectTransform.
RectTransform* Rect(VornEngine::Component* component) { return static_cast<RectTransform*>(component->Transform()); }

RectTransform* NewContent(const char* name) {
  auto* rect = SceneObject::CreateTemplate(name)->AddComponent<RectTransform>();
  rect->SetSizeDelta({420, 360});
  return rect;
}

// A dialog list filling the content, below a top bar when there is one.
UIControls::VirtualizingTreeView* CreateList(RectTransform* content, const char* name, float top, bool flat,
                                             VornEngine::UI::Image** rowIcon = nullptr) {
  // rowIcon is passed straight on; a caller that leaves it null asks for no icon pointer back.
  UIControls::VirtualizingTreeView* tree = CreateDialogList(content, flat, rowIcon);
  tree->SceneObject()->SetName(name);
  Rect(tree)->SetOffsetMin({0, 0});
  // The upper edge goes down by top: in content 360 high, a top of 48 leaves a list 312 high, and
  // 0 leaves the full 360.
  Rect(tree)->SetOffsetMax({0, -top});
  tree->SceneObject()->SetActive(true);
  return tree;
}

}  // namespace

SceneObject* AssetLibraryDialogsTemplates::CreateSelectAssetLibraryDialogContent() {
  RectTransform* content = NewContent("SelectAssetLibrary");
  auto* dialog = content->SceneObject()->AddComponent<AssetLibrarySelectDialog>();
  // Both lists take the same area and both are active here; the dialog's Rebind later leaves just
  // the current one active.
  dialog->m_builtInTreeView = CreateList(content, "BuiltIn", kTopBarHeight, true);
  dialog->m_externalTreeView = CreateList(content, "External", kTopBarHeight, true);
  dialog->AssetLibraryIcon = VornEngine::Resources::Load<VornEngine::Sprite>("QvEAsset_FolderSmall");
  VornEngine::UI::Toggle* toggle = VornEngine::UI::UIFactory::CreateCheckBox(content, "Built-in");
  toggle->SceneObject()->SetName("BuiltInToggle");
  RectTransform* placed = Rect(toggle);
  placed->SetAnchorMin({0, 1});
  placed->SetAnchorMax({1, 1});
  placed->SetPivot({0.5f, 1});
  // With the anchors spanning the top edge, the width is the content's less 8 and the height is 48
  // - 8 = 40. Hung 4 below the top, the toggle covers 4 to 44 of the 48 bar, an even margin of 4.
  placed->SetSizeDelta({-8, kTopBarHeight - 8});
  placed->SetAnchoredPosition({0, -4});
  LayOutDialogToggle(*placed);
  // Set without raising the change event. The dialog reads IsOn on its first frame, so it starts
  // on the built-in list.
  toggle->SetIsOnWithoutNotify(true);
  dialog->m_builtInToggle = toggle;
  return content->SceneObject();
}

SceneObject* AssetLibraryDialogsTemplates::CreateImportAssetsDialogContent() {
  RectTransform* content = NewContent("ImportAssets");
  auto* dialog = content->SceneObject()->AddComponent<AssetLibraryImportDialog>();
  VornEngine::UI::Image* rowIcon = nullptr;
  UIControls::VirtualizingTreeView* tree = CreateList(content, "ImportAssetsTreeView", 0, false, &rowIcon);
  // The view goes on the icon's own object, so when row binding activates the view's object, the
  // icon is what appears.
  rowIcon->SceneObject()->AddComponent<ProjectItemView>()->m_imgPreview = rowIcon;
  // The row's status at its right end; its check box, which selects with descendants and ancestors, is the row's
  // own selection toggle.
  RectTransform* row = tree->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  // The status image must be under the presenter, because row binding searches only the
  // presenter's children for AssetLibraryImportStatus.
  auto* presenter = static_cast<RectTransform*>(row->Find("ItemPresenter"));
  RectTransform* status = Rect(VornEngine::UI::UIFactory::CreateImage(presenter));
  // Anchors and pivot all at the middle of the right edge: the 24-wide image, moved by -4, spans
  // from 28 to 4 units left of that edge whatever the row's width.
  status->SetAnchorMin({1, 0.5f});
  status->SetAnchorMax({1, 0.5f});
  status->SetPivot({1, 0.5f});
  status->SetSizeDelta({24, 24});
  status->SetAnchoredPosition({-4, 0});
  // No sprite for "none": an entry that imports as it is shows no status.
  auto* shown = status->SceneObject()->AddComponent<AssetLibraryImportStatus>();
  shown->m_statusNew = VornEngine::Resources::Load<VornEngine::Sprite>("QvE_ImportStatus_New");
  shown->m_statusWarning = VornEngine::Resources::Load<VornEngine::Sprite>("QvE_ImportStatus_Warning");
  shown->m_statusOverwrite = VornEngine::Resources::Load<VornEngine::Sprite>("QvE_ImportStatus_Overwrite");
  row->Find("Toggle")->SceneObject()->AddComponent<AssetLibraryImportToggle>();
  VornEngine::UI::Text* none = VornEngine::UI::UIFactory::CreateText(content, "Nothing to import");
  none->SceneObject()->SetName("NoItemsToImport");
  UIControls::RectTransformExtensions::Stretch(*Rect(none));
  // Starts hidden; the dialog switches it on, and the tree off, when the library offers nothing.
  none->SceneObject()->SetActive(false);
  dialog->m_txtNoItemsToImport = none->SceneObject();
  return content->SceneObject();
}

std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>>
AssetLibraryDialogsTemplates::BuiltInContents() {
  // Each call builds both contents again, so a second call makes a second set of template objects.
  return {{BuiltInWindowNames::SelectAssetLibrary,
           EditorShellTemplates::Descriptor("Select Asset Library", CreateSelectAssetLibraryDialogContent(),
                                            "QvE_Dialog_Import")},
          {BuiltInWindowNames::ImportAssets,
           EditorShellTemplates::Descriptor("Import Assets", CreateImportAssetsDialogContent(), "QvE_Dialog_Import")}};
}

}  // namespace Arbelt::DaRevadi
