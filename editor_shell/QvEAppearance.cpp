/*
 * Keeps the editor's look: icons by asset type, cursor textures, a colour palette, the UI scale,
 * and which bars and layers show. Start-up fills in missing icons and cursors, then applies
 * cursors and colours once the editor is open, at once or when its open state changes. Colours
 * travel from the palette to each style component found under this object and the listed prefabs,
 * and the style's name decides which colour it takes. Showing or hiding the main menu, footer or
 * background recomputes the offsets of the layers. An unset reference to a bar, layer or scaler is
 * tolerated throughout.
 */
#include "editor_shell/QvEAppearance.h"

#include <algorithm>
#include <set>

#include "core/CursorHelper.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/Camera.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/UIEditorStyle.h"
#include "ui_controls/UIMenuStyle.h"
#include "ui_controls/UIStyle.h"

namespace Arbelt::DaRevadi {

namespace {

using QvCommon::KnownCursor;
using QvCommon::QvEColors;
using UIControls::UIStyle;

// The registered full name of an engine type; none while it is unregistered.
std::string FullNameOf(std::type_index type) {
  const Reflection::TypeInfo* info = Reflection::FindTypeOf(type);
  return info ? info->FullName() : std::string();
}

void ApplySelectable(const UIStyle& style, const QvESelectableColors& set) {
  style.ApplySelectableColor(set.Normal, set.Highlight, set.Pressed, set.Disabled, set.Selected);
}

}  // namespace

// The order matters: the icon map is built from the finished icon list, and the cursor list is
// completed before OnIsOpenedChanged, which may hand it to the editor straight away.
void QvEAppearance::OnCreate() {
  // Built-in icons are a fallback for an empty list only. A list with even one entry is taken as
  // it stands, and none of these are merged into it.
  if (m_assetIcons.empty()) {
    auto add = [&](std::string typeName, const char* sprite) {
      // FullNameOf gives an empty name for an unregistered type, and such a type gets no entry.
      if (typeName.empty()) return;
      auto icon = std::make_shared<AssetIcon>();
      icon->AssetTypeName = std::move(typeName);
      icon->Icon = VornEngine::Resources::Load<VornEngine::Sprite>(sprite);
      m_assetIcons.push_back(std::move(icon));
    };
    add("Folder", "FolderLarge");
    add("Default", "QvE_Object");
    add("None", "None");
    add(FullNameOf(typeid(VornEngine::Scene)), "FileLarge");
    add(FullNameOf(typeid(VornEngine::Mesh)), "QvE_Mesh");
    // Looked up by its registered name, so this code needs no declaration of the type. Without a
    // registration the icon is left out.
    if (const auto* clip = Reflection::Registry::FindTypeByFullName("Arbelt.QvCommon.RuntimeAnimationClip")) {
      add(clip->FullName(), "QvE_AnimationClip");
    }
  }
  BuildAssetIconMap();
  m_editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  struct Missing {
    KnownCursor type;
    const char* name;
    const char* texture;
  };
  // Adds a default for each of these cursor types the list lacks. Presence is judged by type
  // alone, so an entry already there keeps its own name and texture.
  for (const Missing& missing : {Missing{KnownCursor::DropAllowed, "Drag & Drop Allowed", "QvE_DropAllowed_Cursor"},
                                 Missing{KnownCursor::DropNotAllowed, "Drag & Drop Not Allowed", "QvE_DropNotAllowed_Cursor"},
                                 Missing{KnownCursor::HResize, "Horizontal Resize", "QvE_HResize_Cursor"},
                                 Missing{KnownCursor::VResize, "Vertical Resize", "QvE_VResize_Cursor"}}) {
    const bool present = std::any_of(m_cursorSettings.begin(), m_cursorSettings.end(),
                                     [&](const QvECursor& cursor) { return cursor.Type == missing.type; });
    if (!present) {
      m_cursorSettings.push_back(
          {missing.name, missing.type, VornEngine::Resources::Load<VornEngine::Texture2D>(missing.texture)});
    }
  }
  // Subscribing comes before the direct call below. That call covers an editor that is already
  // open, for which no change event may follow; if it is still closed, the call does nothing and
  // the event does the work.
  if (m_editor) m_isOpenedChanged = m_editor->IsOpenedChanged().Subscribe([this] { OnIsOpenedChanged(); });
  OnIsOpenedChanged();
}

// The subscription's callback holds a bare pointer to this object, so it must be cut before the
// object goes away.
void QvEAppearance::OnDestroy() { m_isOpenedChanged.Disconnect(); }

// Acts on opening only; a change to closed, or a missing editor, leaves everything as it is.
void QvEAppearance::OnIsOpenedChanged() {
  if (!m_editor || !m_editor->IsOpened()) return;
  ApplyCursors();
  ApplyColors();
}

// ---- Icons and cursors ----

void QvEAppearance::SetAssetIcons(std::vector<std::shared_ptr<AssetIcon>> icons) {
  m_assetIcons = std::move(icons);
  BuildAssetIconMap();
}

// Rebuilds the lookup from scratch, so it has to run after every change to m_assetIcons. Null
// entries, empty type names and entries without a sprite are skipped.
void QvEAppearance::BuildAssetIconMap() {
  m_assetTypeToIcon.clear();
  for (const auto& entry : m_assetIcons) {
    if (entry && !entry->AssetTypeName.empty() && entry->Icon) {
      // emplace keeps the first entry for a type name: of two icons listed for "Folder", the
      // earlier one wins.
      m_assetTypeToIcon.emplace(entry->AssetTypeName, entry->Icon);
    }
  }
}

// Returns null for an unknown type. It does not fall back to the "Default" entry; a caller wanting
// that asks for it by name.
VornEngine::Sprite* QvEAppearance::GetAssetIcon(const std::string& assetTypeName) const {
  auto found = m_assetTypeToIcon.find(assetTypeName);
  return found == m_assetTypeToIcon.end() ? nullptr : found->second;
}

// Replaces the whole list, without adding defaults for types it lacks. While the editor is closed
// the list is only stored, and OnIsOpenedChanged applies it on opening.
void QvEAppearance::SetCursorSettings(std::vector<QvECursor> cursors) {
  m_cursorSettings = std::move(cursors);
  if (m_editor && m_editor->IsOpened()) ApplyCursors();
}

void QvEAppearance::ApplyCursors() {
  QvCommon::CursorHelper* helper = m_editor ? m_editor->CursorHelper() : nullptr;
  if (!helper) return;
  for (const QvECursor& cursor : m_cursorSettings) helper->SetCursorTexture(cursor.Type, cursor.Texture);
}

// ---- Colours ----

void QvEAppearance::SetColors(std::shared_ptr<QvCommon::QvEColors> colors) {
  // A null palette stands for a new default one, so m_colors is never null after this call, and
  // ApplyColors and Apply can dereference it unchecked.
  m_colors = colors ? std::move(colors) : std::make_shared<QvCommon::QvEColors>();
  // Calls the overload with a root, which has no check for default colours. Going back from a
  // custom palette to the default one therefore still repaints the styles.
  ApplyColors(SceneObject());
}

void QvEAppearance::ApplyColors() {
  // A default palette is not painted on opening, so the styles keep the colours they already have.
  if (m_colors->IsDefault()) {
    VornEngine::Debug::Log("Using default colors");
    return;
  }
  ApplyColors(SceneObject());
}

// Gathers the styles first and paints them afterwards. The set drops repeats, for example when a
// prefab is listed twice, and the vector keeps the order in which they were found.
void QvEAppearance::ApplyColors(VornEngine::SceneObject* root) {
  std::vector<UIStyle*> styles;
  std::set<UIStyle*> seen;
  auto collect = [&](VornEngine::SceneObject* object) {
    if (!object) return;
    for (UIStyle* style : object->GetComponentsInChildren<UIStyle>(true)) {
      if (seen.insert(style).second) styles.push_back(style);
    }
  };
  collect(root);
  for (const auto& prefab : m_prefabs) collect(prefab.Get());
  for (UIStyle* style : styles) Apply(*style);
}

// The style's name is the key, matched exactly, and the first matching branch ends the search. A
// name that matches nothing leaves the style untouched.
void QvEAppearance::Apply(const UIStyle& style) const {
  const QvEColors& c = *m_colors;
  const std::string& name = style.Name;
  // Both tables hold pointers to palette members, not colours. They are built once, yet read the
  // current palette on each call through c.*member.
  static const std::map<std::string, VornEngine::Color QvEColors::*> kImageColors = {
      {"PrimaryColor", &QvEColors::Primary},         {"SecondaryColor", &QvEColors::Secondary},
      {"BorderColor", &QvEColors::Border},           {"Border2Color", &QvEColors::Border2},
      {"AccentColor", &QvEColors::Accent},           {"ModalOverlayColor", &QvEColors::ModalOverlay},
      {"MainMenuBarColor", &QvEColors::MainMenuBar}, {"FooterColor", &QvEColors::Footer},
      {"ToolsToggleColor", &QvEColors::ToolsToggle}, {"ProjectFolderColor", &QvEColors::ProjectFolder}};
  static const std::map<std::string, QvESelectableColors QvEColors::*> kSelectables = {
      {"ButtonColor", &QvEColors::Button},
      {"Button2Color", &QvEColors::Button2},
      {"ToggleColor", &QvEColors::Toggle},
      {"Toggle2Color", &QvEColors::Toggle2},
      {"ToggleButtonColor", &QvEColors::ToggleButton},
      {"SliderColor", &QvEColors::Slider},
      {"DropdownColor", &QvEColors::Dropdown},
      {"ScrollBarColor", &QvEColors::ScrollBar},
      {"ConsoleButtonColor", &QvEColors::ConsoleButton},
      {"MobileHeaderToggleColor", &QvEColors::MobileHeaderToggle},
      {"MobileHeaderButtonColor", &QvEColors::MobileHeaderButton}};

  if (auto found = kImageColors.find(name); found != kImageColors.end()) {
    style.ApplyImageColor(c.*(found->second));
  } else if (name == "Border3Color" || name == "Border4Color") {
    const VornEngine::Color& color = name == "Border3Color" ? c.Border3 : c.Border4;
    style.ApplyImageColor(color);
    style.ApplyOutlineColor(color);
  } else if (name == "TextColor" || name == "Text2Color") {
    const VornEngine::Color& color = name == "TextColor" ? c.Text : c.Text2;
    style.ApplyTextColor(color);
    style.ApplyImageColor(color);
  } else if (name == "ScrollBarBackgroundColor") {
    // Without an Image on the same object the style is skipped entirely, colour included.
    if (auto* image = style.GetComponent<VornEngine::UI::Image>()) {
      // The default background colour comes with a sprite, any other colour is drawn without one.
      // The sprite is set again each time, so returning to the default colour restores it.
      if (c.ScrollBarBackground == QvEColors::DefaultScrollBarBackground) {
        // Direction is read from the object's name: a capital V anywhere in it means vertical.
        // "Scrollbar Vertical" gets DarkBackV, "Scrollbar Horizontal" gets DarkBackH. Renaming
        // such an object can change its sprite.
        const bool vertical = image->SceneObject()->Name().find('V') != std::string::npos;
        image->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>(vertical ? "DarkBackV" : "DarkBackH"));
      } else {
        image->SetSprite(nullptr);
      }
      style.ApplyImageColor(c.ScrollBarBackground);
    }
  } else if (auto selectable = kSelectables.find(name); selectable != kSelectables.end()) {
    ApplySelectable(style, c.*(selectable->second));
  } else if (name == "InputFieldColor" || name == "InputField2Color") {
    const QvESelectableColors& set = name == "InputFieldColor" ? c.InputField : c.InputField2;
    style.ApplyInputFieldColor(set.Normal, set.Highlight, set.Pressed, set.Disabled, set.Selected);
  } else if (name == "MainMenuButtonColor") {
    UIControls::UIMenuStyle::ApplyMainButtonColor(style, c.MainMenuButton.Normal, c.MainMenuButton.Highlight,
                                                  c.MainMenuButton.Pressed);
  } else if (name == "MenuItemColor") {
    UIControls::UIMenuStyle::ApplyMenuItemColor(style, c.MenuItem.SelectionColor, c.MenuItem.TextColor,
                                                c.MenuItem.DisabledSelectionColor, c.MenuItem.DisabledTextColor);
  } else if (name == "HierarchyColor") {
    UIControls::UIEditorStyle::ApplyHierarchyColors(style, c.Hierarchy.NormalItem, c.Hierarchy.DisabledItem);
  } else if (name == "TimlineControlBackgroundColor") {  // spelt so in the shipped templates
    // Has no palette entry of its own and shares the secondary colour.
    UIControls::UIEditorStyle::ApplyTimelineControlBackgroundColor(style, c.Secondary);
  } else if (name == "ToolCmdItemColor") {
    UIControls::UIEditorStyle::ApplyToolCmdItemColor(style, c.ToolCmdItem.Normal, c.ToolCmdItem.Highlight,
                                                     c.ToolCmdItem.Pressed);
  }
}

