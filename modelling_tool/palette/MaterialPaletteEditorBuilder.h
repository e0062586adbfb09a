#pragma once
// Makes the modelling window's palette page as its editor expects to find it: the create button, the list (a flat
// virtualizing tree, its rows without expanders and with the shell's selection highlight, whose row template carries
// a MaterialPaletteItem on its presenter, with the apply, select, unselect and remove buttons and the object field with
// its pointer relay, set apart by gaps that show the highlight), and the texture picker (preview, field and drop area)
// inside its placeholder, the slot it takes in the page's column while shown, all under one page object holding
// MaterialPaletteEditor.

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::DeDudaziv {

class MaterialPaletteEditor;

class MaterialPaletteEditorBuilder {
 public:
  static constexpr const char* PageName = "MaterialPalettePage";

  static MaterialPaletteEditor* Build(VornEngine::UI::RectTransform* parent);
};

}  // namespace Arbelt::DeDudaziv
