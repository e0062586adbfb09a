/*
 * Builds the UI text's rows as one flat list in which heading rows stand among the property rows.
 * Property rows take members looked up by name on the text type, while the headings share one
 * member looked up on the descriptor itself. The converter argument goes unused, since every
 * property row names a member of the text directly.
 */
#include "inspector/descriptors/TextComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> TextComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                       const Reflection::Value&) {
  using VornEngine::UI::Text;
  const DescriptorRows rows(editor);
  // HeaderText is a member of this descriptor, not of the text, so the lookup names the
  // descriptor's type; one pointer serves all three headings.
  const Reflection::MemberInfo* heading = rows.Of<TextComponentDescriptor>("HeaderText");
  // Grouping rests on position alone: Text comes before the first heading, and a row moved past a
  // heading changes group.
  return {rows.Plain("Text", "Text", rows.Of<Text>("text")),
          rows.Child("Text_Character", "Character", heading),
          rows.Plain("Text_Font", "Font", rows.Of<Text>("font")),
          rows.Plain("Text_FontStyle", "Font Style", rows.Of<Text>("fontStyle")),
          rows.Plain("Text_FontSize", "Font Size", rows.Of<Text>("fontSize")),
          rows.Plain("Text_LineSpacing", "Line Spacing", rows.Of<Text>("lineSpacing")),
          rows.Plain("Text_RichText", "Rich Text", rows.Of<Text>("supportRichText")),
          rows.Child("Text_Paragraph", "Paragraph", heading),
          rows.Plain("Text_Alignment", "Alignment", rows.Of<Text>("alignment")),
          rows.Plain("Text_AlignByGeometry", "Align By Geometry", rows.Of<Text>("alignByGeometry")),
          rows.Plain("Text_HorizontalOverflow", "Horizontal Overflow", rows.Of<Text>("horizontalOverflow")),
          rows.Plain("Text_VerticalOverflow", "Vertical Overflow", rows.Of<Text>("verticalOverflow")),
          rows.Plain("Text_BestFit", "Best Fit", rows.Of<Text>("resizeTextForBestFit")),
          rows.Child("Text_Rendering", "Rendering", heading),
          rows.Plain("Text_Color", "Color", rows.Of<Text>("color")),
          rows.Plain("Text_Material", "Material", rows.Of<Text>("material"))};
}

}  // namespace Arbelt::DaRevadi
