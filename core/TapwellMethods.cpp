/*
 * Copies a render texture's pixels into a new texture of the same size. The render texture is made
 * active first because ReadPixels takes its pixels from the active target, and Apply then uploads
 * what was read.
 */
#include "core/TapwellMethods.h"

#include "platform/engine/Rect.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"

namespace Arbelt::QvCommon {

VornEngine::Texture2D* TapwellMethods::ToTexture2D(VornEngine::RenderTexture& renderTexture) {
  const int width = renderTexture.Width();
  const int height = renderTexture.Height();
  VornEngine::Texture2D* texture =
      VornEngine::Texture2D::Create(width, height, VornEngine::TextureFormat::ARGB32, false, true);
  VornEngine::RenderTexture::SetActive(&renderTexture);
  texture->ReadPixels(VornEngine::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
  texture->Apply();
  return texture;
}

}  // namespace Arbelt::QvCommon
