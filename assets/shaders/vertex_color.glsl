// Vertex colours as they are; the material's numbers choose blending, culling and depth write.
#include "shared/colored_vertex.glsl"

#ifdef FRAGMENT
void main() { tv_FragColor = v_Color; }
#endif
