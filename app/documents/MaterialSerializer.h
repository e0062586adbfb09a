#pragma once
// One palette material in a document: name, main colour, metallic, smoothness, the main texture as PNG bytes and the
// rendering mode. Plain data, so the save thread can write it; the texture is encoded when the record is made.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/Material.h"

namespace Formats {
class JsonStreamValue;
class JsonWriter;
}  // namespace Formats

namespace Tavrin {

struct MaterialSerializer {
  static constexpr const char* SHADER_NAME = "Standard (Double Sided)";

  std::string Name;
  float AlbedoR = 0;
  float AlbedoG = 0;
  float AlbedoB = 0;
  float AlbedoA = 0;
  float Metallic = 0;    // "_Metallic"
  float Smoothness = 0;  // "_Glossiness"
  // PNG bytes of the main texture; none when the material has none (and then left out of the text).
  std::optional<std::vector<std::uint8_t>> AlbedoTexture;
  int RenderingMode = 0;  // Opaque 0, Cutout 1, Fade 2, Transparent 3

  MaterialSerializer() = default;
  // On the main thread. A render-target main texture is read back into a readable copy, encoded and dropped; the
  // rendering mode is "_Mode" rounded half to even.
  explicit MaterialSerializer(const VornEngine::Material& material);

  // A new material of the double-sided standard shader. The texture decodes into a 2 x 2 linear ARGB32 texture that
  // takes the image's size and stays readable, so the next save encodes it again.
  VornEngine::Material* ToMaterial() const;

  bool operator==(const MaterialSerializer&) const = default;

  void ToJson(Formats::JsonWriter& writer) const;
  static MaterialSerializer FromJson(Formats::JsonStreamValue& value);
};

}  // namespace Tavrin
