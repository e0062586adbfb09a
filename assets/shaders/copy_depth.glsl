// A camera's depth copied into a target of its own: the source's depth, read through the depth sampler, written as
// this target's depth; the colour written is never read.
#include "shared/full_target_quad.glsl"

#ifdef FRAGMENT
uniform sampler2D _CameraDepthTexture;

void main() {
  gl_FragDepth = texture(_CameraDepthTexture, v_UV).r;
  tv_FragColor = vec4(0.0);
}
#endif