// ---- Scale ----

float QvEAppearance::UIScale() const {
  // Without a foreground canvas nothing is scaled: 1, rather than failing every caller.
  return m_uiForegroundScaler ? m_uiForegroundScaler->ScaleFactor() : 1.0f;
}

// Sets both canvases where present, while UIScale reads the foreground one alone.
void QvEAppearance::SetUIScale(float scale) {
  if (m_uiForegroundScaler) m_uiForegroundScaler->SetScaleFactor(scale);
  if (m_uiBackgroundScaler) m_uiBackgroundScaler->SetScaleFactor(scale);
}

// ---- Chrome ----

bool QvEAppearance::IsMainMenuActive() const { return !m_mainMenu || m_mainMenu->SceneObject()->ActiveSelf(); }

// Returns early when nothing would change, so the layers are laid out again only after a real
// switch.
void QvEAppearance::SetIsMainMenuActive(bool value) {
  if (!m_mainMenu || m_mainMenu->SceneObject()->ActiveSelf() == value) return;
  m_mainMenu->SceneObject()->SetActive(value);
  UpdateLayerOffsets();
}

// A missing footer counts as active. This does not shift the layers, because its height is then 0.
bool QvEAppearance::IsFooterActive() const { return !m_footer || m_footer->SceneObject()->ActiveSelf(); }

