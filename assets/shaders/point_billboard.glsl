// Squares "_Scale" pixels wide, "_Color" x vertex colour: from point meshes (expanded by the device) and from quad
// meshes whose four coincident corners carry their offsets (±1, ±1) in uv0.
#ifdef VERTEX
uniform float _Scale;
out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  vec4 clip = TvObjectToClip(tv_Position);
  if (tv_Billboard == 1) clip = TvStripCorner(clip, TvObjectToClip(tv_Tangent.xyz), tv_Tangent.w, _Scale);
  else clip = TvOffsetPixels(clip, tv_UV0.xy * _Scale * 0.5);
  gl_Position = clip;
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
uniform vec4 _Color;

void main() { tv_FragColor = _Color * v_Color; }
#endif
