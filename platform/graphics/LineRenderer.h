/*
 * Holds a line's settings as plain values, plus a curve and a gradient held through shared
 * pointers. The setters for plain values store what they are given without checks, while those for
 * the curve and gradient replace null, so readers can dereference both without testing.
 */
#pragma once
// A line through points, as data: what the line renderer's settings are, so that saved scenes carry them. Nothing
// draws it, and its box is a zero box at its object's position.

#include <memory>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Gradient.h"
#include "platform/graphics/LineAlignment.h"
#include "platform/graphics/LineTextureMode.h"
#include "platform/graphics/Renderer.h"

namespace VornEngine {

// The start and end widths are fields separate from the width curve, and the start and end colours
// are separate from the gradient. Setting one does not update the other, so code that needs them
// to agree must set both.
class LineRenderer : public Renderer {
 public:
  LineRenderer() = default;
  // Copies the settings, the curve and the gradient as copies of their own (as Instantiate does).
  LineRenderer& operator=(const LineRenderer& other);

  float StartWidth() const { return m_startWidth; }
  void SetStartWidth(float width) { m_startWidth = width; }
  float EndWidth() const { return m_endWidth; }
  void SetEndWidth(float width) { m_endWidth = width; }
  float WidthMultiplier() const { return m_widthMultiplier; }
  void SetWidthMultiplier(float multiplier) { m_widthMultiplier = multiplier; }
  int NumCornerVertices() const { return m_numCornerVertices; }
  void SetNumCornerVertices(int count) { m_numCornerVertices = count; }
  int NumCapVertices() const { return m_numCapVertices; }
  void SetNumCapVertices(int count) { m_numCapVertices = count; }
  bool UseWorldSpace() const { return m_useWorldSpace; }
  void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  VornEngine::Color StartColor() const { return m_startColor; }
  void SetStartColor(const VornEngine::Color& color) { m_startColor = color; }
  VornEngine::Color EndColor() const { return m_endColor; }
  void SetEndColor(const VornEngine::Color& color) { m_endColor = color; }
  int PositionCount() const { return m_positionCount; }
  // Stores a bare number: no list of points is resized, and a negative count is kept as given.
  void SetPositionCount(int count) { m_positionCount = count; }
  bool GenerateLightingData() const { return m_generateLightingData; }
  void SetGenerateLightingData(bool generate) { m_generateLightingData = generate; }
  LineTextureMode TextureMode() const { return m_textureMode; }
  void SetTextureMode(LineTextureMode mode) { m_textureMode = mode; }
  LineAlignment Alignment() const { return m_alignment; }
  void SetAlignment(LineAlignment alignment) { m_alignment = alignment; }
  // Never null; a null one sets a new default curve or gradient.
  const std::shared_ptr<AnimationCurve>& WidthCurve() const { return m_widthCurve; }
  void SetWidthCurve(std::shared_ptr<AnimationCurve> curve);
  // Returns a reference to the line's own pointer. Editing the gradient through it changes this
  // line at once; copy the pointer to keep the gradient alive after another one is set.
  const std::shared_ptr<Gradient>& ColorGradient() const { return m_colorGradient; }
  void SetColorGradient(std::shared_ptr<Gradient> gradient);
  float ShadowBias() const { return m_shadowBias; }
  void SetShadowBias(float bias) { m_shadowBias = bias; }

  VornEngine::Bounds Bounds() const override;

 private:
  float m_startWidth = 1;
  float m_endWidth = 1;
  float m_widthMultiplier = 1;
  int m_numCornerVertices = 0;
  int m_numCapVertices = 0;
  bool m_useWorldSpace = true;
  bool m_loop = false;
  VornEngine::Color m_startColor = VornEngine::Color::white;
  VornEngine::Color m_endColor = VornEngine::Color::white;
  // A new line reports two points, although no positions are held here.
  int m_positionCount = 2;
  bool m_generateLightingData = false;
  LineTextureMode m_textureMode = LineTextureMode::Stretch;
  LineAlignment m_alignment = LineAlignment::View;
  // Each line makes its own curve and gradient at construction, so both are non-null before any
  // setter runs and two new lines do not share them.
  std::shared_ptr<AnimationCurve> m_widthCurve = std::make_shared<AnimationCurve>();
  std::shared_ptr<Gradient> m_colorGradient = std::make_shared<Gradient>();
  float m_shadowBias = 0.5f;
};

}  // namespace VornEngine
