#pragma once

namespace VornEngine {
class RenderTexture;
class Texture2D;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class TapwellMethods {
 public:
  // A new linear 32-bit ARGB texture of the render texture's size holding its pixels. The render texture is left
  // as the active render target.
  static VornEngine::Texture2D* ToTexture2D(VornEngine::RenderTexture& renderTexture);
};

}  // namespace Arbelt::QvCommon
