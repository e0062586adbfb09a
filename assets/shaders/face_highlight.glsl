// Selected faces in "_Color", alpha blended. "_Dither" 0 means no dithering.
#ifdef VERTEX
void main() { gl_Position = TvObjectToClip(tv_Position); }
#endif

#ifdef FRAGMENT
uniform vec4 _Color;

void main() { tv_FragColor = _Color; }
#endif
