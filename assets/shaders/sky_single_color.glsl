// A sky of one colour: "_Tint" x "_Exposure".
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

uniform vec4 _Tint;
uniform float _Exposure;

void main() { tv_FragColor = vec4(_Tint.rgb * _Exposure, 1.0); }
#endif
