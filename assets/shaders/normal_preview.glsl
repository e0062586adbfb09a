// Normals as one-pixel lines in "_Color" x vertex colour: an end whose tangent.w is 1 is pushed along tangent.xyz
// by "_Scale".
#ifdef VERTEX
uniform float _Scale;
out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  vec3 position = tv_Position;
  if (tv_Tangent.w == 1.0) position += tv_Tangent.xyz * _Scale;
  gl_Position = TvObjectToClip(position);
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
uniform vec4 _Color;

void main() { tv_FragColor = _Color * v_Color; }
#endif
