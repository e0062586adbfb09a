// Vertex ids: squares of one fixed pixel size, four coincident corners spread by their uv1 offsets (±1), in the
// exact vertex colour.
#ifdef VERTEX
const float kSquarePixels = 8.0;
flat out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  gl_Position = TvOffsetPixels(TvObjectToClip(tv_Position), tv_UV1.xy * kSquarePixels * 0.5);
}
#endif

#ifdef FRAGMENT
flat in vec4 v_Color;

void main() { tv_FragColor = v_Color; }
#endif
