#pragma once
// The steps of one camera render, in the order the render loop runs them. A device hears each step as it starts, so
// a recording can tell which draws belong to which step and a back end can resolve or flush between them.

namespace VornEngine {

enum class RenderStage {
  Opaque,
  OpaqueEffects,            // the opaque image-effects slot
  AfterImageEffectsOpaque,  // command buffers
  Transparent,
  CameraCanvas,             // canvases drawn by this camera
  AfterForwardAlpha,        // command buffers
  BeforeImageEffects,       // command buffers
  ImageEffects,             // the image-effects slot
  AfterImageEffects,        // command buffers
  PostRender,               // OnPostRender callbacks and immediate drawing
};

}  // namespace VornEngine
