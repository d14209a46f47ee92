#include "engine/world/world_renderer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/graphics/gl.h"
#include "engine/graphics/layer_blender.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/shader.h"
#include "engine/painting/touches.h"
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
constexpr std::uint64_t CallsBetweenFlushes = 200;

void ClearSurface(const Color& color) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.R, color.G, color.B, color.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ClipTo(const PixelRect& part) {
    glScissor(part.Min.x, part.Min.y, part.Max.x - part.Min.x, part.Max.y - part.Min.y);
}

/// The pixels that the area touches, of those of the rectangle.
PixelRect PixelsWithin(const Area& pixels, const PixelRect& part) {
    return {glm::clamp(glm::ivec2(glm::floor(pixels.Min)), part.Min, part.Max),
            glm::clamp(glm::ivec2(glm::floor(pixels.Max)) + 1, part.Min, part.Max)};
}

/// Whether any of a view's calls, as its history tells them, may touch the rectangle.
bool DrawsWithin(const DrawList& list, const DrawHistory::DrawnCalls& calls, const PixelRect& part) {
    const auto touches = [&](const Area& pixels) { return Touches(pixels, part); };
    return std::ranges::any_of(calls, [&](const DrawHistory::Drawn& call) { return touches(call.Pixels); }) ||
           (!list.Billboards.Indices.empty() && std::ranges::any_of(list.BillboardAreas, touches));
}

/// The screen but for the pixels that lie wholly within `covered`, as up to four rectangles.
std::span<const PixelRect> ShownParts(const Area& covered, glm::ivec2 size, std::array<PixelRect, 4>& parts) {
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::ceil(covered.Min)), glm::ivec2(0), size);
    const glm::ivec2 high = glm::clamp(glm::ivec2(glm::floor(covered.Max)), low, size);
    if (low.x >= high.x || low.y >= high.y) {
        parts[0] = {{0, 0}, size};
        return {parts.data(), 1};
    }
    const PixelRect sides[] = {{{0, 0}, {size.x, low.y}},
                               {{0, high.y}, size},
                               {{0, low.y}, {low.x, high.y}},
                               {{high.x, low.y}, {size.x, high.y}}};
    std::size_t count = 0;
    for (const PixelRect& side : sides)
        if (side.Min.x < side.Max.x && side.Min.y < side.Max.y) parts[count++] = side;
    return {parts.data(), count};
}

} // namespace

struct WorldRenderer::Program {
    Shader Code{WorldVertexShader, WorldFragmentShader};
    int ViewProjection = Code.Uniform("viewProjection");
    int Model = Code.Uniform("model");
    int ToLight = Code.Uniform("toLight");
    int ShadowSlope = Code.Uniform("shadowSlope");
    /// For each view of a frame.
    std::vector<VertexArray> Billboards;
    /// Only the world is multisampled: the interface over it smooths its own edges at less cost.
    std::optional<RenderTarget> SmoothSurface;
    /// The first camera's steady calls alone, with its depths.
    std::optional<RenderTarget> SteadySurface;
    /// Whether the steady picture's samples are copied as they are into the screen's, or drawn there from its resolved
    /// colours and depths.
    bool CopiesSamples = false;
    /// The picture drawn plainly.
    std::optional<RenderTarget> PlainSurface;
    LayerBlender Blender;
};

WorldRenderer::WorldRenderer(World& world, Scene& scene) : _world(world), _scene(scene) {}

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::DrawPreviews() {
    if (!_program) {
        _program = std::make_unique<Program>();
        _program->CopiesSamples = !_restoresByDrawing && RenderTarget::CanCopySamples();
    }
    _counts = {};
    for (Camera* camera : _world.Cameras())
        if (camera->Target()) DrawPreview(*camera);
}

