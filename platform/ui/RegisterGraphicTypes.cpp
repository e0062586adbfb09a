#include "platform/ui/RegisterGraphicTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/BaseMeshEffect.h"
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
#include "platform/ui/TextLabel3D.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/Vesk_Asset.h"
#include "platform/ui/Vesk_ColorGradient.h"
#include "platform/ui/Vesk_FontAsset.h"
#include "platform/ui/Vesk_SpriteAsset.h"
#include "platform/ui/Vesk_StyleSheet.h"
#include "platform/ui/Vesk_Text.h"

namespace VornEngine::UI {
namespace {
EngineTypeOptions Named(const char* fullName, std::vector<std::type_index> required = {}) {
  return EngineTypeOptions{.fullName = fullName, .moduleName = "VornEngine.UI", .requiredComponents = std::move(required)};
}
const std::vector<std::type_index> kOnRect{typeid(RectTransform)};

// The members views bind by name, in the toolkit's own lower-camel names.
void RegisterBindableMembers() {
  Reflection::Registry::SyncEngineTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("VornEngine.UI");
  module.Class<Graphic>("VornEngine.UI", "Graphic").Property("color", &Graphic::Color, &Graphic::SetColor);
  module.Class<Image>("VornEngine.UI", "Image").Property("sprite", &Image::Sprite, &Image::SetSprite);
  module.Class<RawImage>("VornEngine.UI", "RawImage").Property("texture", &RawImage::Texture, &RawImage::SetTexture);
  module.Class<Text>("VornEngine.UI", "Text").Property("text", &Text::GetText, &Text::SetText);
  module.Class<Vesk_Text>("Vesk.Text", "Vesk_Text").Property("text", &Vesk_Text::Text, &Vesk_Text::SetText);
}
}  // namespace

void RegisterGraphicTypes() {
  RegisterComponentType<Graphic, UIBehaviour>(Named("VornEngine.UI.Graphic", kOnRect));
  RegisterComponentType<MaskableGraphic, Graphic>(Named("VornEngine.UI.MaskableGraphic", kOnRect));
  RegisterComponentType<Image, MaskableGraphic>(Named("VornEngine.UI.Image", kOnRect));
  RegisterComponentType<RawImage, MaskableGraphic>(Named("VornEngine.UI.RawImage", kOnRect));
  RegisterComponentType<Text, MaskableGraphic>(Named("VornEngine.UI.Text", kOnRect));
  RegisterComponentType<Vesk_Text, MaskableGraphic>(Named("Vesk.Text.Vesk_Text", kOnRect));
  RegisterComponentType<TyxoVui, Vesk_Text>(Named("Vesk.Text.TyxoVui", kOnRect));
  RegisterComponentType<TextLabel3D, Vesk_Text>(Named("Vesk.Text.TextLabel3D", kOnRect));
  RegisterDataAssetType<Vesk_Asset, DataAsset>({.fullName = "Vesk.Text.Vesk_Asset", .moduleName = "VornEngine.UI"});
  RegisterDataAssetType<Vesk_FontAsset, Vesk_Asset>({.fullName = "Vesk.Text.Vesk_FontAsset", .moduleName = "VornEngine.UI"});
  RegisterDataAssetType<Vesk_SpriteAsset, Vesk_Asset>(
      {.fullName = "Vesk.Text.Vesk_SpriteAsset", .moduleName = "VornEngine.UI"});
  RegisterDataAssetType<Vesk_StyleSheet, DataAsset>({.fullName = "Vesk.Text.Vesk_StyleSheet", .moduleName = "VornEngine.UI"});
  RegisterDataAssetType<Vesk_ColorGradient, DataAsset>(
      {.fullName = "Vesk.Text.Vesk_ColorGradient", .moduleName = "VornEngine.UI"});
  RegisterComponentType<RectMask2D, UIBehaviour>(Named("VornEngine.UI.RectMask2D", kOnRect));
  RegisterComponentType<Mask, UIBehaviour>(Named("VornEngine.UI.Mask", kOnRect));
  RegisterComponentType<BaseMeshEffect, UIBehaviour>(Named("VornEngine.UI.BaseMeshEffect", kOnRect));
  RegisterComponentType<Shadow, BaseMeshEffect>(Named("VornEngine.UI.Shadow", kOnRect));
  RegisterComponentType<Outline, Shadow>(Named("VornEngine.UI.Outline", kOnRect));
  RegisterBindableMembers();
}

}  // namespace VornEngine::UI
