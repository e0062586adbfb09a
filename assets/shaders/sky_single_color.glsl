// A sky of one colour: "_Tint" x "_Exposure".
#include "shared/sky.glsl"

#ifdef FRAGMENT
uniform vec4 _Tint;
uniform float _Exposure;

void main() { tv_FragColor = vec4(_Tint.rgb * _Exposure, 1.0); }
#endif
