// Mesh edges as strips from (position, tangent = the other end, w = side), "_Scale" x the global
// "_PKScaleMultiplicator" pixels wide, "_Color" x vertex colour.
#ifdef VERTEX
uniform float _Scale;
uniform float _PKScaleMultiplicator;
out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  gl_Position = TvStripCorner(TvObjectToClip(tv_Position), TvObjectToClip(tv_Tangent.xyz), tv_Tangent.w,
                              _Scale * _PKScaleMultiplicator);
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
uniform vec4 _Color;

void main() { tv_FragColor = _Color * v_Color; }
#endif
