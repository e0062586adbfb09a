// The blurred outline image in the global "_OutlineColor", blended over the camera's picture.
#ifdef VERTEX
out vec2 v_UV;

void main() {
  v_UV = tv_UV0.xy;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec4 _OutlineColor;

void main() {
  float coverage = clamp(texture(_MainTex, v_UV).a * 2.0, 0.0, 1.0);
  tv_FragColor = vec4(_OutlineColor.rgb, _OutlineColor.a * coverage);
}
#endif
