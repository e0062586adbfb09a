// A picture sky: "_MainTex" as a longitude-latitude panorama, x "_Tint" x "_Exposure".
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

uniform sampler2D _MainTex;
uniform vec4 _Tint;
uniform float _Exposure;

void main() {
  vec3 direction = normalize(v_Direction);
  float u = atan(direction.x, direction.z) / 6.28318531 + 0.5;
  float v = asin(clamp(direction.y, -1.0, 1.0)) / 3.14159265 + 0.5;
  tv_FragColor = vec4(texture(_MainTex, vec2(u, v)).rgb * _Tint.rgb * _Exposure, 1.0);
}
#endif
