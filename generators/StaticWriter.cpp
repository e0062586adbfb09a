/*
 * Lays a string out as glyph objects under one parent turned about Y. CreateWord walks the text
 * unit by unit, has FontMaker copy each template, scales the copy, measures it and moves a running
 * advance on by its width. It is static but takes its fonts from Instance, so a StaticWriter must
 * have had its first frame before words can be made.
 */
#include "generators/StaticWriter.h"

#include <string>

#include "generators/Font3DMaker.h"
#include "generators/Utf16Units.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshRenderer.h"

namespace Tavrin {

using VornEngine::Quaternion;
using VornEngine::Vector3;

VornEngine::Ref<StaticWriter> StaticWriter::Instance;

void StaticWriter::OnFirstFrame() {
  Instance = this;
  if (Font3Ds.empty()) {
    // Sets are added in order of type, so that a font type can be used directly as an index into
    // Font3Ds.
    for (int type = 0; type < static_cast<int>(Font3DMaker::kTypefaces.size()); ++type) {
      Font3Ds.push_back(Font3DMaker::Make(type));
    }
  }
}

void StaticWriter::OnDestroy() {
  // Another writer may have taken over Instance since, and it must not be cleared then.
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
  // The gap for a space: spacingBetween 0.01, shear 1 and scale 2 give 0.2.
  const float space = (spacingBetween + 0.09f) * shear * scale;
  float advance = 0.0f;
  for (const Utf16Unit& unit : Utf16Units(text)) {
    const Vector3 p = frame.Position();
    // If the font entry is empty, every character becomes a gap and the parent comes back without
    // glyphs.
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
    // The width is read after the scale is set and is added to the advance as it is, while the
    // spacing still has to be multiplied by shear and scale.
    const float w = renderer ? renderer->Bounds().Size().x : 0.0f;
    // The glyph's origin goes half a width beyond the advance: at advance 2 a glyph of width 1
    // sits at 2.5, and the next starts at 3 plus the spacing.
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
  // A template without a renderer is still copied; it takes no material and CreateWord counts its
  // width as 0.
  if (auto* renderer = copy->GetComponent<VornEngine::MeshRenderer>()) renderer->SetSharedMaterial(material);
  return copy;
}

}  // namespace Tavrin
