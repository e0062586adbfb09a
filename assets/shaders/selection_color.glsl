// Box selection ids: the flat per-slot "_SelectionColor", exactly as given.
#ifdef VERTEX
void main() { gl_Position = TvObjectToClip(tv_Position); }
#endif

#ifdef FRAGMENT
uniform vec4 _SelectionColor;

void main() { tv_FragColor = _SelectionColor; }
#endif
