/*
 * Draws the glyph meshes of a Font3D directly through Graphics. CreateWord resets its counters,
 * then for each UTF-16 unit stores a placement in matrix, which FontMakerx reads, so the matrix
 * has to be set first. meshword is separate and draws the meshes already under the object.
 */
#include "generators/GraphicsDM.h"

#include "generators/Utf16Units.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/MeshFilter.h"

namespace Tavrin {

using VornEngine::Vector3;

void GraphicsDM::CreateWord() {
  const VornEngine::Transform& transform = *SceneObject()->Transform();
  fontwidth = 0.0f;
  charcterCount = 0;
  int i = 0;
  for (const Utf16Unit& unit : Utf16Units(word)) {
    const Vector3 origin = transform.Position();
    LetterPos = {fontwidth + origin.x, origin.y, origin.z};
    matrix = VornEngine::Matrix4x4::TRS(LetterPos, transform.Rotation(), {letterScale, letterScale, letterDepth});
    FontMakerx(unit.unit);
    ++charcterCount;
    // Computed from the index rather than summed, so rounding does not build up. Undrawn
    // characters advance too: "A b" with spacing 0.5 places b at offset 1 and leaves fontwidth at
    // 1.5.
    fontwidth = linespacing * static_cast<float>(++i);
  }
}

void GraphicsDM::FontMakerx(char16_t c) {
  const bool drawn = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
  if (!drawn || !font3D) return;
  // The ranges passed above all have slots, so SlotOf does not return -1 here.
  const VornEngine::Ref<VornEngine::SceneObject>& glyph = font3D->slots[Font3D::SlotOf(c)];
  const auto* filter = glyph ? glyph->GetComponent<VornEngine::MeshFilter>() : nullptr;
  if (filter && filter->SharedMesh()) VornEngine::Graphics::DrawMesh(filter->SharedMesh(), matrix, material.Get(), 0);
}

void GraphicsDM::meshword() {
  const Vector3 origin = SceneObject()->Transform()->Position();
  int i = 0;
  for (const VornEngine::MeshFilter* filter : SceneObject()->GetComponentsInChildren<VornEngine::MeshFilter>()) {
    const Vector3 position{origin.x + static_cast<float>(i++), origin.y, origin.z};
    VornEngine::Graphics::DrawMesh(filter->SharedMesh(),
                                   VornEngine::Matrix4x4::TRS(position, VornEngine::Quaternion::identity, Vector3::one),
                                   material.Get(), 0);
  }
}

}  // namespace Tavrin
