// A two-colour sky: "_BottomColor" at the nadir to "_TopColor" at the zenith, shaped by "_Exp".
#ifdef VERTEX
out vec3 v_Direction;

void main() {
  vec4 clip = TvObjectToClip(tv_Position);
  v_Direction = TvSkyDirection(clip.xy / clip.w);
  gl_Position = vec4(clip.xy / clip.w, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 v_Direction;

uniform vec4 _TopColor;
uniform vec4 _BottomColor;
uniform float _Exp;

void main() {
  float height = normalize(v_Direction).y * 0.5 + 0.5;
  tv_FragColor = vec4(mix(_BottomColor.rgb, _TopColor.rgb, pow(clamp(height, 0.0, 1.0), _Exp)), 1.0);
}
#endif
