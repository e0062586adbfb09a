// Handle lines as strips "_Scale" pixels wide, without their far half: what lies behind the plane through the
// object's origin facing the camera is not drawn.
#include "shared/far_half_clip.glsl"

#ifdef VERTEX
uniform float _Scale;

void main() {
  FarHalfOutputs();
  gl_Position = TvBillboardPosition(_Scale);
}
#endif