void WorldRenderer::DrawScreen(const Area& covered, const Overlay& overlay) {
    const glm::ivec2 size(_world.ScreenSize());
    if (_tiles.Resize(size)) {
        _program->SmoothSurface.emplace(size, ScreenSamples);
        _program->SteadySurface.emplace(size, ScreenSamples, !_program->CopiesSamples);
        _composer.Resize(size);
        _mark = 0;
    }

    const Camera* main = _world.MainCamera();
    _screenLists.resize(std::max(_screenLists.size(), _world.Cameras().size()));
    _views.clear();
    for (const Camera* camera : _world.Cameras()) {
        if (camera->IsPreview()) continue;
        DrawList& list = _screenLists[_views.size()];
        Gather(*camera, list, covered);
        Count(list);
        _views.push_back({&list, camera->Background(), camera != main});
    }
    _history.Compare(_views, _tiles);

    const Color background = main ? main->Background() : Color{};
    const std::span<const PixelRect> steadyParts = _tiles.Steady.TakeParts(covered);
    if (!steadyParts.empty()) DrawSteadyParts(steadyParts, background);

    // Of the tiles drawn again, some start from the steady picture, and the rest from the background: all of them
    // while nothing is steady.
    if (!_history.AnySteady()) _tiles.Whole.Add(_tiles.Picture);
    _tiles.Picture.Drop(_tiles.Whole);
    const std::span<const PixelRect> restored = _tiles.Picture.TakeParts(covered);
    const std::span<const PixelRect> whole = _tiles.Whole.TakeParts(covered);
    const bool everything = _tiles.Picture.TookWhole() || _tiles.Whole.TookWhole();
    _counts.Redrawn = std::min(_tiles.Picture.TakenShare() + _tiles.Whole.TakenShare(), 1.f);
    _counts.RedrawnWhole = _tiles.Whole.TakenShare();
    _drawnParts.assign(restored.begin(), restored.end());
    _drawnParts.insert(_drawnParts.end(), whole.begin(), whole.end());
    if (!_drawnParts.empty()) DrawParts(restored, whole, background);

    const RenderTarget& surface = *_program->SmoothSurface;
    if (overlay.Draw) {
        _counts.Overlaid = _composer.Compose(surface, _drawnParts, everything, overlay, _tiles, _program->Blender);
        return;
    }
    surface.Resolve(_drawnParts);
    // What a window hides is not even copied.
    std::array<PixelRect, 4> shown;
    surface.CopyToScreen(size, ShownParts(covered, size, shown));
}

void WorldRenderer::DrawSteadyParts(std::span<const PixelRect> parts, const Color& background) {
    const RenderTarget& steady = *_program->SteadySurface;
    steady.Bind();
    glEnable(GL_SCISSOR_TEST);
    glClearColor(background.R, background.G, background.B, background.A);
    // Copied, its samples bring their stencil along, which no frame's mark equals.
    glClearStencil(0);
    // The driver may let a part's drawing stray into the row below it, which the part there then clears, as the
    // parts come from the top down.
    for (const PixelRect& part : parts) {
        ClipTo(part);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        if (!_views.empty()) DrawView(*_views.front().List, 0, {&part, 1}, &_history.CallsOf(0), Pass::Steady);
        glFlush();
    }
    // Copies between surfaces are clipped too.
    glDisable(GL_SCISSOR_TEST);
    if (!_program->CopiesSamples) steady.Resolve(parts);
}

