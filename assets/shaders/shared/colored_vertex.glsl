// The vertex stage of a mesh drawn as it is, handing on its vertex colour as v_Color.
#ifdef VERTEX
out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
#endif
