// A render texture laid over the UI as it is.
#include "shared/full_target_quad.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() { tv_FragColor = texture(_MainTex, v_UV); }
#endif
