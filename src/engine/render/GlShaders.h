// The renderer's GLSL ES 3.0 programs, as source text. Only the renderer's implementation includes it.
#pragma once

namespace engine::glsl {

// Lit, instanced meshes: soft wrapped key light, hemisphere ambient, rim light, emission, and with
// DISSOLVE defined the dissolve. Without it the program never discards, so a software rasteriser
// can test depth before shading; only surfaces that dissolve pay for the late test.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iTint;
layout(location = 8) in vec4 iEmission;
uniform mat4 uViewProjection;
// A ground veil (uVeil 1) is moved along the ray from the eye onto the ground plane: it lands on the
// same screen point, but is depth-tested as that ground, so a figure standing there covers it.
uniform float uVeil;
uniform vec3 uVeilEye;
uniform float uVeilGround;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vEmission;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Normalised here, in high precision: a model scaled into canvas units (hundreds) would
    // overflow the fragment stage's medium precision when its length is taken.
    vNormal = normalize(mat3(model) * aNormal);
    vColor = aColor * iTint;
    vEmission = iEmission;
    vec4 seen = world;
    if (uVeil > 0.5 && world.y > uVeilGround && world.y < uVeilEye.y)
        seen.xyz = uVeilEye + (world.xyz - uVeilEye) * ((uVeilEye.y - uVeilGround) / (uVeilEye.y - world.y));
    gl_Position = uViewProjection * seen;
}
)";

// The version directive must directly follow the opening parenthesis: GLSL ES wants it first, and
// Compile splits after the first line to insert the defines. The key light reaches past the
// terminator: a normal at right angles to the light still gets 0.35 / 1.35, about 0.26, and light
// ends at a dot product of -0.35. Rim light is cubed, so a facing of 0.5 leaves only 0.125. Rim
// and emission are added after the tint, so a dark tint does not dim them. Dissolve grain is
// picked per world cell of 1/8 unit, so the pattern stays put while a model moves through it.
inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vEmission;
uniform vec3 uToLight;
uniform vec3 uKeyColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uRim;
uniform vec3 uEye;
out vec4 fragColor;
float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
void main() {
    float edge = 0.0;
#ifdef DISSOLVE
    float dissolve = vEmission.a;
    if (dissolve > 0.0) {
        float grain = Hash(floor(vWorld * 8.0));
        if (grain < dissolve) discard;
        edge = smoothstep(dissolve + 0.08, dissolve, grain);
    }
#endif
    vec3 n = normalize(vNormal);
    float wrapped = clamp((dot(n, uToLight) + 0.35) / 1.35, 0.0, 1.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    // Scaled to its largest component first: far from the eye (a camera filming canvas-sized
    // models) the squared length would overflow medium precision.
    vec3 eyeward = uEye - vWorld;
    vec3 toEye = normalize(eyeward / max(max(abs(eyeward.x), abs(eyeward.y)), max(abs(eyeward.z), 1e-3)));
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0);
    vec3 lit = vColor.rgb * (ambient + uKeyColor * wrapped * 0.75) + uRim * rim;
    lit += vEmission.rgb + vec3(1.0, 0.55, 0.2) * edge;
    fragColor = vec4(lit, vColor.a);
}
)";

// Blob shadows: a flat quad per caster, darkest in the middle.
inline constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iDisc;
uniform mat4 uViewProjection;
out vec2 vLocal;
void main() {
    vLocal = aCorner;
    vec3 world = vec3(iDisc.x + aCorner.x * iDisc.w, iDisc.y, iDisc.z + aCorner.y * iDisc.w);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The opacity is full out to radius 0.35 and falls smoothly to zero at 1, passing half at 0.675.
// Fragments at radius 1 or more, as in the corners of a quad spanning -1 to 1, are discarded,
// which leaves a round disc. The colour is not multiplied by alpha, so the blend has to do that.
inline constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
uniform float uOpacity;
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    float a = uOpacity * (1.0 - smoothstep(0.35, 1.0, r));
    if (a <= 0.0) discard;
    fragColor = vec4(0.05, 0.05, 0.12, a);
}
)";

// Lines, trails and particles: world-space strips and billboards with a soft edge.
inline constexpr const char* kEffectVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// One program serves two masks, chosen by uDisc. At 1 the mask is radial around uv (0.5, 0.5);
// otherwise it depends on v alone, so a strip is soft along its sides but not at its ends. In a
// strip, v from 0.2 to 0.8 is fully covered and v = 0.1 gives |0.2 - 1| = 0.8, half coverage. The
// mask goes into alpha only, so an additive blend must also scale by source alpha or the soft edge
// is lost. The discard drops alpha too small to fill one 8-bit step (1/255, about 0.0039).
inline constexpr const char* kEffectFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform int uDisc;
out vec4 fragColor;
void main() {
    float mask;
    if (uDisc == 1) {
        float r = length(vUv * 2.0 - 1.0);
        mask = 1.0 - smoothstep(0.4, 1.0, r);
    } else {
        mask = 1.0 - smoothstep(0.6, 1.0, abs(vUv.y * 2.0 - 1.0));
    }
    float a = vColor.a * mask;
    if (a <= 0.003) discard;
    fragColor = vec4(vColor.rgb, a);
}
)";

// Interface quads in view pixels.
inline constexpr const char* kOverlayVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uViewSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewSize.y * 2.0, 0.0, 1.0);
}
)";

// Texture and vertex colour are multiplied, alpha included, so a white texel shows the plain
// vertex colour. Nothing is discarded here: see-through texels rely on blending. The vertex stage
// counts y downwards, so in an 800 by 600 view pixel (0, 0) lands at clip (-1, 1) and (800, 600)
// at (1, -1).
inline constexpr const char* kOverlayFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

} // namespace engine::glsl
