// The console's scene data: the Console window's content and the status bar's footer.

#include "editor_shell/ConsoleFooter.h"
#include "editor_shell/ConsoleView.h"
#include "editor_shell/EditorShellTemplates.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::DaRevadi {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

namespace {

VornEngine::Sprite* Icon(const char* name) { return VornEngine::Resources::Load<VornEngine::Sprite>(name); }

RectTransform* TemplateRect(const char* name, RectTransform* parent) {
  auto* rect = SceneObject::CreateTemplate(name)->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  return rect;
}

// Anchored across the parent between the two heights (fractions of its height, from the bottom).
void Band(RectTransform& rect, float bottom, float top) {
  rect.SetAnchorMin({0, bottom});
  rect.SetAnchorMax({1, top});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace

SceneObject* EditorShellTemplates::CreateConsoleContent() {
  RectTransform* root = TemplateRect("Console", nullptr);
  root->SetSizeDelta({600, 300});
  auto* view = root->SceneObject()->AddComponent<ConsoleView>();

  RectTransform* toolbar = TemplateRect("Toolbar", root);
  Band(*toolbar, 0.9f, 1.0f);
  view->m_btnClear = UIFactory::CreateButton(toolbar, "Clear");
  view->m_togInfo = UIFactory::CreateToggle(toolbar, "0");
  view->m_togWarning = UIFactory::CreateToggle(toolbar, "0");
  view->m_togError = UIFactory::CreateToggle(toolbar, "0");
  const char* names[] = {"Clear", "Info", "Warning", "Error"};
  VornEngine::UI::Selectable* controls[] = {view->m_btnClear.Get(), view->m_togInfo.Get(), view->m_togWarning.Get(),
                                            view->m_togError.Get()};
  // From the toolbar's left end, each as wide as its label needs: a share of a narrow window would break "Clear".
  float x = 0;
  for (int i = 0; i < 4; ++i) {
    controls[i]->SceneObject()->SetName(names[i]);
    auto* rect = static_cast<RectTransform*>(controls[i]->Transform());
    const float width = i == 0 ? 60.0f : 48.0f;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({width, 0});
    rect->SetAnchoredPosition({x, 0});
    x += width + 4;
  }
  view->m_infoIcon = Icon("ConsoleInfoIcon");
  view->m_warningIcon = Icon("ConsoleWarningIcon");
  view->m_errorIcon = Icon("ConsoleErrorIcon");
  // Each filter shows its kind's icon in place of a check box: in the kind's colour while its messages show, faint
  // while they are hidden.
  const std::pair<VornEngine::UI::Toggle*, VornEngine::Sprite*> filters[] = {
      {view->m_togInfo.Get(), view->m_infoIcon.Get()},
      {view->m_togWarning.Get(), view->m_warningIcon.Get()},
      {view->m_togError.Get(), view->m_errorIcon.Get()}};
  const VornEngine::Color colors[] = {view->m_infoColor, view->m_warningColor, view->m_errorColor};
  for (int i = 0; i < 3; ++i) {
    auto* off = dynamic_cast<VornEngine::UI::Image*>(filters[i].first->TargetGraphic());
    auto* on = dynamic_cast<VornEngine::UI::Image*>(filters[i].first->Graphic());
    if (!off || !on) continue;
    off->SetSprite(filters[i].second);
    off->SetColor(VornEngine::UI::UIPalette::kHint);
    on->SetSprite(filters[i].second);
    on->SetColor(colors[i]);
  }

  UIControls::ItemControlTemplates::Options list;
  list.size = {600, 200};
  list.flat = true;
  UIControls::VirtualizingTreeView* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(root, list);
  tree->SceneObject()->SetName("List");
  Band(*static_cast<RectTransform*>(tree->Transform()), 0.25f, 0.9f);
  RectTransform* row = tree->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  UIControls::ItemControlTemplates::ShowRowSelection(*row);
  auto* presenter = static_cast<RectTransform*>(row->Find("ItemPresenter"));
  // The message starts after its severity icon, on one line: a wrapped one drew its lines over the next rows (the
  // whole text and its stack are in the details field below the list).
  auto* message = presenter->SceneObject()->GetComponent<VornEngine::UI::TyxoVui>();
  message->SetMargin({20, 0, 0, 0});
  message->SetEnableWordWrapping(false);
  message->SetOverflowMode(VornEngine::UI::TextOverflowModes::Ellipsis);
  for (const char* image : {"Background", "Frame", "Icon"}) {
    RectTransform* part = TemplateRect(image, presenter);
    auto* graphic = part->SceneObject()->AddComponent<VornEngine::UI::Image>();
    // The row shows the list's panel through it; the icon is tinted by the message's severity.
    if (std::string_view(image) != "Icon") graphic->SetColor({0, 0, 0, 0});
    if (std::string_view(image) == "Icon") {
      part->SetAnchorMin({0, 0});
      part->SetAnchorMax({0, 1});
      part->SetPivot({0, 0.5f});
      part->SetSizeDelta({16, 0});
      part->SetAnchoredPosition({2, 0});
      graphic->SetPreserveAspect(true);
      part->SceneObject()->SetActive(false);
    } else {
      UIControls::RectTransformExtensions::Stretch(*part);
    }
  }
  view->m_treeView = tree;

  view->m_stackTrace = UIFactory::CreatePackageInputField(root);
  view->m_stackTrace->SceneObject()->SetName("Details");
  Band(*static_cast<RectTransform*>(view->m_stackTrace->Transform()), 0.0f, 0.25f);
  return root->SceneObject();
}

SceneObject* EditorShellTemplates::CreateConsoleFooter(RectTransform* parent) {
  SceneObject* object = SceneObject::Create("ConsoleFooter");
  object->SetActive(false);
  auto* rect = object->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  auto* footer = object->AddComponent<ConsoleFooter>();
  // The latest message's icon at the bar's left end, its text after it on one line.
  constexpr float kIcon = 14;
  constexpr float kGap = 4;
  footer->m_image = UIFactory::CreateImage(rect);
  footer->m_image->SceneObject()->SetName("Icon");
  auto* icon = footer->m_image->RectTransform();
  icon->SetAnchorMin({0, 0.5f});
  icon->SetAnchorMax({0, 0.5f});
  icon->SetPivot({0, 0.5f});
  icon->SetSizeDelta({kIcon, kIcon});
  icon->SetAnchoredPosition({kGap, 0});
  footer->m_text = UIFactory::CreateText(rect, "");
  footer->m_text->SetAlignment(VornEngine::UI::TextAnchor::MiddleLeft);
  auto* text = footer->m_text->RectTransform();
  text->SetAnchorMin({0, 0});
  text->SetAnchorMax({1, 1});
  text->SetOffsetMin({2 * kGap + kIcon, 0});
  text->SetOffsetMax({-kGap, 0});
  footer->m_infoIcon = Icon("ConsoleInfoIcon");
  footer->m_warningIcon = Icon("ConsoleWarningIcon");
  footer->m_errorIcon = Icon("ConsoleErrorIcon");
  object->SetActive(true);
  return object;
}

}  // namespace Arbelt::DaRevadi
