#pragma once
// The image passes of post-processing. A camera with an enabled PostProcessLayer, under an enabled global volume
// whose profile holds an enabled effect that has a pass, draws into a linear half-float intermediate; the passes
// then write the result to the camera's target. A parameter whose override is off takes the effect's default.

namespace VornEngine {

class Camera;
class PostProcessProfile;
class RenderTexture;

class PostProcessPasses {
 public:
  // The profile whose passes the camera runs, or null when it runs none (the camera then draws as it always did).
  static PostProcessProfile* ProfileFor(const Camera& camera);
  // Runs the profile's passes from source (the camera's picture) into destination.
  static void Run(const PostProcessProfile& profile, RenderTexture& source, RenderTexture& destination);
};

}  // namespace VornEngine
