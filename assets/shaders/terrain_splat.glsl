// A terrain's surface: up to four layers' diffuse textures blended by the weights of "_Control" (one layer a
// channel), each tiled across the terrain's local x and z by its "_SplatN_ST" (1 / tile size, offset / tile size).
uniform vec4 _Splat0_ST;
uniform vec4 _Splat1_ST;
uniform vec4 _Splat2_ST;
uniform vec4 _Splat3_ST;

#ifdef VERTEX
out vec3 v_World;
out vec3 v_Normal;
out vec2 v_Local;
out vec2 v_Control;

void main() {
  v_World = TvObjectToWorldPoint(tv_Position);
  v_Normal = TvNormalMatrix() * tv_Normal;
  v_Local = tv_Position.xz;
  v_Control = tv_UV0.xy;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_Local;
in vec2 v_Control;

uniform sampler2D _Control;
uniform sampler2D _Splat0;
uniform sampler2D _Splat1;
uniform sampler2D _Splat2;
uniform sampler2D _Splat3;

void main() {
  vec4 weights = texture(_Control, v_Control);
  vec3 albedo = weights.r * texture(_Splat0, v_Local * _Splat0_ST.xy + _Splat0_ST.zw).rgb +
                weights.g * texture(_Splat1, v_Local * _Splat1_ST.xy + _Splat1_ST.zw).rgb +
                weights.b * texture(_Splat2, v_Local * _Splat2_ST.xy + _Splat2_ST.zw).rgb +
                weights.a * texture(_Splat3, v_Local * _Splat3_ST.xy + _Splat3_ST.zw).rgb;
  tv_FragColor = vec4(TvLight(v_World, v_Normal, albedo, 0.0, 0.0), 1.0);
  tv_AmbientColor = vec4(TvAmbient(albedo), 1.0);
}
#endif
