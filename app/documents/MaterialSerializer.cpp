/*
 * Converts a live material into plain values and PNG bytes, builds a new material from such a
 * record, and moves the record to and from JSON. On a save, the constructor reads the material and
 * ToJson writes the result; on a load, FromJson fills a record and ToMaterial makes engine objects
 * from it. The constructor and ToMaterial work with engine objects, while the JSON pair uses the
 * record alone, so the texture must already be encoded when ToJson runs.
 */
#include "app/documents/MaterialSerializer.h"

#include <cmath>
#include <span>

#include "app/documents/DocumentJson.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"

namespace Tavrin {

using namespace DocumentJson;

namespace {

std::vector<std::uint8_t> ToBytes(const std::vector<std::byte>& bytes) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return std::vector<std::uint8_t>(first, first + bytes.size());
}

// A render target holds its pixels on the device: they are read back into a plain texture for the encode.
std::vector<std::uint8_t> EncodeRenderTarget(VornEngine::RenderTexture& target) {
  // The copy has the target's exact size, so the read below fills it from corner to corner without
  // scaling.
  VornEngine::Texture2D* copy = VornEngine::Texture2D::Create(target.Width(), target.Height());
  VornEngine::RenderTexture* active = VornEngine::RenderTexture::Active();
  // ReadPixels takes its pixels from the active render target, so this one is made active for the
  // read and the previous one is put back afterwards.
  VornEngine::RenderTexture::SetActive(&target);
  copy->ReadPixels(VornEngine::Rect{0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())}, 0,
                   0);
  VornEngine::RenderTexture::SetActive(active);
  std::vector<std::uint8_t> bytes = ToBytes(copy->EncodeToPNG());
  // An engine object does not go away with its pointer, so the copy is destroyed here; its PNG
  // bytes are already held separately.
  VornEngine::Object::DestroyImmediate(copy);
  return bytes;
}

// The runtime type picks the route: a render target is read back first, a 2D texture is encoded
// directly, and any other kind throws, which ends the construction of the record.
std::vector<std::uint8_t> EncodeTexture(VornEngine::Texture& texture) {
  if (auto* target = dynamic_cast<VornEngine::RenderTexture*>(&texture)) return EncodeRenderTarget(*target);
  auto* plain = dynamic_cast<VornEngine::Texture2D*>(&texture);
  if (plain == nullptr) {
    throw VornEngine::InvalidOperationException("The main texture \"" + texture.Name() +
                                                "\" is neither a 2D texture nor a render target.");
  }
  return ToBytes(plain->EncodeToPNG());
}

}  // namespace

MaterialSerializer::MaterialSerializer(const VornEngine::Material& material)
    : Name(material.Name()),
      AlbedoR(material.Color().r),
      AlbedoG(material.Color().g),
      AlbedoB(material.Color().b),
      AlbedoA(material.Color().a),
      Metallic(material.GetFloat("_Metallic")),
      Smoothness(material.GetFloat("_Glossiness")),
      RenderingMode(static_cast<int>(std::nearbyint(material.GetFloat("_Mode")))) {
  // A material without a main texture leaves the optional empty, which differs from holding zero
  // bytes.
  if (VornEngine::Texture* texture = material.MainTexture()) AlbedoTexture = EncodeTexture(*texture);
}

VornEngine::Material* MaterialSerializer::ToMaterial() const {
  VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find(SHADER_NAME));
  material->SetName(Name);
  if (AlbedoTexture) {
    VornEngine::Texture2D* texture =
        VornEngine::Texture2D::Create(2, 2, VornEngine::TextureFormat::ARGB32, true, true);
    texture->LoadImage(std::as_bytes(std::span(*AlbedoTexture)));
    material->SetMainTexture(texture);
  }
  material->SetColor(VornEngine::Color{AlbedoR, AlbedoG, AlbedoB, AlbedoA});
  material->SetFloat("_Metallic", Metallic);
  material->SetFloat("_Glossiness", Smoothness);
  material->SetFloat("_Mode", static_cast<float>(RenderingMode));
  return material;
}

void MaterialSerializer::ToJson(Formats::JsonWriter& writer) const {
  writer.BeginObject();
  writer.Key("Name");
  writer.String(Name);
  Write(writer, "AlbedoR", AlbedoR);
  Write(writer, "AlbedoG", AlbedoG);
  Write(writer, "AlbedoB", AlbedoB);
  Write(writer, "AlbedoA", AlbedoA);
  Write(writer, "Metallic", Metallic);
  Write(writer, "Smoothness", Smoothness);
  // Left out when empty, so FromJson never meets the field and the optional stays empty on the way
  // back.
  if (AlbedoTexture) {
    writer.Key("AlbedoTexture");
    writer.Bytes(*AlbedoTexture);
  }
  Write(writer, "RenderingMode", RenderingMode);
  writer.EndObject();
}

MaterialSerializer MaterialSerializer::FromJson(Formats::JsonStreamValue& value) {
  static constexpr std::string_view NAMES[] = {"Name",       "AlbedoR",    "AlbedoG",       "AlbedoB",      "AlbedoA",
                                               "Metallic",   "Smoothness", "AlbedoTexture", "RenderingMode"};
  MaterialSerializer material;
  // In the order of NAMES from index 1 on: field 1, AlbedoR, lands in floats[0] and field 6,
  // Smoothness, in floats[5]. Reordering one list without the other would swap values silently.
  float* floats[] = {&material.AlbedoR, &material.AlbedoG,  &material.AlbedoB,
                     &material.AlbedoA, &material.Metallic, &material.Smoothness};
  value.ForEachField(NAMES, [&](std::size_t field, Formats::JsonStreamValue& member) {
    if (field == 0) {
      material.Name = member.IsNull() ? std::string() : std::string(member.AsString());
    } else if (field <= 6) {
      *floats[field - 1] = FloatOr(member, 0);
    } else if (field == 7) {
      // Null reads the same as an absent field, and ToMaterial then sets no main texture.
      material.AlbedoTexture = member.IsNull() ? std::nullopt : std::optional(member.AsBytes());
    } else {
      material.RenderingMode = IntOr(member, 0);
    }
  });
  return material;
}

}  // namespace Tavrin
