/*
 * Tests whether a texture's pixels can be read and makes copies through temporary render targets.
 * Both copying methods save the active target before Blit and put it back afterwards, so drawing
 * that follows goes where it did before.
 */
#include "core/TextureExtensions.h"

#include "platform/engine/Exceptions.h"
#include "platform/engine/Rect.h"
#include "platform/graphics/Graphics.h"

namespace Arbelt::QvCommon {

using VornEngine::RenderTexture;
using VornEngine::Texture2D;

bool TextureExtensions::IsReadable(const Texture2D* texture) {
  if (!texture) return false;
  try {
    // The pixel's value is dropped; the read is only a probe. Exceptions of other types pass on to
    // the caller.
    texture->GetPixel(0, 0);
    return true;
  } catch (const VornEngine::InvalidOperationException&) {
    return false;
  }
}

Texture2D* TextureExtensions::DeCompress(Texture2D& source) {
  const int width = source.Width();
  const int height = source.Height();
  RenderTexture* previous = RenderTexture::Active();
  RenderTexture* target = RenderTexture::GetTemporary(width, height, 0, VornEngine::RenderTextureFormat::Default,
                                                      VornEngine::RenderTextureReadWrite::sRGB);
  VornEngine::Graphics::Blit(&source, target);
  // ReadPixels below reads the active target, so this must come before it.
  RenderTexture::SetActive(target);
  Texture2D* readable = Texture2D::Create(width, height);
  readable->ReadPixels(VornEngine::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
  readable->Apply();
  // Restored before the release, so that the temporary target is no longer active when it goes
  // back to the pool.
  RenderTexture::SetActive(previous);
  RenderTexture::ReleaseTemporary(target);
  return readable;
}

RenderTexture* TextureExtensions::ConvertToARGB32(RenderTexture& renderTexture) {
  // The result may be the argument itself, so a caller compares the two pointers and releases only
  // when they differ.
  if (renderTexture.Format() == VornEngine::RenderTextureFormat::ARGB32) return &renderTexture;
  RenderTexture* previous = RenderTexture::Active();
  RenderTexture* copy = RenderTexture::GetTemporary(renderTexture.Width(), renderTexture.Height(), 0,
                                                    VornEngine::RenderTextureFormat::ARGB32);
  VornEngine::Graphics::Blit(&renderTexture, copy);
  RenderTexture::SetActive(previous);
  return copy;
}

}  // namespace Arbelt::QvCommon
