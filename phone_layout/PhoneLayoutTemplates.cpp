/*
 * Builds the phone layout's windows, menus and overlay as object trees in code, and gathers them
 * on one inactive "Phone" object. CreatePhoneExtensions is the entry point: it calls the other
 * Create functions and stores what they return in the fields of the init components it adds. The
 * two searchable lists share FilteredListContent, and BoundTree supplies the finger-high tree to
 * them and to the menus. Views and view models are joined only by binding strings of the form type
 * name, dot, member name, so renaming a bound member means changing its string here too, which the
 * compiler does not check.
 */
#include "phone_layout/PhoneLayoutTemplates.h"

#include <string>
#include <vector>

#include "core/KnownAssemblies.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/EditorShellTemplates.h"
#include "phone_layout/LowMemoryTrigger.h"
#include "phone_layout/MobileAddComponentView.h"
#include "phone_layout/MobileAddComponentViewModel.h"
#include "phone_layout/MobileComponentView.h"
#include "phone_layout/MobileGameObjectView.h"
#include "phone_layout/MobileGameObjectViewModel.h"
#include "phone_layout/MobileCreatorTrigger.h"
#include "phone_layout/MobileCreatorView.h"
#include "phone_layout/MobileContextMenu.h"
#include "phone_layout/MobileContextPanel.h"
#include "phone_layout/MobileContextPanelPositionUpdater.h"
#include "phone_layout/MobileCreatorViewModel.h"
#include "phone_layout/MobileEditorModel.h"
#include "phone_layout/MobileLayoutInit.h"
#include "phone_layout/MobileMainMenuDefinition.h"
#include "phone_layout/MobileMenuView.h"
#include "phone_layout/MobileMenuViewModel.h"
#include "phone_layout/MobileWindowNames.h"
#include "phone_layout/PhoneBindings.h"
#include "phone_layout/MobileWindowInits.h"
#include "phone_layout/RegisterPhoneLayoutTypes.h"
#include "platform/binding/Template.h"
#include "inspector/BoolEditor.h"
#include "inspector/OptionsEditor.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/SelectableBinding.h"
#include "ui_controls/Tab.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeViewBinding.h"