void WorldRenderer::DrawParts(std::span<const PixelRect> restored, std::span<const PixelRect> whole,
                              const Color& background) {
    const RenderTarget& steady = *_program->SteadySurface;
    const RenderTarget& surface = *_program->SmoothSurface;
    const bool copies = _program->CopiesSamples;
    surface.Bind();
    for (std::size_t index = 0; index < _views.size(); ++index) UploadBillboards(*_views[index].List, index);
    // Each sample that starts again this frame is marked in the stencil, so that the rest is drawn over all the parts
    // at once: a call that spans several is given only once. A part's start may stray into the row below it, and
    // what strays is marked too, so it gets the rest drawn over it like the part that it strays into. The samples
    // that start from the background are told apart by the lowest bit. The steady samples copied as they are stray
    // nowhere, and are left unmarked: what moves lies in the tiles drawn again, and so does what is drawn again after
    // it, so the first view's moving calls need no stencil there. Glass seen through to what moves, and another
    // camera's calls, lie also beyond them, and are drawn only over marked samples: so the parts that they draw over
    // are marked once the samples are copied.
    const int mark = NextMark();
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    if (copies)
        steady.CopySamples(surface, restored);
    else
        for (const PixelRect& part : restored) _program->Blender.Restore(steady.Picture(), steady.Depths(), part);
    glFlush();
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glEnable(GL_SCISSOR_TEST);
    const auto markCopied = [&](const auto& drawsOver) {
        glClearStencil(mark);
        for (const PixelRect& part : restored)
            if (drawsOver(part)) {
                ClipTo(part);
                glClear(GL_STENCIL_BUFFER_BIT);
            }
    };
    if (copies && !_views.empty()) {
        const DrawHistory::DrawnCalls& calls = _history.CallsOf(0);
        markCopied([&](const PixelRect& part) {
            return std::ranges::any_of(
                calls, [&](const DrawHistory::Drawn& call) { return call.SeenThrough && Touches(call.Pixels, part); });
        });
    }
    if (!restored.empty() && !_views.empty()) {
        if (copies) glDisable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, mark, 0xff);
        DrawView(*_views.front().List, 0, restored, &_history.CallsOf(0), Pass::Moving);
        glEnable(GL_STENCIL_TEST);
    }
    // The parts drawn whole are cleared only now, as the moving calls may have been drawn into them.
    glClearColor(background.R, background.G, background.B, background.A);
    glClearStencil(mark + 1);
    for (const PixelRect& part : whole) {
        ClipTo(part);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    if (!whole.empty() && !_views.empty()) {
        glStencilFunc(GL_EQUAL, mark + 1, 0xff);
        DrawView(*_views.front().List, 0, whole, &_history.CallsOf(0));
    }

    bool marked = !copies;
    for (std::size_t index = 1; index < _views.size(); ++index) {
        const DrawList& list = *_views[index].List;
        const DrawHistory::DrawnCalls& drawn = _history.CallsOf(index);
        const auto drawsWithin = [&](const PixelRect& part) { return DrawsWithin(list, drawn, part); };
        if (!marked && std::ranges::any_of(restored, drawsWithin)) {
            markCopied([](const PixelRect&) { return true; });
            marked = true;
        }
        glStencilFunc(GL_EQUAL, mark, 0xfe);
        // A view needs depths of its own only where it draws anything.
        if (_views[index].ClearsDepth)
            for (const PixelRect& part : _drawnParts)
                if (drawsWithin(part)) {
                    ClipTo(part);
                    glDepthMask(GL_TRUE);
                    glClear(GL_DEPTH_BUFFER_BIT);
                }
        DrawView(list, index, _drawnParts, &drawn);
    }
    glFlush();
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
}

int WorldRenderer::NextMark() {
    _mark = _mark % 127 + 1;
    // No sample may keep a mark from 127 frames before.
    if (_mark == 1) {
        glDisable(GL_SCISSOR_TEST);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    return 2 * _mark;
}

void WorldRenderer::RedrawAll() {
    _tiles.MarkAll();
}

void WorldRenderer::DrawPlainly(const Overlay& overlay) {
    const glm::ivec2 size(_world.ScreenSize());
    auto& surface = _program->PlainSurface;
    if (!surface || surface->Size() != size) surface.emplace(size, ScreenSamples);
    surface->Bind();
    ClearSurface(_views.empty() ? Color{} : _views.front().Background);
    const PixelRect whole{{0, 0}, size};
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t index = 0; index < _views.size(); ++index) {
        UploadBillboards(*_views[index].List, index);
        if (_views[index].ClearsDepth) {
            glDisable(GL_SCISSOR_TEST);
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            glEnable(GL_SCISSOR_TEST);
        }
        DrawView(*_views[index].List, index, {&whole, 1}, nullptr);
    }
    glDisable(GL_SCISSOR_TEST);
    surface->Resolve();
    if (overlay.Draw) return _composer.ComposePlainly(*surface, overlay, _program->Blender);
    surface->BindPicture();
}

void WorldRenderer::DrawPreview(Camera& camera) {
    // A window that is easing in may still have no size at all.
    if (!camera.Target()->IsRequested() || glm::determinant(camera.Object().WorldMatrix()) == 0) return;
    if (camera.Subject()) camera.FitTo(*camera.Subject());
    Gather(camera, _list, {});
    const RenderTarget* target = camera.Target()->TakeRequest(_list.Fingerprint());
    if (!target) return;

    target->Bind();
    ClearSurface({0, 0, 0, 0});
    DrawGathered(camera);
    target->Resolve();
}

void WorldRenderer::DrawPreviewAhead(Camera& camera) {
    if (!_program) return;
    const WorldDrawCounts counts = _counts;
    _list.BakesAtOnce = true;
    DrawPreview(camera);
    _list.BakesAtOnce = false;
    _counts = counts;
    BindScreen(glm::ivec2(_world.ScreenSize()));
}

void WorldRenderer::DrawGathered(const Camera& camera) {
    Count(_list);
    UploadBillboards(_list, 0);
    glEnable(GL_SCISSOR_TEST);
    const PixelRect whole{{0, 0}, glm::ivec2(camera.ViewportSize())};
    DrawView(_list, 0, {&whole, 1}, nullptr);
    glDisable(GL_SCISSOR_TEST);
}

