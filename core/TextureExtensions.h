#pragma once
// Readable copies of textures: a texture the engine keeps only for drawing is copied through a render target
// into one whose pixels can be read.

#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"

namespace Arbelt::QvCommon {

class TextureExtensions {
 public:
  // False for none, and when the engine refuses to read a pixel.
  static bool IsReadable(const VornEngine::Texture2D* texture);
  // A new readable texture of the same size with the source's applied pixels; the active render target is left
  // as it was.
  static VornEngine::Texture2D* DeCompress(VornEngine::Texture2D& source);
  // The target itself when it is 32-bit ARGB already; otherwise a temporary 32-bit ARGB copy of it, which the
  // caller releases (RenderTexture::ReleaseTemporary).
  static VornEngine::RenderTexture* ConvertToARGB32(VornEngine::RenderTexture& renderTexture);
};

}  // namespace Arbelt::QvCommon
