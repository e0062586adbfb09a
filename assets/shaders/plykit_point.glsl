// Mesh vertices as squares: four coincident corners spread by their uv1 offsets (-1..1) to "_Scale" x the global
// "_PKScaleMultiplicator" pixels; "_WiggleX" and "_WiggleY" pull them toward the camera as a polygon offset does
// (factor and units), so points win over the faces they sit on. "_Color" x vertex colour. With "_FadeLength" above
// 0, a square whose tangent holds the offset to its nearest neighbour and w 1 fades where that neighbour lies
// closer on screen than that many square widths (TvShortFade); one without (a zero tangent, or w 0: a selected
// vertex) stays whole.
#ifdef VERTEX
uniform float _Scale;
uniform float _PKScaleMultiplicator;
uniform float _WiggleX;
uniform float _WiggleY;
uniform float _FadeLength;
out vec4 v_Color;

void main() {
  float width = _Scale * _PKScaleMultiplicator;
  vec4 here = TvObjectToClip(tv_Position);
  vec4 neighbour = TvObjectToClip(tv_Position + tv_Tangent.xyz);
  float fadeLength = tv_Tangent.w > 0.5 && dot(tv_Tangent.xyz, tv_Tangent.xyz) > 0.0 ? _FadeLength : 0.0;
  v_Color = vec4(tv_Color.rgb, tv_Color.a * TvShortFade(here, neighbour, width, fadeLength));
  vec4 clip = TvOffsetPixels(here, tv_UV1.xy * width * 0.5);
  clip.z += (_WiggleX * 1e-4 + _WiggleY * 1e-6) * clip.w;
  gl_Position = clip;
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
uniform vec4 _Color;

void main() { tv_FragColor = _Color * v_Color; }
#endif
