// A picture placed on the camera's viewport: the quad's uv0 spans it; "_PivotAndAnchor" is (pivot x, pivot y, anchor x,
// anchor y) with the anchor measured from the top left; "_Width" and "_Height" are its size in pixels, the
// texture's size when 0.
#ifdef VERTEX
uniform sampler2D _MainTex;
uniform float _Width;
uniform float _Height;
uniform vec4 _PivotAndAnchor;
out vec2 v_UV;

void main() {
  v_UV = tv_UV0.xy;
  vec2 size = vec2(_Width, _Height);
  vec2 textureSizeInPixels = vec2(textureSize(_MainTex, 0));
  if (size.x <= 0.0) size.x = textureSizeInPixels.x;
  if (size.y <= 0.0) size.y = textureSizeInPixels.y;
  vec2 screen = tv_ViewportSize.xy;
  vec2 corner = vec2(screen.x * _PivotAndAnchor.z - size.x * _PivotAndAnchor.x,
                     screen.y - screen.y * _PivotAndAnchor.w - size.y * (1.0 - _PivotAndAnchor.y));
  vec2 pixel = corner + tv_UV0.xy * size;
  gl_Position = vec4(pixel * 2.0 * tv_ViewportSize.zw - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_UV;
uniform sampler2D _MainTex;

void main() { tv_FragColor = texture(_MainTex, v_UV); }
#endif