void QvEAppearance::SetIsFooterActive(bool value) {
  if (!m_footer || m_footer->SceneObject()->ActiveSelf() == value) return;
  m_footer->SceneObject()->SetActive(value);
  UpdateLayerOffsets();
}

bool QvEAppearance::IsBackgroundImageEnabled() const { return !m_backgroundImage || m_backgroundImage->Enabled(); }

void QvEAppearance::SetIsBackgroundImageEnabled(bool value) {
  if (m_backgroundImage && m_backgroundImage->Enabled() != value) m_backgroundImage->SetEnabled(value);
}

bool QvEAppearance::IsUIBackgroundActive() const {
  return !m_uiBackground || m_uiBackground->SceneObject()->ActiveSelf();
}

void QvEAppearance::SetIsUIBackgroundActive(bool value) {
  if (!m_uiBackground || m_uiBackground->SceneObject()->ActiveSelf() == value) return;
  m_uiBackground->SceneObject()->SetActive(value);
  // The background canvas's camera is switched along with it, but only when a background scaler is
  // set and the canvas has a camera.
  if (m_uiBackgroundScaler) {
    auto* canvas = m_uiBackground->GetComponent<VornEngine::UI::Canvas>();
    if (VornEngine::Camera* camera = canvas ? canvas->WorldCamera() : nullptr) camera->SceneObject()->SetActive(value);
  }
  UpdateLayerOffsets();
}

