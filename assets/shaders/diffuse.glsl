// Two-sided diffuse: "_Color" x "_MainTex", lit on both faces.
uniform vec4 _MainTex_ST;

#ifdef VERTEX
out vec3 v_World;
out vec3 v_Normal;
out vec2 v_UV;

void main() {
  v_World = TvObjectToWorldPoint(tv_Position);
  v_Normal = TvNormalMatrix() * tv_Normal;
  v_UV = tv_UV0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_UV;

uniform vec4 _Color;
uniform sampler2D _MainTex;

void main() {
  vec3 normal = gl_FrontFacing ? v_Normal : -v_Normal;
  vec4 albedo = _Color * texture(_MainTex, v_UV);
  tv_FragColor = vec4(TvLight(v_World, normal, albedo.rgb, 0.0, 0.0), albedo.a);
  tv_AmbientColor = vec4(TvAmbient(albedo.rgb), albedo.a);
}
#endif
