/*
 * Builds the image's rows from the current state of the edited images, so the list is only right
 * until that state changes. Rows whose edits can alter the list carry a rebuild callback.
 * GetProperties adds the common rows first and returns early as soon as the images disagree on
 * something the next rows depend on.
 */
#include "inspector/descriptors/ImageComponentDescriptor.h"

#include <memory>
#include <optional>

#include "inspector/Range.h"
#include "inspector/RangeOptions.h"
#include "inspector/descriptors/DescriptorRows.h"
#include "inspector/descriptors/ImageProperyConverter.h"

namespace Arbelt::DaRevadi {

namespace {

using VornEngine::UI::Image;

// A label key suffix and its English fallback; "BottomLeft" is looked up through the key
// "Image_BottomLeft".
struct Origin {
  const char* key;
  const char* text;
};

// The fill origins of a method, in value order; none for a method without named origins.
std::vector<Origin> OriginsOf(Image::FillMethod method) {
  // The position in a list becomes the stored origin value, so the order matters and differs by
  // method: Right is 3 for Radial180 but 1 for Radial360.
  switch (method) {
    case Image::FillMethod::Radial180:
      return {{"Bottom", "Bottom"}, {"Left", "Left"}, {"Top", "Top"}, {"Right", "Right"}};
    case Image::FillMethod::Radial90:
      return {{"BottomLeft", "Bottom Left"}, {"TopLeft", "Top Left"}, {"TopRight", "Top Right"},
              {"BottomRight", "Bottom Right"}};
    case Image::FillMethod::Radial360:
      return {{"Bottom", "Bottom"}, {"Right", "Right"}, {"Top", "Top"}, {"Left", "Left"}};
    case Image::FillMethod::Horizontal:
      return {{"Left", "Left"}, {"Right", "Right"}};
    case Image::FillMethod::Vertical:
      return {{"Bottom", "Bottom"}, {"Top", "Top"}};
  }
  return {};
}

}  // namespace

VornEngine::Texture2D* ImageComponentDescriptor::GetTexture(const VornEngine::Sprite* sprite) {
  return sprite ? sprite->Texture() : nullptr;
}

Reflection::Value ImageComponentDescriptor::CreateConverter(ComponentEditor* editor) {
  return ComponentDescriptorUtils::CreateConverters(
      editor,
      [](const Reflection::Value& component) {
        auto converter = std::make_shared<ImageProperyConverter>();
        converter->SetImage(component.ReferenceAs<Image>());
        return Reflection::Value(converter);
      },
      true);
}

std::vector<PropertyDescriptor> ImageComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                        const Reflection::Value& converter) {
  const DescriptorRows rows(editor);
  const std::vector<Reflection::Value> converters = ComponentDescriptorUtils::ConverterTargets(converter);
  const PropertyEditorCallback rebuild = ComponentDescriptorUtils::RebuildCallback(editor);
  std::vector<PropertyDescriptor> list;
  // Edits the converter's texture while standing for the image's sprite member.
  list.push_back(rows.Component("Image_SourceImage", "Source Image", rows.Of<ImageProperyConverter>("SourceImage"),
                                rows.Of<Image>("sprite"), &converters));
  // A new texture can make the rows below the common ones appear or vanish.
  list.back().ValueChangedCallback = rebuild;
  list.push_back(rows.Plain("Image_Color", "Color", rows.Of<Image>("color")));
  list.push_back(rows.Plain("Image_Material", "Material", rows.Of<Image>("material")));
  list.push_back(rows.Plain("Image_Maskable", "Maskable", rows.Of<Image>("maskable")));

  std::vector<Image*> images;
  for (const Reflection::Value& component : editor->Components())
    if (Image* image = component.ReferenceAs<Image>()) images.push_back(image);
  // The first image's texture is the reference for the others. With no image, no sprite or no
  // texture the block ends after the four common rows.
  const VornEngine::Texture2D* texture = images.empty() ? nullptr : GetTexture(images.front()->Sprite());
  if (!texture) return list;
  // Textures are compared, not sprites, so two different sprites cut from one texture still count
  // as equal.
  for (const Image* image : images)
    if (GetTexture(image->Sprite()) != texture) return list;

  // Takes a getter as a member function pointer. It would hold for an empty list, but the texture
  // check above guarantees at least one image.
  const auto every = [&](auto read, auto value) {
    for (const Image* image : images)
      if ((image->*read)() != value) return false;
    return true;
  };
  const auto plain = [&](std::string_view key, std::string_view fallback, std::string_view member) {
    list.push_back(rows.Plain(key, fallback, rows.Of<Image>(member)));
  };
  plain("Image_ImageType", "Image Type", "type");
  list.back().ValueChangedCallback = rebuild;
  // All sliced or all tiled: one sliced and one tiled image meet neither test and leave at the
  // return further down.
  if (every(&Image::GetType, Image::Type::Sliced) || every(&Image::GetType, Image::Type::Tiled)) {
    plain("Image_FillCenter", "Fill Center", "fillCenter");
    plain("Image_PixelsPerUnitMultiplier", "Pixels Per Unit Multiplier", "pixelsPerUnitMultiplier");
    return list;
  }
  // Mixed types stop here, with Image Type as the last row, where choosing one type for all
  // rebuilds the block.
  if (!every(&Image::GetType, Image::Type::Simple) && !every(&Image::GetType, Image::Type::Filled)) return list;
  if (every(&Image::GetType, Image::Type::Filled)) {
    plain("Image_FillMethod", "Fill Method", "fillMethod");
    list.back().ValueChangedCallback = rebuild;
    // Stays empty when the images use different fill methods.
    std::optional<Image::FillMethod> method;
    for (Image::FillMethod candidate : {Image::FillMethod::Radial180, Image::FillMethod::Radial90,
                                        Image::FillMethod::Radial360, Image::FillMethod::Horizontal,
                                        Image::FillMethod::Vertical}) {
      if (every(&Image::GetFillMethod, candidate)) {
        method = candidate;
        break;
      }
    }
    // Without a common method there is no origin row, since a value has no single meaning: 1 is
    // Left for Radial180 but Right for Horizontal.
    if (method) {
      RangeOptions options;
      // Counts up in list order, so Vertical offers Bottom as 0 and Top as 1.
      int value = 0;
      for (const Origin& origin : OriginsOf(*method))
        options.Options.push_back({rows.Label(std::string("Image_") + origin.key, origin.text), Reflection::Value(value++)});
      plain("Image_FillOrigin", "Fill Origin", "fillOrigin");
      list.back().PropertyMetadata = Reflection::Value(std::move(options));
    }
    plain("Image_FillAmount", "Fill Amount", "fillAmount");
    list.back().PropertyMetadata = Reflection::Value(Range{0, 1});
    // An empty method equals neither value, so images with mixed methods keep the Clockwise row,
    // even one Horizontal and one Vertical.
    const bool linear = method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical;
    if (!linear) plain("Image_Clockwise", "Clockwise", "fillClockwise");
  }
  plain("Image_PreserveAspect", "Preserve Aspect", "preserveAspect");
  // Names a method rather than a value; Member() finds it after trying properties and fields.
  plain("Image_SetNativeSize", "Set Native Size", "SetNativeSize");
  return list;
}

}  // namespace Arbelt::DaRevadi
