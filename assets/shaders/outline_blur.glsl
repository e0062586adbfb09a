// One direction of a separable blur: the global "_BlurDirection" is the step in texels (x or y).
#include "shared/full_target_quad.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _BlurDirection;

void main() {
  vec2 step = _BlurDirection.xy / vec2(textureSize(_MainTex, 0));
  const float weights[4] = float[4](0.3125, 0.234375, 0.09375, 0.015625);
  vec4 sum = texture(_MainTex, v_UV) * weights[0];
  for (int i = 1; i < 4; ++i) {
    sum += texture(_MainTex, v_UV + step * float(i)) * weights[i];
    sum += texture(_MainTex, v_UV - step * float(i)) * weights[i];
  }
  tv_FragColor = sum;
}
#endif
