// The outline mask: every covered pixel holds the global "_ObjectId" (0.25 per object) in red and full coverage in
// alpha.
#ifdef VERTEX
void main() { gl_Position = TvObjectToClip(tv_Position); }
#endif

#ifdef FRAGMENT
uniform float _ObjectId;

void main() { tv_FragColor = vec4(fract(_ObjectId), 1.0, 1.0, 1.0); }
#endif
