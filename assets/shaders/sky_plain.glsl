// A plain sky: a soft blue above the horizon fading to grey below, from the view direction.
#include "shared/sky.glsl"

#ifdef FRAGMENT
void main() {
  float up = normalize(v_Direction).y;
  vec3 horizon = vec3(0.70, 0.74, 0.78);
  vec3 colour = up >= 0.0 ? mix(horizon, vec3(0.36, 0.52, 0.74), sqrt(up)) : mix(horizon, vec3(0.30), sqrt(-up));
  tv_FragColor = vec4(colour, 1.0);
}
#endif
