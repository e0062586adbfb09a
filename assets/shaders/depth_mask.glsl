// Depth only: the pass's blend (zero, one) keeps the target's colour, so what is written here never shows.
#ifdef VERTEX
void main() { gl_Position = TvObjectToClip(tv_Position); }
#endif

#ifdef FRAGMENT
void main() { tv_FragColor = vec4(0.0); }
#endif
