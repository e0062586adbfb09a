/*
 * Translates numbered render state into GL calls. ApplyFixed sets the baseline that passes share,
 * and Apply then sets depth, blending, culling, offset and winding for one pass. Apply writes both
 * the on and off case of each switch, so nothing carries over from the pass before.
 */
#include "platform/graphics/GlState.h"

#include <epoxy/gl.h>

#include "platform/graphics/RenderStateValue.h"

namespace VornEngine {

namespace {

GLenum CompareOf(int number) {
  switch (static_cast<CompareFunction>(number)) {
    case CompareFunction::Never: return GL_NEVER;
    case CompareFunction::Less: return GL_LESS;
    case CompareFunction::Equal: return GL_EQUAL;
    case CompareFunction::LessEqual: return GL_LEQUAL;
    case CompareFunction::Greater: return GL_GREATER;
    case CompareFunction::NotEqual: return GL_NOTEQUAL;
    case CompareFunction::GreaterEqual: return GL_GEQUAL;
    // GL writes no depth while the depth test is disabled, so Apply keeps the test on and "off"
    // becomes a test that passes everything. Unknown numbers end here too.
    case CompareFunction::Disabled:
    case CompareFunction::Always: break;
  }
  return GL_ALWAYS;
}

GLenum FactorOf(int number) {
  switch (static_cast<BlendFactor>(number)) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::DstColor: return GL_DST_COLOR;
    case BlendFactor::SrcColor: return GL_SRC_COLOR;
    case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DstAlpha: return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
    case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
  }
  // Reached only by numbers outside the enum.
  return GL_ONE;
}

}  // namespace

void GlState::Apply() const {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(CompareOf(depthCompare));
  glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
  // Source times one plus target times zero is just the source, so blending can be switched off.
  if (srcBlend == static_cast<int>(BlendFactor::One) && dstBlend == static_cast<int>(BlendFactor::Zero)) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(FactorOf(srcBlend), FactorOf(dstBlend));
  }
  // Any number other than Front or Back draws both sides.
  if (cull == static_cast<int>(CullMode::Front) || cull == static_cast<int>(CullMode::Back)) {
    glEnable(GL_CULL_FACE);
    glCullFace(cull == static_cast<int>(CullMode::Front) ? GL_FRONT : GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  if (offsetFactor != 0 || offsetUnits != 0) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(offsetFactor, offsetUnits);
  } else {
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
  // Winding decides which side counts as front, so flipping it also swaps what the cull mode above
  // removes.
  glFrontFace(flipFaces ? GL_CCW : GL_CW);
}

void GlState::ApplyFixed() {
  glDisable(GL_DITHER);
  glDisable(GL_FRAMEBUFFER_SRGB);
  glDisable(GL_SCISSOR_TEST);
  glLineWidth(1.0f);
  glPointSize(1.0f);
  glFrontFace(GL_CW);
  // Rows are packed without padding; GL's default of 4 would pad a row of 3 one-byte texels to 4
  // bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

}  // namespace VornEngine
