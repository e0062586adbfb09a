// Mesh vertices as squares: four coincident corners spread by their uv1 offsets (-1..1) to "_Scale" x the global
// "_PKScaleMultiplicator" pixels; "_WiggleX" and "_WiggleY" pull them toward the camera as a polygon offset does
// (factor and units), so points win over the faces they sit on. "_Color" x vertex colour.
#ifdef VERTEX
uniform float _Scale;
uniform float _PKScaleMultiplicator;
uniform float _WiggleX;
uniform float _WiggleY;
out vec4 v_Color;

void main() {
  v_Color = tv_Color;
  vec4 clip = TvOffsetPixels(TvObjectToClip(tv_Position), tv_UV1.xy * _Scale * _PKScaleMultiplicator * 0.5);
  clip.z += (_WiggleX * 1e-4 + _WiggleY * 1e-6) * clip.w;
  gl_Position = clip;
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
uniform vec4 _Color;

void main() { tv_FragColor = _Color * v_Color; }
#endif
