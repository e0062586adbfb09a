// The device's shadow-map pass: casters' depth seen from the light, nothing else written.
#ifdef VERTEX
void main() { gl_Position = TvObjectToClip(tv_Position); }
#endif

#ifdef FRAGMENT
void main() {}
#endif
