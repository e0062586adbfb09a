// The device's plain copy: the source over the whole destination, stretched, nothing converted.
#include "shared/full_target_quad.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() { tv_FragColor = texture(_MainTex, v_UV); }
#endif
