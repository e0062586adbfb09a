#pragma once
// Whether a camera window draws into a render texture.

namespace Arbelt::QvCommon {

enum class RenderTextureUsage { UsePipelineSettings = 0, Off = 1, On = 2 };

}  // namespace Arbelt::QvCommon