bool QvEAppearance::IsBusyIndicatorLayerActive() const {
  return !m_busyIndicatorLayer || m_busyIndicatorLayer->SceneObject()->ActiveSelf();
}

void QvEAppearance::SetIsBusyIndicatorLayerActive(bool value) {
  if (m_busyIndicatorLayer && m_busyIndicatorLayer->SceneObject()->ActiveSelf() != value) {
    m_busyIndicatorLayer->SceneObject()->SetActive(value);
  }
}

// Uses the laid-out height when there is one. A height of 0 falls back to the layout element,
// taking the larger of preferred and minimum: preferred 30 and minimum 40 give 40. With no bar or
// no layout element the result is 0.
float QvEAppearance::Height(VornEngine::UI::RectTransform* bar) {
  if (!bar) return 0;
  const float height = bar->Rect().height;
  if (height != 0) return height;
  auto* element = bar->GetComponent<VornEngine::UI::LayoutElement>();
  return element ? std::max(element->PreferredHeight(), element->MinHeight()) : 0;
}

float QvEAppearance::MainMenuHeight() const { return Height(m_mainMenu.Get()); }

float QvEAppearance::FooterHeight() const { return Height(m_footer.Get()); }

// Reads the current state of the background, menu and footer, so it must run after the switch it
// reacts to. A hidden bar contributes 0 whatever its height.
void QvEAppearance::UpdateLayerOffsets() {
  const bool background = IsUIBackgroundActive();
  const float m = MainMenuHeight();
  const float f = FooterHeight();
  const bool menu = IsMainMenuActive();
  const bool footer = IsFooterActive();
  auto place = [&](VornEngine::UI::RectTransform* layer, float top, float bottom) {
    if (!layer) return;
    // With the background off, the bars' heights are ignored and each layer is stretched instead.
    if (!background) {
      UIControls::RectTransformExtensions::Stretch(*layer);
      return;
    }
    layer->SetOffsetMax({0, menu ? top : 0});
    layer->SetOffsetMin({0, footer ? bottom : 0});
  };
  // The layout root is pulled in by the bars and the other layers are pushed out by the same
  // amounts. With a menu of 30 and a footer of 20, the root gets a top offset of -30 and a bottom
  // offset of 20, the others 30 and -20.
  place(m_layoutRoot.Get(), -m, f);
  place(m_freeLayer.Get(), m, -f);
  // The pivot is set before the offsets are written, and is left alone when the layer is going to
  // be stretched.
  if (m_modalLayer && background) m_modalLayer->SetPivot({0, 0});
  place(m_modalLayer.Get(), m, -f);
  place(m_busyIndicatorLayer.Get(), m, -f);
}

}  // namespace Arbelt::DaRevadi