void WorldRenderer::Gather(const Camera& camera, DrawList& list, const Area& covered) {
    list.Begin(camera, covered);
    for (Drawable* drawable : _world.Drawables()) {
        if (!camera.Sees(drawable->Object())) continue;
        _scene.Guard([&] { drawable->Draw(list); });
        list.NoteBillboards();
    }
    list.DrawFigures();
}

void WorldRenderer::Count(const DrawList& list) {
    _counts.DrawCalls += list.Solid.size() + list.Translucent.size() + (list.Billboards.Indices.empty() ? 0 : 1);
    for (const auto* calls : {&list.Solid, &list.Translucent})
        for (const DrawCall& call : *calls) _counts.Triangles += call.IndexCount / 3;
    _counts.Triangles += list.Billboards.Indices.size() / 3;
}

void WorldRenderer::UploadBillboards(const DrawList& list, std::size_t view) {
    auto& arrays = _program->Billboards;
    while (arrays.size() <= view) arrays.push_back(Mesh::MakeVertexArray(VertexArray::Usage::EveryFrame));
    if (!list.Billboards.Indices.empty()) list.Billboards.UploadTo(arrays[view]);
}

void WorldRenderer::DrawView(const DrawList& list, std::size_t view, std::span<const PixelRect> parts,
                             const DrawHistory::DrawnCalls* history, Pass pass) {
    if (list.IsEmpty()) return;
    _program->Code.Use();
    Shader::Set(_program->ViewProjection, list.ViewProjection());
    SetLight(list);
    PixelRect around = parts.front();
    for (const PixelRect& part : parts) around = {glm::min(around.Min, part.Min), glm::max(around.Max, part.Max)};
    const auto touches = [&](const Area& pixels) {
        return !history || std::ranges::any_of(parts, [&](const PixelRect& part) { return Touches(pixels, part); });
    };
    // The history holds the list's calls in their order, each with where it is drawn and whether it is steady.
    const auto submitAll = [&](bool translucent) {
        if (!history) {
            for (const DrawCall& call : translucent ? list.Translucent : list.Solid) Submit(call);
            return;
        }
        for (const DrawHistory::Drawn& drawn : *history) {
            if (drawn.Translucent != translucent || !touches(drawn.Pixels)) continue;
            if (pass == Pass::All || drawn.Steady == (pass == Pass::Steady)) {
                // Over copied samples the moving calls are drawn without the stencil, but for such glass.
                const bool unmarked = drawn.SeenThrough && !glIsEnabled(GL_STENCIL_TEST);
                if (unmarked) glEnable(GL_STENCIL_TEST);
                Submit(drawn.Call);
                if (unmarked) glDisable(GL_STENCIL_TEST);
            } else if (pass == Pass::Moving && drawn.AfterMoving && touches(drawn.Meets)) {
                ClipTo(PixelsWithin(drawn.Meets, around));
                Submit(drawn.Call);
                ClipTo(around);
            }
        }
    };

    ClipTo(around);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    submitAll(false);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Over the steady picture, a shadow meets the floor that it lies on at the depth of one of a pixel's samples
    // instead of each; drawn a little nearer, it still covers all of them. So it is drawn so everywhere.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    submitAll(true);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glDisable(GL_CULL_FACE);
    const auto billboards = static_cast<std::uint32_t>(list.Billboards.Indices.size());
    if (billboards && pass != Pass::Steady && std::ranges::any_of(list.BillboardAreas, touches))
        Submit({&_program->Billboards[view], 0, billboards});
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void WorldRenderer::SetLight(const DrawList& list) {
    // The sun stands high to the left of every camera, so a model looks the same in a preview as in the world.
    const Vec3& right = list.Right();
    const Vec3 ahead = glm::cross(right, WorldUp);
    Shader::Set(_program->ToLight, glm::normalize(WorldUp * 0.84f - right * 0.5f - ahead * 0.2f));
    Shader::Set(_program->ShadowSlope, list.ShadowSlope());
}

void WorldRenderer::Submit(const DrawCall& call) {
    Shader::Set(_program->Model, call.Matrix);
    call.Triangles->Draw(call.FirstIndex, call.IndexCount);
    // A driver that draws on other threads starts on the calls given so far while the rest are being given.
    if (++_submitted % CallsBetweenFlushes == 0) glFlush();
}

} // namespace wardwell
