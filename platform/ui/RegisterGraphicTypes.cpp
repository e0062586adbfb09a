/*
 * Makes the drawn UI types known in two stages. First each component or asset class is registered
 * with its base class, full name, module and required components; then the reflection registry is
 * synchronized and the classes are opened again by namespace and short name to attach properties,
 * enumerations and a method. The members are split over two functions, one for view bindings and
 * one for the inspector, so a class such as Image gets its members from both. The stages must keep
 * their order, because the second opens classes that the first has registered.
 */
#include "platform/ui/RegisterGraphicTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/FontStyles.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLabel3D.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/Vesk_Asset.h"
#include "platform/ui/Vesk_ColorGradient.h"
#include "platform/ui/Vesk_FontAsset.h"
#include "platform/ui/Vesk_SpriteAsset.h"
#include "platform/ui/Vesk_StyleSheet.h"
#include "platform/ui/Vesk_Text.h"
#include "platform/ui/VeskTextOptions.h"

namespace VornEngine::UI {
namespace {
// Takes the list by value and moves it into the options. A caller that passes kGraphicOnRect
// therefore pays for one copy, and the shared constant is left unchanged. The module is fixed
// here, so types in the Vesk.Text namespace also belong to VornEngine.UI.
EngineTypeOptions GraphicNamed(const char* fullName, std::vector<std::type_index> required = {}) {
  return EngineTypeOptions{.fullName = fullName, .moduleName = "VornEngine.UI", .requiredComponents = std::move(required)};
}
// Shared by every component registered in this file. It is built during static initialization, so
// RegisterGraphicTypes must not be called from another file's static initializer, which could run
// before this list exists. The typeid needs the complete RectTransform, hence its header above.
const std::vector<std::type_index> kGraphicOnRect{typeid(RectTransform)};

// The members views bind by name, in the toolkit's own lower-camel names.
void RegisterGraphicBindableMembers() {
  // Has to come after the component registrations and before the first class is opened.
  // RegisterGraphicInspectedMembers makes no such call itself and depends on this function having
  // run first.
  Reflection::Registry::SyncEngineTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("VornEngine.UI");
  // Namespace and short name joined by a dot must give the full name used at registration:
  // "VornEngine.UI" and "Graphic" make "VornEngine.UI.Graphic". Only the color is attached here;
  // the material follows in the inspector's function.
  module.Class<Graphic>("VornEngine.UI", "Graphic").Property("color", &Graphic::Color, &Graphic::SetColor);
  module.Class<Image>("VornEngine.UI", "Image").Property("sprite", &Image::Sprite, &Image::SetSprite);
  module.Class<RawImage>("VornEngine.UI", "RawImage").Property("texture", &RawImage::Texture, &RawImage::SetTexture);
  // A member function of class Text cannot be called Text, since that name belongs to the
  // constructor, so the getter is GetText. The property is still published as text, the same name
  // Vesk_Text uses below.
  module.Class<Text>("VornEngine.UI", "Text").Property("text", &Text::GetText, &Text::SetText);
  // The namespace differs from the module here: the class is Vesk.Text.Vesk_Text, while the
  // builder is the one for VornEngine.UI.
  module.Class<Vesk_Text>("Vesk.Text", "Vesk_Text").Property("text", &Vesk_Text::Text, &Vesk_Text::SetText);
}
// The members the inspector's image and text rows name: lower camel case of the accessor, a leading "Get"
// dropped; enumerations by their names in value order.
void RegisterGraphicInspectedMembers(Reflection::ModuleBuilder& module) {
  // Reopens the class that already carries color and adds to it. A new property of Graphic belongs
  // in one of the two functions, not in both.
  module.Class<Graphic>("VornEngine.UI", "Graphic").Property("material", &Graphic::Material, &Graphic::SetMaterial);
  // Base links the class to Graphic, so only the member that MaskableGraphic itself adds is
  // listed.
  module.Class<MaskableGraphic>("VornEngine.UI", "MaskableGraphic")
      .Base<Graphic>()
      .Property("maskable", &MaskableGraphic::Maskable, &MaskableGraphic::SetMaskable);
  // The string is the published name and the enumerator beside it supplies the value. Renaming the
  // enumerator in C++ leaves the published name as it was until the string is edited too.
  module.Enum<Image::Type>("VornEngine.UI", "Image.Type",
                           {{"Simple", Image::Type::Simple},
                            {"Sliced", Image::Type::Sliced},
                            {"Tiled", Image::Type::Tiled},
                            {"Filled", Image::Type::Filled}});
  // Registered with Image.Type ahead of the Image class, so both enumerations are known when the
  // type and fillMethod properties are attached.
  module.Enum<Image::FillMethod>("VornEngine.UI", "Image.FillMethod",
                                 {{"Horizontal", Image::FillMethod::Horizontal},
                                  {"Vertical", Image::FillMethod::Vertical},
                                  {"Radial90", Image::FillMethod::Radial90},
                                  {"Radial180", Image::FillMethod::Radial180},
                                  {"Radial360", Image::FillMethod::Radial360}});
  // The sprite is missing from this list because the binding function has already attached it.
  // SetNativeSize is registered as a method, not a property: it is an action to be called by name
  // and has no value to read back.
  module.Class<Image>("VornEngine.UI", "Image")
      .Base<MaskableGraphic>()
      .Property("type", &Image::GetType, &Image::SetType)
      .Property("fillCenter", &Image::FillCenter, &Image::SetFillCenter)
      .Property("pixelsPerUnitMultiplier", &Image::PixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier)
      .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
      .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
      .Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise)
      .Method("SetNativeSize", &Image::SetNativeSize);

