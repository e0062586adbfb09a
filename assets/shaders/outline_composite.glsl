// The blurred outline image in the global "_OutlineColor", blended over the camera's picture. The colour's alpha is
// the outline's strength, not its opacity: the default 0.05 (and anything above) draws the edge fully, 0 hides it.
#include "shared/full_target_quad.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _OutlineColor;

void main() {
  float coverage = clamp(texture(_MainTex, v_UV).a * 2.0, 0.0, 1.0);
  float strength = clamp(_OutlineColor.a * 20.0, 0.0, 1.0);
  tv_FragColor = vec4(_OutlineColor.rgb, strength * coverage);
}
#endif
