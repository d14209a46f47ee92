#include "engine/world/world_renderer.h"

#include <optional>

#include "engine/graphics/gl.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/shader.h"
#include "engine/scene/scene.h"
#include "engine/world/camera.h"
#include "engine/world/drawable.h"
#include "engine/world/render_texture.h"
#include "engine/world/world.h"

namespace wardwell {
namespace {

// All the work is per vertex, so that a device without a graphics processor only has to fill triangles.
constexpr auto WorldVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 paint;
uniform mat4 viewProjection;
uniform mat4 model;
uniform vec3 toLight;
uniform vec3 shadowSlope;
out vec4 color;

const vec3 shade = vec3(0.69, 0.69, 0.79);
const vec3 sun = vec3(1.0);

void main() {
    vec3 facing = mat3(model) * normal.xyz;
    float scale = max(length(facing), 1e-6);
    facing /= scale;

    vec4 world = model * vec4(position.xyz, 1.0);
    world.xyz += shadowSlope * (position.w * scale * clamp(dot(facing, shadowSlope) * 12.0, 0.0, 1.0));
    gl_Position = viewProjection * world;

    float towardLight = dot(facing, toLight);
    float lit = clamp(towardLight * 0.6 + 0.52 + normal.w * 2.0, 0.0, 1.0);
    // Only a curve ever faces the light squarely, so this is the sheen of rounded plastic.
    float sheen = max(towardLight - 0.86, 0.0) * (1.0 - normal.w);
    color = vec4(mix(paint.rgb * mix(shade, sun, lit), sun, sheen) * paint.a, paint.a);
})";

constexpr auto WorldFragmentShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

constexpr int ScreenSamples = 4;

void ClearSurface(const Color& color) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.R, color.G, color.B, color.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace

struct WorldRenderer::Program {
    Shader Code{WorldVertexShader, WorldFragmentShader};
    int ViewProjection = Code.Uniform("viewProjection");
    int Model = Code.Uniform("model");
    int ToLight = Code.Uniform("toLight");
    int ShadowSlope = Code.Uniform("shadowSlope");
    VertexArray Billboards = Mesh::MakeVertexArray(VertexArray::Usage::EveryFrame);
    /// Only the world is multisampled: the interface over it smooths its own edges at less cost.
    std::optional<RenderTarget> SmoothSurface;
};

WorldRenderer::WorldRenderer(World& world, Scene& scene) : _world(world), _scene(scene) {}

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::DrawPreviews() {
    if (!_program) _program = std::make_unique<Program>();
    _counts = {};
    for (Camera* camera : _world.Cameras())
        if (camera->Target()) DrawPreview(*camera);
}

void WorldRenderer::DrawScreen(const Area& covered) {
    const glm::ivec2 size(_world.ScreenSize());
    auto& surface = _program->SmoothSurface;
    if (!surface || surface->Size() != size) surface.emplace(size, ScreenSamples);
    surface->Bind();
    const Camera* main = _world.MainCamera();
    ClearSurface(main ? main->Background() : Color{});
    for (const Camera* camera : _world.Cameras())
        if (!camera->IsPreview()) DrawView(*camera, camera != main, covered);
    surface->Resolve();
    surface->CopyToScreen(size);
}

void WorldRenderer::DrawPreview(Camera& camera) {
    // A window that is easing in may still have no size at all.
    if (!camera.Target()->IsRequested() || glm::determinant(camera.Object().WorldMatrix()) == 0) return;
    if (camera.Subject()) camera.FitTo(*camera.Subject());
    Gather(camera);
    const RenderTarget* target = camera.Target()->TakeRequest(_list.Fingerprint());
    if (!target) return;

    target->Bind();
    ClearSurface({0, 0, 0, 0});
    DrawGathered(false);
    target->Resolve();
}

void WorldRenderer::DrawView(const Camera& camera, bool clearDepth, const Area& covered) {
    Gather(camera, covered);
    DrawGathered(clearDepth);
}

void WorldRenderer::Gather(const Camera& camera, const Area& covered) {
    _list.Begin(camera, covered);
    for (Drawable* drawable : _world.Drawables())
        if (camera.Sees(drawable->Object())) _scene.Guard([&] { drawable->Draw(_list); });
    _list.DrawFigures();
}

void WorldRenderer::DrawGathered(bool clearDepth) {
    if (_list.IsEmpty()) return;

    _program->Code.Use();
    Shader::Set(_program->ViewProjection, _list.ViewProjection());
    SetLight();

    if (clearDepth) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    for (const DrawCall& call : _list.Solid) Submit(call);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawCall& call : _list.Translucent) Submit(call);

    glDisable(GL_CULL_FACE);
    if (const auto count = static_cast<std::uint32_t>(_list.Billboards.Indices.size())) {
        _list.Billboards.UploadTo(_program->Billboards);
        Submit({&_program->Billboards, 0, count});
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void WorldRenderer::SetLight() {
    // The sun stands high to the left of every camera, so a model looks the same in a preview as in the world.
    const Vec3& right = _list.Right();
    const Vec3 ahead = glm::cross(right, WorldUp);
    Shader::Set(_program->ToLight, glm::normalize(WorldUp * 0.84f - right * 0.5f - ahead * 0.2f));
    Shader::Set(_program->ShadowSlope, right * 0.34f + ahead * 0.04f);
}

void WorldRenderer::Submit(const DrawCall& call) {
    Shader::Set(_program->Model, call.Matrix);
    call.Triangles->Draw(call.FirstIndex, call.IndexCount);
    ++_counts.DrawCalls;
    _counts.Triangles += call.IndexCount / 3;
}

} // namespace wardwell
