#pragma once
// Builds every standard control in code, in the colours of `UIPalette` (no sprites but the drop-down's arrow and its
// rows' check mark, drawn in code), with fixed child names that callers may look up. Each control goes under the
// given parent, or becomes a root object when there is none; its object is named after the control ("Button",
// "Toggle", ...). The child names, by control:
//
//   canvas        Canvas (overlay) + CanvasScaler + GraphicRaycaster, no children
//   event system  EventSystem + StandaloneInputModule, no children
//   panel         Image stretched over the parent, no children
//   button        "Text"
//   toggle        "Background/Checkmark", "Label"
//   slider        "Background", "Fill Area/Fill", "Handle Slide Area/Handle"
//   scrollbar     "Sliding Area/Handle"
//   drop-down     "Label", "Arrow"; while open also "Dropdown List". Its template is a template object outside the
//                 scene: "Template" (Image, ScrollRect) > "Viewport" (Image, RectMask2D) > "Content" > "Item"
//                 (Toggle) > "Item Background", "Item Checkmark", "Item Label"
//   input field   "Placeholder", "Text"
//   scroll view   "Viewport/Content", "Scrollbar Horizontal", "Scrollbar Vertical"
//   colour picker "Saturation Value/Handle" (RawImage, ColorSquare), "Hue/Handle Slide Area/Handle" and
//                 "Alpha/Handle Slide Area/Handle" (RawImage, Slider 0..1), "Swatch" (Image), "Hex" (input field)
//
// The package kinds (package text, drop-down and input field) have the same children with package text labels.

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "platform/ui/Vesk_InputField.h"

namespace VornEngine::UI {

class UIFactory {
 public:
  // Makes the drop-down's pictures resources; the UI's type registration calls it once a process.
  static void RegisterIcons();
  // The check mark RegisterIcons draws, for any control that marks a chosen entry.
  static constexpr const char* kCheckmarkIcon = "VornEngine.UI/Checkmark";

  // ---- Scaffolding ----
  static Canvas* CreateCanvas(const std::string& name = "Canvas");
  static EventSystem* CreateEventSystem();

  // ---- Graphics ----
  static Image* CreatePanel(RectTransform* parent);
  static Image* CreateImage(RectTransform* parent);
  static Text* CreateText(RectTransform* parent, const std::string& text = "New Text");
  static TyxoVui* CreatePackageText(RectTransform* parent, const std::string& text = "New Text");

  // ---- Controls ----
  static Button* CreateButton(RectTransform* parent, const std::string& label = "Button");
  static Toggle* CreateToggle(RectTransform* parent, const std::string& label = "Toggle");
  // A toggle whose mark is a tick: the plain toggle's filled mark reads as a chosen button in a tool strip, but on a
  // field or beside a caption it reads as a lit square.
  static Toggle* CreateCheckBox(RectTransform* parent, const std::string& label = "");
  // A check box a finger can hit: a square cell of the given side at the parent's left edge, centred on its height,
  // the box filling the cell less a gap all round (so a caption before it never touches it), the tick and the label
  // (the mixed-values dash) inside the box. The plain check box is a desktop's 20-unit square.
  static Toggle* CreateFingerCheckBox(RectTransform* parent, float cell);
  static Slider* CreateSlider(RectTransform* parent);
  static Scrollbar* CreateScrollbar(RectTransform* parent);
  static Dropdown* CreateDropdown(RectTransform* parent);
  static Vesk_Dropdown* CreatePackageDropdown(RectTransform* parent);
  static InputField* CreateInputField(RectTransform* parent);
  static Vesk_InputField* CreatePackageInputField(RectTransform* parent);
  static ScrollRect* CreateScrollView(RectTransform* parent);
  static ColorPicker* CreateColorPicker(RectTransform* parent);
};

}  // namespace VornEngine::UI
