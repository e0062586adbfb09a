// The Hierarchy window's content in code.

#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/HierarchyView.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/RowEditField.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

// Used with both signs, positive for the filter strip and negative for the tree panel, so the two
// always meet without a gap or an overlap.
constexpr float kFilterHeight = 24.0f;

}  // namespace

// The sign of the height picks the part. A positive one gives a strip of that height along the
// parent's top edge; a negative one gives everything below such a strip. In a parent 400 high, 24
// covers 376 to 400 and -24 covers 0 to 376. Zero takes the second branch and fills the parent.
void EditorShellTemplates::PlaceInBand(RectTransform& rect, float height) {
  rect.SetAnchorMin({0, height > 0 ? 1.0f : 0.0f});
  rect.SetAnchorMax({1, 1});
  rect.SetOffsetMin({0, height > 0 ? -height : 0.0f});
  // A negative height is used as it stands, since an offset below the top anchor is negative
  // already.
  rect.SetOffsetMax({0, height > 0 ? 0.0f : height});
}

// Shared by the Hierarchy and Project windows. The height follows PlaceInBand's rule, so it must
// be positive for a strip at the top. The text parts are fitted afterwards, because a low strip
// leaves little room for vertical margins.
VornEngine::UI::InputField* EditorShellTemplates::CreateFilterField(RectTransform& parent, float height) {
  VornEngine::UI::InputField* filter = VornEngine::UI::UIFactory::CreateInputField(&parent);
  filter->SceneObject()->SetName("FilterInput");
  auto* rect = static_cast<RectTransform*>(filter->Transform());
  EditorShellTemplates::PlaceInBand(*rect, height);
  EditorShellTemplates::FitFieldTextToHeight(*rect);
  return filter;
}

// The tree is built under the root, beside TreePanel and not inside it, and the view receives the
// panel and the tree template as separate fields.
SceneObject* EditorShellTemplates::CreateHierarchyContent() {
  SceneObject* root = SceneObject::CreateTemplate("Hierarchy");
  auto* rootRect = root->AddComponent<RectTransform>();
  rootRect->SetSizeDelta({300, 400});
  auto* view = root->AddComponent<HierarchyView>();
  // The view's own greys suit a light window; in the toolkit's dark look a row reads light, an inactive one dimmed.
  view->EnabledItemColor = VornEngine::UI::UIPalette::kLabel;
  view->DisabledItemColor = VornEngine::UI::UIPalette::kHint;

  view->FilterInput = EditorShellTemplates::CreateFilterField(*rootRect, kFilterHeight);

  auto* panel = SceneObject::CreateTemplate("TreePanel")->AddComponent<RectTransform>();
  panel->SetParent(rootRect, false);
  EditorShellTemplates::PlaceInBand(*panel, -kFilterHeight);
  view->TreePanel = panel;

  UIControls::ItemControlTemplates::Options options;
  // The tree is handed over as a template, so it is not to be activated here.
  options.activate = false;
  UIControls::VirtualizingTreeView* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(rootRect, options);
  tree->SceneObject()->SetName("TreeViewPrefab");
  // Label and rename field go into the row's container template, not into single rows. The two
  // Find calls below depend on the child names that ItemControlTemplates gives that template.
  RectTransform* row = tree->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  UIControls::ItemControlTemplates::ShowRowSelection(*row);
  auto* presenter = static_cast<RectTransform*>(row->Find("ItemPresenter"));
  VornEngine::UI::Text* label = VornEngine::UI::UIFactory::CreateText(presenter, "");
  UIControls::RectTransformExtensions::Stretch(*static_cast<RectTransform*>(label->Transform()));
  auto* editorPresenter = static_cast<RectTransform*>(row->Find("EditorPresenter"));
  VornEngine::UI::InputField* rename = VornEngine::UI::UIFactory::CreateInputField(editorPresenter);
  rename->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  rename->SceneObject()->AddComponent<UIControls::RowEditInputField>();
  auto* renameRect = static_cast<RectTransform*>(rename->Transform());
  UIControls::RectTransformExtensions::Stretch(*renameRect);
  // A row is low, so the field's text gets the row's full height and is inset only at the sides.
  EditorShellTemplates::FitFieldTextToHeight(*renameRect);
  view->TreeViewPrefab = tree->SceneObject();
  return root;
}

}  // namespace Arbelt::DaRevadi
