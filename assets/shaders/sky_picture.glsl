// A picture sky: "_MainTex" as a longitude-latitude panorama, x "_Tint" x "_Exposure".
#include "shared/sky.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Tint;
uniform float _Exposure;

void main() {
  vec3 direction = normalize(v_Direction);
  float u = atan(direction.x, direction.z) / 6.28318531 + 0.5;
  float v = asin(clamp(direction.y, -1.0, 1.0)) / 3.14159265 + 0.5;
  tv_FragColor = vec4(texture(_MainTex, vec2(u, v)).rgb * _Tint.rgb * _Exposure, 1.0);
}
#endif
