/*
 * Registers factories under fixed names, so a material, its shader lookup and its icon are made
 * when the name is loaded and not at registration. The gizmo materials differ only in name and
 * colour and share RegisterGizmo, which adds instancing and a drawn icon to what NamedMaterial
 * makes.
 */
#include "platform/graphics/NamedMaterials.h"

#include <string>
#include <vector>

#include "platform/engine/Color32.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"

namespace VornEngine {
namespace {

constexpr int kIconSize = 32;

// A stand-in picture until the real icons exist: a disc in the gizmo's colour with a darker rim, clear outside.
Texture2D* PlaceholderIcon(const std::string& name, Color32 fill) {
  Texture2D* icon = Texture2D::Create(kIconSize, kIconSize, TextureFormat::RGBA32, false, false);
  icon->SetName(name);
  std::vector<Color32> pixels(kIconSize * kIconSize);
  // With an even size the centre falls between pixels, at 15.5, which keeps the disc symmetrical.
  // The radius is 15, and the rim takes its outer 2: in column 15, row 0 stays clear, rows 1 and 2
  // are rim and row 3 is fill.
  const float centre = (kIconSize - 1) * 0.5f;
  const float radius = kIconSize * 0.5f - 1;
  const Color32 rim{static_cast<std::uint8_t>(fill.r / 2), static_cast<std::uint8_t>(fill.g / 2),
                    static_cast<std::uint8_t>(fill.b / 2), 255};
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      float dx = x - centre;
      float dy = y - centre;
      float distanceSquared = dx * dx + dy * dy;
      Color32& pixel = pixels[y * kIconSize + x];
      if (distanceSquared <= (radius - 2) * (radius - 2)) {
        pixel = fill;
      } else if (distanceSquared <= radius * radius) {
        pixel = rim;
      }
    }
  }
  icon->SetPixels32(pixels);
  icon->Apply();
  return icon;
}

Material* NamedMaterial(const std::string& name, const char* shader) {
  Material* material = Material::Create(Shader::Find(shader));
  material->SetName(name);
  return material;
}

void RegisterGizmo(const std::string& name, Color32 fill) {
  // The name and colour are captured by value because the factory runs after this call has
  // returned, when references to its parameters would dangle.
  Resources::Register<Material>(name, [name, fill] {
    Material* material = NamedMaterial(name, "Arbelt/QvCommon/Billboard");
    material->SetEnableInstancing(true);
    material->SetMainTexture(PlaceholderIcon(name + " Icon", fill));
    return material;
  });
}

}  // namespace

void RegisterNamedMaterials() {
  Resources::Register<Material>("MeshEditor.FaceHighlight", [] {
    return NamedMaterial("MeshEditor.FaceHighlight", "Arbelt/DeDudaziv/FaceHighlight");
  });
  Resources::Register<Material>("ObjectWireframe",
                                [] { return NamedMaterial("ObjectWireframe", "Hidden/QvCommon/UnlitColor"); });
  RegisterGizmo("ArbeltLightGizmo", {255, 221, 64, 255});
  RegisterGizmo("ArbeltCameraGizmo", {96, 160, 255, 255});
  RegisterGizmo("ArbeltAudioSourceGizmo", {96, 208, 128, 255});
}

}  // namespace VornEngine
