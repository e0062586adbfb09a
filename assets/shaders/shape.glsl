// Handle shapes: vertex colour x "_Color".
#include "shared/colored_vertex.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;

void main() { tv_FragColor = v_Color * _Color; }
#endif
