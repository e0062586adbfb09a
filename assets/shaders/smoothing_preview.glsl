// Smoothing groups shown by vertex colour x "_Color", faded by "_Opacity". "_Dither" 0 means no dithering.
#include "shared/colored_vertex.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform float _Opacity;

void main() {
  vec4 colour = v_Color * _Color;
  tv_FragColor = vec4(colour.rgb, colour.a * _Opacity);
}
#endif
