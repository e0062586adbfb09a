// The lit surface: albedo "_Color" x "_MainTex", metallic and smoothness, an optional normal map and emission,
// alpha test, blend and premultiply by keyword. Back faces, drawn only by the double-sided declaration, are lit
// by the flipped normal.
uniform vec4 _MainTex_ST;
uniform vec4 _BumpMap_ST;

#ifdef VERTEX
out vec3 v_World;
out vec3 v_Normal;
out vec4 v_Tangent;
out vec2 v_UV;

void main() {
  v_World = TvObjectToWorldPoint(tv_Position);
  v_Normal = TvNormalMatrix() * tv_Normal;
  v_Tangent = vec4(mat3(TvObjectToWorld()) * tv_Tangent.xyz, tv_Tangent.w);
  v_UV = tv_UV0.xy;
  gl_Position = TvObjectToClip(tv_Position);
}
#endif

#ifdef FRAGMENT
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Tangent;
in vec2 v_UV;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Cutoff;
uniform float _Metallic;
uniform float _Glossiness;
uniform sampler2D _BumpMap;
uniform float _BumpScale;
uniform sampler2D _OcclusionMap;
uniform float _OcclusionStrength;
uniform vec4 _EmissionColor;
uniform sampler2D _EmissionMap;

void main() {
  vec2 uv = v_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  vec4 albedo = _Color * texture(_MainTex, uv);
#ifdef _ALPHATEST_ON
  if (albedo.a < _Cutoff) discard;
#endif
  vec3 normal = normalize(v_Normal);
#ifdef _NORMALMAP
  vec3 tangent = v_Tangent.xyz - normal * dot(normal, v_Tangent.xyz);
  if (dot(tangent, tangent) > 1e-12) {
    tangent = normalize(tangent);
    vec3 bitangent = cross(normal, tangent) * (v_Tangent.w < 0.0 ? -1.0 : 1.0);
    vec3 texel = texture(_BumpMap, v_UV * _BumpMap_ST.xy + _BumpMap_ST.zw).xyz * 2.0 - 1.0;
    texel.xy *= _BumpScale;
    normal = normalize(tangent * texel.x + bitangent * texel.y + normal * max(texel.z, 1e-3));
  }
#endif
  if (!gl_FrontFacing) normal = -normal;
  float occlusion = mix(1.0, texture(_OcclusionMap, uv).g, _OcclusionStrength);
  vec3 colour = TvLight(v_World, normal, albedo.rgb, _Metallic, _Glossiness) * occlusion;
  vec3 ambient = TvAmbient(albedo.rgb) * occlusion;
#ifdef _EMISSION
  colour += _EmissionColor.rgb * texture(_EmissionMap, uv).rgb;
#endif
  float alpha = 1.0;
#if defined(_ALPHABLEND_ON) || defined(_ALPHAPREMULTIPLY_ON)
  alpha = albedo.a;
#endif
#ifdef _ALPHAPREMULTIPLY_ON
  colour *= alpha;
  ambient *= alpha;
#endif
  tv_FragColor = vec4(colour, alpha);
  tv_AmbientColor = vec4(ambient, alpha);
}
#endif
