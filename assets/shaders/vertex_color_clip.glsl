// Vertex colour x "_Color", without the far half behind the plane through the object's origin facing the camera.
#include "shared/far_half_clip.glsl"

#ifdef VERTEX
void main() {
  FarHalfOutputs();
  gl_Position = TvObjectToClip(tv_Position);
}
#endif
