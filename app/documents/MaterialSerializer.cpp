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
  VornEngine::Texture2D* copy = VornEngine::Texture2D::Create(target.Width(), target.Height());
  VornEngine::RenderTexture* active = VornEngine::RenderTexture::Active();
  VornEngine::RenderTexture::SetActive(&target);
  copy->ReadPixels(VornEngine::Rect{0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())}, 0,
                   0);
  VornEngine::RenderTexture::SetActive(active);
  std::vector<std::uint8_t> bytes = ToBytes(copy->EncodeToPNG());
  VornEngine::Object::DestroyImmediate(copy);
  return bytes;
}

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
  if (AlbedoTexture) {
    writer.Key("AlbedoTexture");
    writer.Bytes(*AlbedoTexture);
  }
  Write(writer, "RenderingMode", RenderingMode);
  writer.EndObject();
}

MaterialSerializer MaterialSerializer::FromJson(const Formats::JsonNode& node) {
  MaterialSerializer material;
  if (auto name = Member(node, "Name")) material.Name = std::string(name->AsString());
  material.AlbedoR = FloatOr(node, "AlbedoR", 0);
  material.AlbedoG = FloatOr(node, "AlbedoG", 0);
  material.AlbedoB = FloatOr(node, "AlbedoB", 0);
  material.AlbedoA = FloatOr(node, "AlbedoA", 0);
  material.Metallic = FloatOr(node, "Metallic", 0);
  material.Smoothness = FloatOr(node, "Smoothness", 0);
  if (auto texture = Member(node, "AlbedoTexture")) material.AlbedoTexture = texture->AsBytes();
  material.RenderingMode = IntOr(node, "RenderingMode", 0);
  return material;
}

}  // namespace Tavrin
