// Flat "_Color".
#ifdef VERTEX
void main() { gl_Position = TvObjectToClip(tv_Position); }
#endif

#ifdef FRAGMENT
uniform vec4 _Color;

void main() { tv_FragColor = _Color; }
#endif
