#include "generators/StaticWriter.h"

#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshRenderer.h"

namespace Tavrin {

using VornEngine::Quaternion;
using VornEngine::Vector3;

VornEngine::Ref<StaticWriter> StaticWriter::Instance;

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The UTF-16 units of UTF-8 text, each with the UTF-8 text of its character; an ill-formed byte reads as U+FFFD.
struct Unit {
  char16_t unit;
  std::string text;
};

std::vector<Unit> Utf16Units(const std::string& text) {
  std::vector<Unit> units;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && code >= minimum[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (!valid) {
      units.push_back({kReplacement, "\xEF\xBF\xBD"});
      ++i;
      continue;
    }
    const std::string bytes = text.substr(i, static_cast<std::size_t>(length));
    if (code < 0x10000) {
      units.push_back({static_cast<char16_t>(code), bytes});
    } else {
      units.push_back({static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)), bytes});
      units.push_back({static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)), bytes});
    }
    i += static_cast<std::size_t>(length);
  }
  return units;
}

}  // namespace

void StaticWriter::OnFirstFrame() { Instance = this; }

void StaticWriter::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

VornEngine::SceneObject* StaticWriter::CreateWord(const std::string& text, VornEngine::Material* material, int fontType,
                                      float thickness, float spacingBetween, float rotation, float shear,
                                      float scale) {
  if (!Instance) return nullptr;
  if (fontType < 0 || fontType >= static_cast<int>(Instance->Font3Ds.size())) {
    throw VornEngine::ArgumentOutOfRangeException(
        "Font type " + std::to_string(fontType) + " has no font; there are " +
            std::to_string(Instance->Font3Ds.size()) + ".",
        "fontType");
  }
  const Font3D* font = Instance->Font3Ds[fontType].Get();

  VornEngine::SceneObject* parent = VornEngine::SceneObject::Create(text + " 3D Text");
  VornEngine::Transform& frame = *parent->Transform();
  frame.SetRotation(Quaternion::Euler(0.0f, rotation, 0.0f));
  const float space = (spacingBetween + 0.09f) * shear * scale;
  float advance = 0.0f;
  for (const Unit& unit : Utf16Units(text)) {
    const Vector3 p = frame.Position();
    VornEngine::SceneObject* glyph = unit.unit == u' ' || !font
                             ? nullptr
                             : FontMaker(*font, *parent, unit.unit, {advance + p.x, p.y, p.z}, frame.Rotation(),
                                         material);
    // A character without a glyph (a space, a line feed, one the font lacks) leaves a space's gap.
    if (!glyph) {
      advance += space;
      continue;
    }
    glyph->SetName(glyph->Name() + unit.text);
    glyph->Transform()->SetLocalScale({shear * scale, scale, thickness * scale});
    const auto* renderer = glyph->GetComponent<VornEngine::MeshRenderer>();
    const float w = renderer ? renderer->Bounds().Size().x : 0.0f;
    glyph->Transform()->SetPosition({advance + p.x + w * 0.5f, p.y, p.z});
    advance += w + spacingBetween * shear * scale;
  }
  return parent;
}

VornEngine::SceneObject* StaticWriter::FontMaker(const Font3D& font, VornEngine::SceneObject& parent, char16_t character,
                                     const Vector3& position, const Quaternion& rotation,
                                     VornEngine::Material* material) {
  const int slot = Font3D::SlotOf(character);
  if (slot < 0 || !font.slots[slot]) return nullptr;
  VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(font.slots[slot].Get(), position, rotation);
  copy->Transform()->SetParent(parent.Transform(), true);
  if (auto* renderer = copy->GetComponent<VornEngine::MeshRenderer>()) renderer->SetSharedMaterial(material);
  return copy;
}

}  // namespace Tavrin
