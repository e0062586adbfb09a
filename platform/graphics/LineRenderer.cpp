/*
 * Copies line settings and guards the two shared objects, the width curve and the colour gradient,
 * against being null or shared by a copy.
 */
#include "platform/graphics/LineRenderer.h"

#include <utility>

#include "platform/engine/Transform.h"

namespace VornEngine {

// Dereferences the other line's curve and gradient without a check, relying on the setters below
// never storing null. A new field must be added here by hand.
LineRenderer& LineRenderer::operator=(const LineRenderer& other) {
  Renderer::operator=(other);
  m_startWidth = other.m_startWidth;
  m_endWidth = other.m_endWidth;
  m_widthMultiplier = other.m_widthMultiplier;
  m_numCornerVertices = other.m_numCornerVertices;
  m_numCapVertices = other.m_numCapVertices;
  m_useWorldSpace = other.m_useWorldSpace;
  m_loop = other.m_loop;
  m_startColor = other.m_startColor;
  m_endColor = other.m_endColor;
  m_positionCount = other.m_positionCount;
  m_generateLightingData = other.m_generateLightingData;
  m_textureMode = other.m_textureMode;
  m_alignment = other.m_alignment;
  // A copy must not share its curve or gradient: editing one would change both lines.
  m_widthCurve = std::make_shared<AnimationCurve>(*other.m_widthCurve);
  m_colorGradient = std::make_shared<Gradient>(*other.m_colorGradient);
  m_shadowBias = other.m_shadowBias;
  return *this;
}

void LineRenderer::SetWidthCurve(std::shared_ptr<AnimationCurve> curve) {
  // The caller's object is kept, not copied, so later edits through the caller's pointer change
  // this line too.
  m_widthCurve = curve ? std::move(curve) : std::make_shared<AnimationCurve>();
}

void LineRenderer::SetColorGradient(std::shared_ptr<Gradient> gradient) {
  m_colorGradient = gradient ? std::move(gradient) : std::make_shared<Gradient>();
}

// Points and widths play no part here; only the object's position moves the box.
VornEngine::Bounds LineRenderer::Bounds() const { return {Transform()->Position(), Vector3::zero}; }

}  // namespace VornEngine
