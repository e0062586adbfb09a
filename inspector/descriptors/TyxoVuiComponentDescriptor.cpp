/*
 * Lists the rows of the text package's UI text, with two heading rows splitting them into groups.
 * It works as the plain text's descriptor does: property rows name members of the component,
 * headings name the descriptor's own HeaderText, and the converter argument is ignored.
 */
#include "inspector/descriptors/TyxoVuiComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

// Inside this method Text is an alias for TyxoVui, not the plain UI text, so each property name
// below must exist on TyxoVui.
std::vector<PropertyDescriptor> TyxoVuiComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                          const Reflection::Value&) {
  using Text = VornEngine::UI::TyxoVui;
  const DescriptorRows rows(editor);
  // Looked up on the descriptor's type because the text component has no part in the headings;
  // both of them use this pointer.
  const Reflection::MemberInfo* heading = rows.Of<TyxoVuiComponentDescriptor>("HeaderText");
  // List order decides the groups: Text stands above both headings, and Margin is the first row
  // under Extra Settings. Labels and keys need not match the member names, as with Wrapping for
  // enableWordWrapping or Margin under TextVesk_Margins, so renaming a label leaves the lookup
  // alone.
  return {
      rows.Plain("TextVesk_Text", "Text", rows.Of<Text>("text")),
      rows.Child("TextVesk_MainSettings", "Main Settings", heading),
      rows.Plain("TextVesk_Font", "Font", rows.Of<Text>("font")),
      rows.Plain("TextVesk_FontStyle", "Font Style", rows.Of<Text>("fontStyle")),
      rows.Plain("TextVesk_FontSize", "Font Size", rows.Of<Text>("fontSize")),
      rows.Plain("TextVesk_Color", "Color", rows.Of<Text>("color")),
      rows.Plain("TextVesk_CharSpacing", "Character Spacing", rows.Of<Text>("characterSpacing")),
      rows.Plain("TextVesk_WordSpacing", "Word Spacing", rows.Of<Text>("wordSpacing")),
      rows.Plain("TextVesk_LineSpacing", "Line Spacing", rows.Of<Text>("lineSpacing")),
      rows.Plain("TextVesk_ParagraphSpacing", "Paragraph Spacing", rows.Of<Text>("paragraphSpacing")),
      rows.Plain("TextVesk_HorizontalAlignment", "Horizontal Alignment", rows.Of<Text>("horizontalAlignment")),
      rows.Plain("TextVesk_VerticalAlignment", "Vertical Alignment", rows.Of<Text>("verticalAlignment")),
      rows.Plain("TextVesk_EnableWordWrapping", "Wrapping", rows.Of<Text>("enableWordWrapping")),
      rows.Plain("TextVesk_Overflow", "Overflow", rows.Of<Text>("overflowMode")),
      rows.Plain("TextVesk_HorizontalMapping", "Horizontal Mapping", rows.Of<Text>("horizontalMapping")),
      rows.Plain("TextVesk_VerticalMapping", "Vertical Mapping", rows.Of<Text>("verticalMapping")),
      rows.Child("TextVesk_ExtraSettings", "Extra Settings", heading),
      rows.Plain("TextVesk_Margins", "Margin", rows.Of<Text>("margin")),
      rows.Plain("TextVesk_IsScaleStatic", "Is Scale Static", rows.Of<Text>("isTextObjectScaleStatic")),
      rows.Plain("TextVesk_RichText", "Rich Text", rows.Of<Text>("richText")),
      rows.Plain("TextVesk_ExtraPadding", "Extra Padding", rows.Of<Text>("extraPadding"))};
}

}  // namespace Arbelt::DaRevadi