  // Opened with no members, which makes the type itself known before Text attaches its font
  // property.
  module.Class<FontFace>("VornEngine.UI", "FontFace");
  // Runs row by row, three columns to a row, so MiddleCenter is the fifth entry. One value fixes
  // both directions at once, whereas Vesk_Text uses a separate enumeration for each direction. The
  // namespace is VornEngine, without the UI part.
  module.Enum<TextAnchor>("VornEngine", "TextAnchor",
                          {{"UpperLeft", TextAnchor::UpperLeft},
                           {"UpperCenter", TextAnchor::UpperCenter},
                           {"UpperRight", TextAnchor::UpperRight},
                           {"MiddleLeft", TextAnchor::MiddleLeft},
                           {"MiddleCenter", TextAnchor::MiddleCenter},
                           {"MiddleRight", TextAnchor::MiddleRight},
                           {"LowerLeft", TextAnchor::LowerLeft},
                           {"LowerCenter", TextAnchor::LowerCenter},
                           {"LowerRight", TextAnchor::LowerRight}});
  // Nested in Text in C++, but published as plain FontStyle with no "Text." in front, unlike
  // Image.Type. Bold and italic together have an entry of their own. Not to be confused with
  // FontStyles below, which is a different type in another namespace.
  module.Enum<Text::FontStyle>("VornEngine", "FontStyle",
                               {{"Normal", Text::FontStyle::Normal},
                                {"Bold", Text::FontStyle::Bold},
                                {"Italic", Text::FontStyle::Italic},
                                {"BoldAndItalic", Text::FontStyle::BoldAndItalic}});
  // The two wrap modes are separate types that share the name Overflow. The alternative differs by
  // direction: Wrap across, Truncate down.
  module.Enum<Text::HorizontalWrapMode>("VornEngine", "HorizontalWrapMode",
                                        {{"Wrap", Text::HorizontalWrapMode::Wrap},
                                         {"Overflow", Text::HorizontalWrapMode::Overflow}});
  module.Enum<Text::VerticalWrapMode>("VornEngine", "VerticalWrapMode",
                                      {{"Truncate", Text::VerticalWrapMode::Truncate},
                                       {"Overflow", Text::VerticalWrapMode::Overflow}});
  // The string content is attached by the binding function, so this list holds only the font,
  // spacing, alignment and overflow settings. GetFontStyle keeps its prefix in C++ because
  // FontStyle names the nested enumeration; the property drops it.
  module.Class<Text>("VornEngine.UI", "Text")
      .Base<MaskableGraphic>()
      .Property("font", &Text::Font, &Text::SetFont)
      .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
      .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
      .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
      .Property("supportRichText", &Text::SupportRichText, &Text::SetSupportRichText)
      .Property("alignment", &Text::Alignment, &Text::SetAlignment)
      .Property("alignByGeometry", &Text::AlignByGeometry, &Text::SetAlignByGeometry)
      .Property("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow)
      .Property("verticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow)
      .Property("resizeTextForBestFit", &Text::ResizeTextForBestFit, &Text::SetResizeTextForBestFit);

  // The only enumeration in this file registered with a further argument, the trailing true, which
  // must be kept when entries are added. The list names single styles only and has no entry for a
  // combination, in contrast to BoldAndItalic above.
  module.Enum<FontStyles>("Vesk.Text", "FontStyles",
                          {{"Normal", FontStyles::Normal},
                           {"Bold", FontStyles::Bold},
                           {"Italic", FontStyles::Italic},
                           {"Underline", FontStyles::Underline},
                           {"LowerCase", FontStyles::LowerCase},
                           {"UpperCase", FontStyles::UpperCase},
                           {"SmallCaps", FontStyles::SmallCaps},
                           {"Strikethrough", FontStyles::Strikethrough}},
                          true);
  // Covers the horizontal direction only. Geometry also appears in the vertical list below, but
  // the two are distinct enumerators of distinct types and must not be exchanged.
  module.Enum<HorizontalAlignmentOptions>("Vesk.Text", "HorizontalAlignmentOptions",
                                          {{"Left", HorizontalAlignmentOptions::Left},
                                           {"Center", HorizontalAlignmentOptions::Center},
                                           {"Right", HorizontalAlignmentOptions::Right},
                                           {"Justified", HorizontalAlignmentOptions::Justified},
                                           {"Flush", HorizontalAlignmentOptions::Flush},
                                           {"Geometry", HorizontalAlignmentOptions::Geometry}});
  module.Enum<VerticalAlignmentOptions>("Vesk.Text", "VerticalAlignmentOptions",
                                        {{"Top", VerticalAlignmentOptions::Top},
                                         {"Middle", VerticalAlignmentOptions::Middle},
                                         {"Bottom", VerticalAlignmentOptions::Bottom},
                                         {"Baseline", VerticalAlignmentOptions::Baseline},
                                         {"Geometry", VerticalAlignmentOptions::Geometry},
                                         {"Capline", VerticalAlignmentOptions::Capline}});
  // Has its own Overflow and Truncate, unrelated to those of Text's VerticalWrapMode. A single
  // mode covers the whole text here, where Text has one for each direction.
  module.Enum<TextOverflowModes>("Vesk.Text", "TextOverflowModes",
                                 {{"Overflow", TextOverflowModes::Overflow},
                                  {"Ellipsis", TextOverflowModes::Ellipsis},
                                  {"Masking", TextOverflowModes::Masking},
                                  {"Truncate", TextOverflowModes::Truncate},
                                  {"ScrollRect", TextOverflowModes::ScrollRect},
                                  {"Page", TextOverflowModes::Page},
                                  {"Linked", TextOverflowModes::Linked}});
  // One enumeration stands ahead of both mapping properties; there is no separate type for each
  // direction as there is for alignment.
  module.Enum<TextureMappingOptions>("Vesk.Text", "TextureMappingOptions",
                                     {{"Character", TextureMappingOptions::Character},
                                      {"Line", TextureMappingOptions::Line},
                                      {"Paragraph", TextureMappingOptions::Paragraph},
                                      {"MatchAspect", TextureMappingOptions::MatchAspect}});
  // All five Vesk.Text enumerations are registered by this point, before the properties that go
  // with them. As with Text, the content itself comes from the binding function.
  module.Class<Vesk_Text>("Vesk.Text", "Vesk_Text")
      .Base<MaskableGraphic>()
      .Property("font", &Vesk_Text::Font, &Vesk_Text::SetFont)
      .Property("fontStyle", &Vesk_Text::FontStyle, &Vesk_Text::SetFontStyle)
      .Property("fontSize", &Vesk_Text::FontSize, &Vesk_Text::SetFontSize)
      .Property("characterSpacing", &Vesk_Text::CharacterSpacing, &Vesk_Text::SetCharacterSpacing)
      .Property("wordSpacing", &Vesk_Text::WordSpacing, &Vesk_Text::SetWordSpacing)
      .Property("lineSpacing", &Vesk_Text::LineSpacing, &Vesk_Text::SetLineSpacing)
      .Property("paragraphSpacing", &Vesk_Text::ParagraphSpacing, &Vesk_Text::SetParagraphSpacing)
      .Property("horizontalAlignment", &Vesk_Text::HorizontalAlignment, &Vesk_Text::SetHorizontalAlignment)
      .Property("verticalAlignment", &Vesk_Text::VerticalAlignment, &Vesk_Text::SetVerticalAlignment)
      .Property("enableWordWrapping", &Vesk_Text::EnableWordWrapping, &Vesk_Text::SetEnableWordWrapping)
      .Property("overflowMode", &Vesk_Text::OverflowMode, &Vesk_Text::SetOverflowMode)
      .Property("horizontalMapping", &Vesk_Text::HorizontalMapping, &Vesk_Text::SetHorizontalMapping)
      .Property("verticalMapping", &Vesk_Text::VerticalMapping, &Vesk_Text::SetVerticalMapping)
      .Property("margin", &Vesk_Text::Margin, &Vesk_Text::SetMargin)
      .Property("isTextObjectScaleStatic", &Vesk_Text::IsTextObjectScaleStatic,
                &Vesk_Text::SetIsTextObjectScaleStatic)
      .Property("richText", &Vesk_Text::RichText, &Vesk_Text::SetRichText)
      .Property("extraPadding", &Vesk_Text::ExtraPadding, &Vesk_Text::SetExtraPadding);
  // Adds no member of its own; the entry ties the class to Vesk_Text, where the properties are
  // declared.
  module.Class<TyxoVui>("Vesk.Text", "TyxoVui").Base<Vesk_Text>();
}
}  // namespace

// UIBehaviour is registered by RegisterLayoutTypes, which therefore has to run first. Below, each
// base registered here precedes the classes derived from it, and the member functions come last.
void RegisterGraphicTypes() {
  RegisterComponentType<Graphic, UIBehaviour>(GraphicNamed("VornEngine.UI.Graphic", kGraphicOnRect));
  RegisterComponentType<MaskableGraphic, Graphic>(GraphicNamed("VornEngine.UI.MaskableGraphic", kGraphicOnRect));
  RegisterComponentType<Image, MaskableGraphic>(GraphicNamed("VornEngine.UI.Image", kGraphicOnRect));
  RegisterComponentType<RawImage, MaskableGraphic>(GraphicNamed("VornEngine.UI.RawImage", kGraphicOnRect));
  RegisterComponentType<Text, MaskableGraphic>(GraphicNamed("VornEngine.UI.Text", kGraphicOnRect));
  // Sits beside Text under MaskableGraphic and does not derive from it, so a property added to
  // Text does not reach this branch. TyxoVui and TextLabel3D hang off this class.
  RegisterComponentType<Vesk_Text, MaskableGraphic>(GraphicNamed("Vesk.Text.Vesk_Text", kGraphicOnRect));
  RegisterComponentType<TyxoVui, Vesk_Text>(GraphicNamed("Vesk.Text.TyxoVui", kGraphicOnRect));
  RegisterComponentType<TextLabel3D, Vesk_Text>(GraphicNamed("Vesk.Text.TextLabel3D", kGraphicOnRect));
  // Assets are not components, so they name no required components and skip GraphicNamed.
  // Vesk_Asset comes first because the font and sprite assets derive from it.
  RegisterDataAssetType<Vesk_Asset, DataAsset>({.fullName = "Vesk.Text.Vesk_Asset", .moduleName = "VornEngine.UI"});
  RegisterDataAssetType<Vesk_FontAsset, Vesk_Asset>({.fullName = "Vesk.Text.Vesk_FontAsset", .moduleName = "VornEngine.UI"});
  RegisterDataAssetType<Vesk_SpriteAsset, Vesk_Asset>(
      {.fullName = "Vesk.Text.Vesk_SpriteAsset", .moduleName = "VornEngine.UI"});
  // Derives from DataAsset directly, as the color gradient does, and not from Vesk_Asset.
  RegisterDataAssetType<Vesk_StyleSheet, DataAsset>({.fullName = "Vesk.Text.Vesk_StyleSheet", .moduleName = "VornEngine.UI"});
  RegisterDataAssetType<Vesk_ColorGradient, DataAsset>(
      {.fullName = "Vesk.Text.Vesk_ColorGradient", .moduleName = "VornEngine.UI"});
  // The two masks derive from UIBehaviour, not from Graphic, yet still require a RectTransform.
  RegisterComponentType<RectMask2D, UIBehaviour>(GraphicNamed("VornEngine.UI.RectMask2D", kGraphicOnRect));
  RegisterComponentType<Mask, UIBehaviour>(GraphicNamed("VornEngine.UI.Mask", kGraphicOnRect));
  // Outline derives from Shadow and Shadow from this class, so these three registrations must stay
  // in this order.
  RegisterComponentType<BaseMeshEffect, UIBehaviour>(GraphicNamed("VornEngine.UI.BaseMeshEffect", kGraphicOnRect));
  RegisterComponentType<Shadow, BaseMeshEffect>(GraphicNamed("VornEngine.UI.Shadow", kGraphicOnRect));
  RegisterComponentType<Outline, Shadow>(GraphicNamed("VornEngine.UI.Outline", kGraphicOnRect));
  RegisterGraphicBindableMembers();
  // Opens the module by the same name as the binding function did, so the inspector's members join
  // the classes extended there.
  Reflection::ModuleBuilder module = Reflection::Registry::Module("VornEngine.UI");
  RegisterGraphicInspectedMembers(module);
}

}  // namespace VornEngine::UI
