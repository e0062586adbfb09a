// The vertex stage of a pass over a whole target: the quad's corners as they are, its uv0 handed on as v_UV.
#ifdef VERTEX
out vec2 v_UV;

void main() {
  v_UV = tv_UV0.xy;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
#endif
