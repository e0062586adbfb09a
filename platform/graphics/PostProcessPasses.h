#pragma once
// The image passes of post-processing. A camera with an enabled PostProcessLayer, under an enabled global volume
// whose profile holds an enabled effect, draws into a linear half-float picture with a sampled depth; the passes
// (ambient occlusion, depth of field, bloom, then the final pass) write the result to the camera's target. A
// parameter whose override is off takes the effect's default.

namespace VornEngine {

class Camera;
class PostProcessProfile;
class RenderTexture;

class PostProcessPasses {
 public:
  // The profile whose passes the camera runs, or null when it runs none (the camera then draws as it always did).
  static PostProcessProfile* ProfileFor(const Camera& camera);
  // Whether the profile's ambient occlusion darkens the ambient light alone: the camera's lit draws then also write
  // their ambient term into a target of its own, handed to Run.
  static bool OccludesAmbientOnly(const PostProcessProfile& profile);
  // Runs the profile's passes from the camera's picture (its depth included) into destination.
  static void Run(const PostProcessProfile& profile, const Camera& camera, RenderTexture& picture,
                  RenderTexture* ambient, RenderTexture& destination);
};

}  // namespace VornEngine