namespace Arbelt::DaRevadi {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

namespace {

// Rows a finger can tell apart, a third taller than the desktop's.
constexpr float kRowHeight = 32.0f;
// Rows and fields the creator is driven by, a fingertip high.
constexpr float kFingerHeight = 44.0f;
// A menu row's icon, drawn square inside its column.
constexpr float kIconWidth = 28.0f;
constexpr float kIconGap = 6.0f;
constexpr float kCloseWidth = 96.0f;

// Hands back the rect rather than the object, because callers parent and anchor it at once; they
// reach the object again through SceneObject().
RectTransform* TemplateRect(const char* name) {
  return SceneObject::CreateTemplate(name)->AddComponent<RectTransform>();
}

// A window content's own row template, made taller; the content template stays alive as the row's owner.
RectTransform* PhoneRow(SceneObject* content) {
  auto* view = content->GetComponentInChildren<UIControls::VirtualizingScrollRect>(true);
  // A content without a scroll view, or a scroll view without a row template, gives null, and that
  // null ends up in the init component's prefab field.
  RectTransform* row = view ? view->ContainerTemplate() : nullptr;
  // Only the height changes and the row keeps its width: a row 24 high becomes 32. The template
  // itself is edited, not a copy, so every row later made from it has the new height.
  if (row) row->SetSizeDelta({row->SizeDelta().x, kRowHeight});
  return row;
}

// Tabs keep their width, so every header reads whole and the tab strip scrolls instead.
UIControls::Tab* PhoneTab() {
  UIControls::Tab* tab = UIControls::DockTemplates::CreateTab();
  // With the minimum raised to the preferred width, a layout group has nothing left to squeeze
  // when tabs run out of room. A tab without a LayoutElement is returned as it was created.
  if (auto* element = tab->GetComponent<VornEngine::UI::LayoutElement>()) element->SetMinWidth(element->PreferredWidth());
  return tab;
}

// Create mode lives in the layer over the Scene window's view; its hint sits at the layer's top edge.
RectTransform* MobileLayer() {
  RectTransform* layer = TemplateRect("MobileLayer");
  UIControls::RectTransformExtensions::Stretch(*layer);
  auto* trigger = layer->SceneObject()->AddComponent<MobileCreatorTrigger>();
  // Short, so it reads whole across a phone held upright at the phone's UI scale.
  VornEngine::UI::Text* hint = UIFactory::CreateText(layer, "Tap to create");
  hint->SceneObject()->SetName("Tooltip");
  hint->SceneObject()->SetActive(false);
  hint->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  // The hint lies over the layer's top strip, so it must not catch the taps it asks for.
  hint->SetRaycastTarget(false);
  auto* rect = static_cast<RectTransform*>(hint->Transform());
  UIControls::RectTransformExtensions::SetAnchors(*rect, {0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  // Both anchors lie on the parent's top edge, so the offsets are measured from there: -32 to 0
  // gives a full-width strip 32 high, hanging down from that edge.
  rect->SetOffsetMin({0, -kRowHeight});
  rect->SetOffsetMax({0, 0});
  trigger->m_tooltip = hint;
  VornEngine::SceneObject* panel = PhoneLayoutTemplates::CreateContextPanel();
  auto* panelRect = static_cast<RectTransform*>(panel->Transform());
  panelRect->SetParent(layer, false);
  // On the layer, which stays active while the panel's object is off.
  auto* updater = layer->SceneObject()->AddComponent<MobileContextPanelPositionUpdater>();
  // The updater is on a different object from the panel, so it is handed the panel's rect, canvas
  // group and MobileContextPanel here, all taken from the same panel object.
  updater->m_panelTransform = panelRect;
  updater->m_panelCanvasGroup = panel->GetComponent<VornEngine::UI::CanvasGroup>();
  updater->m_panel = panel->GetComponent<MobileContextPanel>();
  return layer;
}

// A finger-high tree over `root` below `top`, bound to the view model's data source; `addParts`, when given, adds
// to its row template before it starts.
UIControls::VirtualizingTreeView* BoundTree(RectTransform* root, const std::string& dataSource,
                                            const char* itemTypeName, float top,
                                            void (*addParts)(RectTransform& row) = nullptr) {
  UIControls::ItemControlTemplates::Options options;
  options.rowHeight = kFingerHeight;
  // The tree is created inactive and switched on in this function's last step. In between, the
  // binding and the row template get their parts; activating earlier would let the tree start with
  // an incomplete row.
  options.activate = false;
  UIControls::VirtualizingTreeView* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(root, options);
  tree->SceneObject()->SetName("Tree");
  auto* treeRect = static_cast<RectTransform*>(tree->Transform());
  UIControls::RectTransformExtensions::Stretch(*treeRect);
  // Lowers the top edge of the stretched tree to leave room for what sits above it. Callers pass 8
  // + 44 = 52: a margin of 4, a control 44 high, and 4 more before the first row.
  treeRect->SetOffsetMax({0, -top});
  tree->SceneObject()->AddComponent<UIControls::VirtualizingTreeViewBinding>()->ViewModelPropertyName = dataSource;
  // The binding asks every row part for a template; the view writes the row's parts itself.
  auto* scroll = tree->SceneObject()->GetComponentInChildren<UIControls::VirtualizingScrollRect>(true);
  // The parts go into the row template, so each row made from it carries them. With no scroll view
  // or no template this whole step is skipped, addParts included, and the tree is still activated
  // and returned.
  if (RectTransform* row = scroll ? scroll->ContainerTemplate() : nullptr) {
    if (VornEngine::Transform* item = row->Find("ItemPresenter")) {
      item->SceneObject()->AddComponent<::Binding::Template>()->SetViewModelTypeName(itemTypeName);
      // Level with the expander's arrow and the icon, which sit in the middle of the tall row.
      if (auto* label = item->SceneObject()->GetComponent<VornEngine::UI::TyxoVui>())
        label->SetVerticalAlignment(VornEngine::UI::VerticalAlignmentOptions::Middle);
    }
    // This part gets a Template without a view model type, unlike the item presenter, which names
    // the row's item type.
    if (VornEngine::Transform* editor = row->Find("EditorPresenter"))
      editor->SceneObject()->AddComponent<::Binding::Template>();
    // Runs while the tree is still inactive and after the presenters were looked up, so a callback
    // may add or reorder children of the row freely.
    if (addParts) addParts(*row);
  }
  tree->SceneObject()->SetActive(true);
  return tree;
}

// A menu row's icon between its expander and its text, kept square, a gap before the text: a wide icon (the
// folder, the gear) drawn up to the first letter reads as one shape with it.
void AddIconPart(RectTransform& row) {
  // The spacing applies to every gap in the row, so the expander and the icon are also 6 apart. A
  // row without this layout group keeps its own spacing but still gets the icon.
  if (auto* parts = row.SceneObject()->GetComponent<VornEngine::UI::HorizontalLayoutGroup>())
    parts->SetSpacing(kIconGap);
  SceneObject* part = SceneObject::CreateTemplate("Icon");
  auto* rect = part->AddComponent<RectTransform>();
  rect->SetParent(&row, false);
  // Parenting puts the new part last; index 1 moves it behind the expander at index 0 and ahead of
  // the text.
  rect->SetSiblingIndex(1);
  auto* element = part->AddComponent<VornEngine::UI::LayoutElement>();
  // Equal minimum and preferred widths hold the column at 28, so the texts of neighbouring rows
  // line up whatever shape their icons have.
  element->SetMinWidth(kIconWidth);
  element->SetPreferredWidth(kIconWidth);
  auto* image = part->AddComponent<VornEngine::UI::Image>();
  // The cell can be taller than it is wide, for example 28 by 44; keeping the aspect draws a
  // square icon at 28 by 28 instead of stretching it to the row's height.
  image->SetPreserveAspect(true);
  // A press on the icon should count as a press on the row, so the image lets it through.
  image->SetRaycastTarget(false);
}


// A window content of the view model's list under a filter field bound two-way to its FilterText; the view on it
// (the tree's and the field's), its binding to the view model, returned for the caller's bindings.
template <class TView, class TViewModel>
MobileViewBinding<TView>* FilteredListContent(const char* name, const std::string& viewModel, const char* itemTypeName,
                                              VornEngine::Vector2 size) {
  // The viewModel argument is a string prefix ending in a dot, and it must name the same type as
  // TViewModel: the template argument creates the component, while the string is what the bindings
  // look up.
  RectTransform* root = TemplateRect(name);
  root->SetSizeDelta(size);
  SceneObject* object = root->SceneObject();
  object->AddComponent<QvCommon::RuntimeWindow>()->SetWindowType(QvCommon::RuntimeWindowType::Custom);
  object->AddComponent<TViewModel>();
  // The panel is created first because later siblings are drawn over earlier ones; added after the
  // filter or the tree, it would cover them.
  UIFactory::CreatePanel(root)->SceneObject()->SetName("Background");

  VornEngine::UI::InputField* filter = UIFactory::CreateInputField(root);
  filter->SceneObject()->SetName("Filter");
  // The placeholder is a general graphic, so its text is set only when it really is a Text.
  if (auto* placeholder = dynamic_cast<VornEngine::UI::Text*>(filter->Placeholder())) placeholder->SetText("Search");
  auto* filterRect = static_cast<RectTransform*>(filter->Transform());
  UIControls::RectTransformExtensions::SetAnchors(*filterRect, {0, 1}, {1, 1});
  filterRect->SetPivot({0.5f, 1});
  // Measured from the root's top edge, the field runs from 4 down to 48, which makes it 44 high
  // with a margin of 4 at the top and on both sides.
  filterRect->SetOffsetMin({4, -4 - kFingerHeight});
  filterRect->SetOffsetMax({-4, -4});
  filter->SceneObject()->AddComponent<UIControls::SelectableBinding>()->SetTwoWayPropertyBindings(
      std::vector<UIControls::TwoWayPropertyBindingSlim>{
          // Bound to onValueChanged, so the view model's filter follows every keystroke instead of
          // waiting for the end of the edit.
          TwoWay("InputField.text", "InputField.onValueChanged", viewModel + "FilterText")});

  UIControls::VirtualizingTreeView* tree = BoundTree(root, viewModel + "DataSource", itemTypeName, 8 + kFingerHeight);
  // The view receives its field and tree before the binding is added. The binding is returned
  // without any property or event set, which leaves each caller to name the members of its own
  // view.
  auto* view = object->AddComponent<TView>();
  view->m_inputField = filter;
  view->m_treeView = tree;
  return object->AddComponent<MobileViewBinding<TView>>();
}

}  // namespace

// Adds two links to the filtered list: the view model reports a finished creation through
// IsObjectCreated, and the view's CreateGameObject event calls OnCreateGameObject.
SceneObject* PhoneLayoutTemplates::CreateCreatorContent() {
  const std::string viewModel = "Arbelt.DaRevadi.MobileCreatorViewModel.";
  auto* binding = FilteredListContent<MobileCreatorView, MobileCreatorViewModel>(
      "MobileCreator", viewModel, "Arbelt.DaRevadi.CreatorItemViewModel", {320, 480});
  binding->SetOneWayPropertyBindings(std::vector<UIControls::OneWayPropertyBindingSlim>{
      OneWay("MobileCreatorView.IsObjectCreated", viewModel + "IsObjectCreated")});
  binding->SetEventBindings(std::vector<UIControls::EventBindingSlim>{
      {"MobileCreatorView.CreateGameObject", viewModel + "OnCreateGameObject"}});
  // The helper put the binding on the content's root, so its object is the whole window content.
  return binding->SceneObject();
}

// Built like the creator's content but with the event alone; no property of the view model is
// pushed to this view.
SceneObject* PhoneLayoutTemplates::CreateAddComponentContent() {
  const std::string viewModel = "Arbelt.DaRevadi.MobileAddComponentViewModel.";
  auto* binding = FilteredListContent<MobileAddComponentView, MobileAddComponentViewModel>(
      "MobileAddComponent", viewModel, "Arbelt.DaRevadi.ComponentTypeViewModel", {320, 400});
  binding->SetEventBindings(std::vector<UIControls::EventBindingSlim>{
      {"MobileAddComponentView.AddComponent", viewModel + "OnAddComponent"}});
  return binding->SceneObject();
}

// Differs from the other window contents in having no view model component of its own: the root
// carries a Template that names the view model type. The view and its binding sit on the inner
// pane rather than on the root.
SceneObject* PhoneLayoutTemplates::CreateComponentContent() {
  RectTransform* root = TemplateRect("MobileComponent");
  root->SetSizeDelta({320, 360});
  SceneObject* object = root->SceneObject();
  object->AddComponent<QvCommon::RuntimeWindow>()->SetWindowType(QvCommon::RuntimeWindowType::Custom);
  object->AddComponent<::Binding::Template>()->SetViewModelTypeName("Arbelt.DaRevadi.MobileComponentViewModel");
  UIFactory::CreatePanel(root)->SceneObject()->SetName("Background");
  RectTransform* pane = TemplateRect("Pane");
  pane->SetParent(root, false);
  UIControls::RectTransformExtensions::Stretch(*pane);
  auto* view = pane->SceneObject()->AddComponent<MobileComponentView>();

  // The compact header: icon, name, then the reset, remove and pin buttons, shown once an editor is built.
  RectTransform* header = TemplateRect("Header");
  header->SetParent(pane, false);
  UIControls::RectTransformExtensions::SetAnchors(*header, {0, 1}, {1, 1});
  header->SetPivot({0.5f, 1});
  header->SetOffsetMin({0, -kFingerHeight});
  header->SetOffsetMax({0, 0});
  header->SceneObject()->SetActive(false);
  auto* row = header->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  row->SetSpacing(4);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  // Without forced expansion, spare width goes only to cells with a flexible width, which here is
  // the name.
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(true);
  // Fixes a cell's width by making minimum and preferred equal; a flexible value above zero lets
  // it take spare room too. In a header 320 wide, the icon's 28, three buttons of 64 and four gaps
  // of 4 leave 84 for the name.
  auto widthOf = [](VornEngine::Component* part, float width, float flexible = 0) {
    auto* element = part->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
    element->SetMinWidth(width);
    element->SetPreferredWidth(width);
    element->SetFlexibleWidth(flexible);
  };
  // The editor hides the icon's parent when there is no icon: the icon sits in a box of its own.
  RectTransform* iconBox = TemplateRect("IconBox");
  iconBox->SetParent(header, false);
  widthOf(iconBox, kIconWidth);
  VornEngine::UI::Image* icon = UIFactory::CreateImage(iconBox);
  icon->SceneObject()->SetName("Icon");
  icon->SetPreserveAspect(true);
  UIControls::RectTransformExtensions::Stretch(*static_cast<RectTransform*>(icon->Transform()));
  VornEngine::UI::Text* name = UIFactory::CreateText(header, "");
  name->SceneObject()->SetName("Name");
  name->SetAlignment(VornEngine::UI::TextAnchor::MiddleLeft);
  // A width of zero with flexible 1 makes the name take just what is left, so a long name cannot
  // push the buttons out of the header.
  widthOf(name, 0, 1);
  auto button = [&](const char* part, const char* label) {
    VornEngine::UI::Button* made = UIFactory::CreateButton(header, label);
    made->SceneObject()->SetName(part);
    widthOf(made, kFingerHeight + 20);
    return made;
  };
  // Each call appends to the header, so the order of these three lines is the order of the buttons
  // from left to right.
  view->m_resetButton = button("Reset", "Reset");
  view->m_removeButton = button("Remove", "Remove");
  view->m_pinButton = button("Pin", "Pin");
  view->m_iconImage = icon;
  view->m_headerText = name;
  view->m_headerPanel = header;

  RectTransform* editors = TemplateRect("Editors");
  editors->SetParent(pane, false);
  UIControls::RectTransformExtensions::Stretch(*editors);
  // Starts the editors below the header's 44. The space stays reserved while the header is
  // inactive, so the editors do not jump when it appears.
  editors->SetOffsetMax({0, -kFingerHeight});
  auto* column = editors->SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  // Editors fill the width but keep their own preferred heights, stacking from the top instead of
  // being spread over the pane.
  column->SetChildForceExpandHeight(false);
  view->m_editorPanel = editors;

  // Added after the view has all its panels and buttons, since the components it delivers are what
  // the view builds into them.
  pane->SceneObject()->AddComponent<MobileViewBinding<MobileComponentView>>()->SetOneWayPropertyBindings(
      std::vector<UIControls::OneWayPropertyBindingSlim>{
          OneWay("MobileComponentView.Components", "Arbelt.DaRevadi.MobileComponentViewModel.Components")});
  return object;
}

SceneObject* PhoneLayoutTemplates::CreateGameObjectContent() {
  const std::string viewModel = "Arbelt.DaRevadi.MobileGameObjectViewModel.";
  RectTransform* root = TemplateRect("MobileGameObject");
  // Four rows of 44 with a gap of 4 after each and 4 above the first: 4 * 48 + 4 = 196. This
  // repeats the column's padding and spacing set below, so a new row or another spacing has to
  // change it as well.
  root->SetSizeDelta({320, 4 * (kFingerHeight + 4) + 4});
  SceneObject* object = root->SceneObject();
  object->AddComponent<QvCommon::RuntimeWindow>()->SetWindowType(QvCommon::RuntimeWindowType::Custom);
  object->AddComponent<MobileGameObjectViewModel>();
  UIFactory::CreatePanel(root)->SceneObject()->SetName("Background");
  // Along the top edge and as high as the rows, so the drop-down it opens in fits them.
  RectTransform* rows = TemplateRect("Rows");
  rows->SetParent(root, false);
  UIControls::RectTransformExtensions::SetAnchors(*rows, {0, 1}, {1, 1});
  rows->SetPivot({0.5f, 1});
  // Zero offsets give the column no height of its own; the size fitter supplies it from the rows,
  // and the pivot at the top makes it grow downwards.
  rows->SetOffsetMin({0, 0});
  rows->SetOffsetMax({0, 0});
  rows->SceneObject()->AddComponent<VornEngine::UI::ContentSizeFitter>()->SetVerticalFit(
      VornEngine::UI::ContentSizeFitter::FitMode::PreferredSize);
  auto* column = rows->SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  column->SetPadding({4, 4, 4, 4});
  column->SetSpacing(4);
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  column->SetChildForceExpandHeight(false);
  // Appends a finger-high row to the column, so calls must come in the order the rows should
  // appear. With equalCells the cells share the spare width; without it, only flexible cells take
  // it.
  auto rowOf = [&](const char* name, bool equalCells = true) {
    RectTransform* row = TemplateRect(name);
    row->SetParent(rows, false);
    // The column controls its children's heights without stretching them, so this preferred height
    // is what makes the row 44 high.
    row->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()->SetPreferredHeight(kFingerHeight);
    auto* cells = row->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
    cells->SetSpacing(4);
    cells->SetChildControlWidth(true);
    cells->SetChildControlHeight(true);
    cells->SetChildForceExpandWidth(equalCells);
    cells->SetChildForceExpandHeight(true);
    return row;
  };
  // Created before the rows so that the steps below can hand it each editor as it is made.
  auto* view = object->AddComponent<MobileGameObjectView>();

  // The active flag beside the common name.
  RectTransform* header = rowOf("Header", false);
  RectTransform* active = TemplateRect("IsActive");
  active->SetParent(header, false);
  auto* activeWidth = active->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  // Keeps the check box cell at 44 while the name beside it is flexible. Inside the padding a row
  // is 312 wide, so the name gets 312 - 44 - 4 = 264.
  activeWidth->SetMinWidth(kFingerHeight);
  activeWidth->SetFlexibleWidth(0);
  auto* isActive = active->SceneObject()->AddComponent<BoolEditor>();
  isActive->m_input = UIFactory::CreateFingerCheckBox(active, kFingerHeight);
  view->m_isActiveEditor = isActive;
  VornEngine::UI::InputField* name = UIFactory::CreateInputField(header);
  name->SceneObject()->SetName("Name");
  name->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()->SetFlexibleWidth(1);
  name->SceneObject()->AddComponent<UIControls::SelectableBinding>()->SetTwoWayPropertyBindings(
      std::vector<UIControls::TwoWayPropertyBindingSlim>{
          // Written back only when the edit ends, unlike the list filter, so a half-typed name
          // does not reach the selected objects.
          TwoWay("InputField.text", "InputField.onEndEdit", viewModel + "Name")});

  RectTransform* layers = rowOf("Layers");
  auto* layer = layers->SceneObject()->AddComponent<OptionsEditor>();
  layer->m_input = UIFactory::CreateDropdown(layers);
  // The drop-down's own caption doubles as the place where differing layers are shown, so no
  // separate label is needed.
  layer->m_mixedValuesIndicator = layer->m_input->CaptionText();
  view->m_layersEditor = layer;
  // The view gets the whole row besides the editor, so it can act on the row as one object.
  view->m_layersEditorRoot = layers->SceneObject();

  // Makes a button whose click calls the view model's `run` member and whose interactable state
  // follows `enabled`. Both are bare member names joined to the prefix, so "OnCreateGroup" and
  // "CanGroup" must exist there under exactly these names.
  auto command = [&](RectTransform* row, const char* part, const char* text, const char* run, const char* enabled) {
    VornEngine::UI::Button* button = UIFactory::CreateButton(row, text);
    button->SceneObject()->SetName(part);
    auto* binding = button->SceneObject()->AddComponent<UIControls::SelectableBinding>();
    binding->SetEventBindings(std::vector<UIControls::EventBindingSlim>{{"Button.onClick", viewModel + run}});
    binding->SetOneWayPropertyBindings(
        std::vector<UIControls::OneWayPropertyBindingSlim>{OneWay("Button.interactable", viewModel + enabled)});
  };
  RectTransform* groups = rowOf("Groups");
  command(groups, "Group", "Group", "OnCreateGroup", "CanGroup");
  command(groups, "GroupLocal", "Group Here", "OnCreateGroupLocal", "CanGroupLocal");
  command(groups, "Ungroup", "Ungroup", "OnUngroup", "CanUngroup");
  // The only cell in its row, so forced expansion stretches this button over the full inner width
  // of 312.
  command(rowOf("Template"), "CreatePrefab", "Save as Template", "OnCreatePrefab", "CanCreatePrefab");

  // Two-way because the selection can change on either side: the view takes the view model's
  // objects, and its SelectedGameObjectsChanged event sends its own back.
  object->AddComponent<MobileViewBinding<MobileGameObjectView>>()->SetTwoWayPropertyBindings(
      std::vector<UIControls::TwoWayPropertyBindingSlim>{
          TwoWay("MobileGameObjectView.SelectedGameObjects", "MobileGameObjectView.SelectedGameObjectsChanged",
                 viewModel + "SelectedGameObjects")});
  return object;
}

// Serves both menus: the contents differ only in the root's name, and each call makes a separate
// tree with its own view model.
SceneObject* PhoneLayoutTemplates::CreateMenuContent(const char* name) {
  const std::string viewModel = "Arbelt.DaRevadi.MobileMenuViewModel.";
  RectTransform* root = TemplateRect(name);
  root->SetSizeDelta({320, 400});
  SceneObject* object = root->SceneObject();
  object->AddComponent<QvCommon::RuntimeWindow>()->SetWindowType(QvCommon::RuntimeWindowType::Custom);
  object->AddComponent<MobileMenuViewModel>();
  UIFactory::CreatePanel(root)->SceneObject()->SetName("Background");
  // A menu may cover the whole screen, where no press lands outside it: it closes from its own button too.
  VornEngine::UI::Button* close = UIFactory::CreateButton(root, "Close");
  close->SceneObject()->SetName("Close");
  auto* closeRect = static_cast<RectTransform*>(close->Transform());
  UIControls::RectTransformExtensions::SetAnchors(*closeRect, {1, 1}, {1, 1});
  closeRect->SetPivot({1, 1});
  // Anchors and pivot all sit in the top right corner, so the size extends left and down from
  // there, and the position below leaves a margin of 4 on both sides.
  closeRect->SetSizeDelta({kCloseWidth, kFingerHeight});
  closeRect->SetAnchoredPosition({-4, -4});
  close->SceneObject()->AddComponent<UIControls::SelectableBinding>()->SetEventBindings(
      std::vector<UIControls::EventBindingSlim>{{"Button.onClick", viewModel + "OnClose"}});
  // The tree begins at 52, just under the close button, which ends at 48. Only the menus pass
  // AddIconPart; the other trees have rows without an icon column.
  BoundTree(root, viewModel + "DataSource", "Arbelt.DaRevadi.MobileMenuRow", 8 + kFingerHeight, AddIconPart);
  object->AddComponent<MobileMenuView>();
  auto* binding = object->AddComponent<MobileMenuViewBinding>();
  // The two directions are kept apart: a row click goes from the view to OnItemClick, and the view
  // model answers through IsActionExecuted.
  binding->SetOneWayPropertyBindings(std::vector<UIControls::OneWayPropertyBindingSlim>{
      OneWay("MobileMenuView.IsActionExecuted", viewModel + "IsActionExecuted")});
  binding->SetEventBindings(
      std::vector<UIControls::EventBindingSlim>{{"MobileMenuView.ItemClick", viewModel + "OnItemClick"}});
  return object;
}

SceneObject* PhoneLayoutTemplates::CreatePhoneExtensions() {
  SceneObject* phone = SceneObject::Create("Phone");
  // Switched off before any component is added. The fields below are filled after their components
  // exist, so on an active object an init could start with its prefabs still null.
  phone->SetActive(false);
  auto* layout = phone->AddComponent<MobileLayoutInit>();
  layout->m_tabPrefab = PhoneTab();
  layout->m_sceneWindow = EditorShellTemplates::CreateSceneContent();
  layout->m_headerPanel = CreateHeaderBar();
  layout->m_footerPanel = CreateFooterBar();
  layout->m_creatorWindow = CreateCreatorContent();
  layout->m_addComponentWindow = CreateAddComponentContent();
  layout->m_componentWindow = CreateComponentContent();
  layout->m_gameObjectWindow = CreateGameObjectContent();
  // The roots take their names from MobileWindowNames, so a menu's content and the code that uses
  // those constants share one spelling.
  layout->m_mainMenuWindow = CreateMenuContent(MobileWindowNames::MainMenu.c_str());
  layout->m_contextMenuWindow = CreateMenuContent(MobileWindowNames::ContextMenu.c_str());

  // The layer is stored as a prefab field, not parented to the phone object.
  phone->AddComponent<MobileSceneWindowInit>()->m_mobileLayerPrefab = MobileLayer();
  phone->AddComponent<MobileHierarchyWindowInit>()->m_treeViewItemPrefab =
      PhoneRow(EditorShellTemplates::CreateHierarchyContent());
  auto* project = phone->AddComponent<MobileProjectWindowInit>();
  project->m_treeViewItemPrefab = PhoneRow(EditorShellTemplates::CreateProjectTreeContent());
  // The project window needs two row templates, one for its folder tree and one for its list of
  // contents; each is taken from a content of its own.
  project->m_listBoxItemPrefab = PhoneRow(EditorShellTemplates::CreateProjectFolderContent());
  phone->AddComponent<MobileAnimationWindowInit>();
  phone->AddComponent<LowMemoryTrigger>();
  phone->AddComponent<MobileMainMenuDefinition>();
  phone->AddComponent<MobileEditorModel>();
  phone->AddComponent<MobileContextMenu>();
  QvCommon::KnownAssemblies::Add(kPhoneLayoutModule);
  return phone;
}

}  // namespace Arbelt::DaRevadi
