/*
 * Holds the GLSL text of the built-in programs and turns a name into a compiled one. Get looks in
 * the cache, then in the table of sources, joins the fragment parts, compiles them and keeps the
 * result. The lit programs share one vertex shader and one fragment prefix, so their inputs,
 * uniforms and fog agree. A compile or link error leaves Get as an exception, with nothing cached
 * for that name.
 */
#include "Engine/Render/ShaderLibrary.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view LitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Shared lighting: half-Lambert wrap keeps the shadow side soft, a sky/ground hemisphere tint
// gives the ambient some shape, and distance fog melts the far town into the sky colour.
constexpr std::string_view LitCommon = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
vec3 Fog(vec3 color) {
  float d = distance(vWorld, uCameraPosition);
  float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  return mix(color, uFogColor, f * f);
}
vec3 Ambient(vec3 n) {
  return uAmbient * mix(0.8, 1.15, n.y * 0.5 + 0.5);
}
)";

// uLightDirection points away from the light, hence the minus. Facing the light gives 1, side-on
// gives 0.4 squared = 0.16, and zero is reached at an ndl of about -0.67.
constexpr std::string_view StandardFragment = R"(
void main() {
  vec4 base = texture(uMainTex, vUv) * uColor * vColor;
  vec3 n = normalize(vNormal);
  float ndl = dot(n, -uLightDirection);
  float diffuse = clamp(ndl * 0.6 + 0.4, 0.0, 1.0);
  diffuse *= diffuse;
  vec3 lit = base.rgb * (Ambient(n) + uLightColor * diffuse);
  fragColor = vec4(Fog(lit), base.a);
}
)";

// Light falls in three steps: 0.25 for ndl below -0.05, 0.75 between 0.05 and 0.55, and 1 above
// 0.65, with narrow ramps between them. The rim is added after the base colour is multiplied in,
// so it is white on any material, from 0 face-on to 0.35 at the silhouette.
constexpr std::string_view ToonFragment = R"(
void main() {
  vec4 base = texture(uMainTex, vUv) * uColor * vColor;
  vec3 n = normalize(vNormal);
  float ndl = dot(n, -uLightDirection);
  float band = smoothstep(-0.05, 0.05, ndl) * 0.5 + smoothstep(0.55, 0.65, ndl) * 0.25 + 0.25;
  vec3 view = normalize(uCameraPosition - vWorld);
  float rim = pow(1.0 - clamp(dot(n, view), 0.0, 1.0), 3.0) * 0.35;
  vec3 lit = base.rgb * (Ambient(n) + uLightColor * band) + vec3(rim);
  fragColor = vec4(Fog(lit), base.a);
}
)";

constexpr std::string_view UnlitFragment = R"(
void main() {
  vec4 base = texture(uMainTex, vUv) * uColor * vColor;
  fragColor = vec4(Fog(base.rgb), base.a);
}
)";

constexpr std::string_view ShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec2 vUv;
void main() {
  vUv = aUv * 2.0 - 1.0;
  gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Full strength up to 0.35 from the centre, half at 0.675 and gone at 1. The corners of a unit uv
// quad lie at about 1.41, so the blob looks round.
constexpr std::string_view ShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  float d = length(vUv);
  float a = (1.0 - smoothstep(0.35, 1.0, d)) * uColor.a;
  fragColor = vec4(uColor.rgb, a);
}
)";

// UI quads carry their own rounded-rectangle shape: the fragment's position relative to the
// rectangle's centre, its half size and its corner radius give a signed distance whose smooth
// edge is both the anti-aliasing and, with a wide softness, the drop shadow.
constexpr std::string_view UiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalfSize;
layout(location = 3) in vec3 aShape;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vLocal;
out vec2 vHalfSize;
out vec3 vShape;
out vec2 vUv;
out vec4 vColor;
void main() {
  vLocal = aLocal;
  vHalfSize = aHalfSize;
  vShape = aShape;
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vShape holds corner radius, edge softness and border width. The radius is capped at half the
// shorter side: half size 50 x 10 with radius 20 gives 10, a capsule. d is negative inside, so
// coverage is 0.5 on the edge. With a border of 2, whatever lies deeper than 2 plus the softness
// is cleared, leaving a ring.
constexpr std::string_view UiFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in vec2 vHalfSize;
in vec3 vShape;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
float RoundBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main() {
  float radius = min(vShape.x, min(vHalfSize.x, vHalfSize.y));
  float soft = max(vShape.y, 0.75);
  float d = RoundBox(vLocal, vHalfSize, radius);
  float coverage = 1.0 - smoothstep(-soft, soft, d);
  if (vShape.z > 0.0) coverage *= smoothstep(-soft, soft, d + vShape.z);
  vec4 c = texture(uTexture, vUv) * vColor;
  fragColor = vec4(c.rgb, c.a * coverage);
}
)";

// The 3D view drawn into a picture of its own, stretched over the screen: one triangle that
// covers it, made from the vertex number alone.
constexpr std::string_view CopyVertex = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The triangle's uv reaches 2, but its visible part spans 0 to 1. The output is opaque whatever
// alpha the texture holds.
constexpr std::string_view CopyFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uMainTex;
in vec2 vUv;
out vec4 fragColor;
void main() {
  fragColor = vec4(texture(uMainTex, vUv).rgb, 1.0);
}
)";

// commonFragment goes in front of fragment. The #version line must open the joined text, so
// exactly one of the two carries it.
struct Source {
  std::string_view name;
  std::string_view vertex;
  std::string_view commonFragment;
  std::string_view fragment;
};

// The first entry is the fallback for unknown names, so Standard must stay first. Toon/Hair and
// Toon share their text but become separate programs.
constexpr std::array<Source, 7> Sources = {{
    {"Standard", LitVertex, LitCommon, StandardFragment},
    {"Unlit", LitVertex, LitCommon, UnlitFragment},
    {"Toon/Hair", LitVertex, LitCommon, ToonFragment},
    {"Toon", LitVertex, LitCommon, ToonFragment},
    {"UI", UiVertex, {}, UiFragment},
    {"BlobShadow", ShadowVertex, {}, ShadowFragment},
    {"Copy", CopyVertex, {}, CopyFragment},
}};

}  // namespace

bool ShaderLibrary::IsKnown(std::string_view name) {
  for (const auto& source : Sources) {
    if (source.name == name) return true;
  }
  return false;
}

ShaderProgram& ShaderLibrary::Get(std::string_view name) {
  auto found = _programs.find(name);
  if (found != _programs.end()) return *found->second;
  const Source* chosen = &Sources[0];
  for (const auto& source : Sources) {
    if (source.name == name) chosen = &source;
  }
  // An unknown name goes round once more as Standard, which matches itself, so the one Standard
  // program is reused and unknown names never enter the cache.
  if (chosen->name != name) return Get(chosen->name);
  std::string fragment = std::string(chosen->commonFragment) + std::string(chosen->fragment);
  auto program = std::make_unique<ShaderProgram>(std::string(chosen->name), chosen->vertex, fragment);
  // The program sits behind a unique_ptr, so this reference survives the move and later growth of
  // the map.
  auto& result = *program;
  _programs.emplace(std::string(name), std::move(program));
  return result;
}

// Cached programs are not built again; the first failure throws and leaves the rest uncompiled.
void ShaderLibrary::CompileAll() {
  for (const auto& source : Sources) Get(source.name);
}

}  // namespace engine
