/*
 * Manages off-screen framebuffers and copies rectangles between them and the screen. With several
 * samples, drawing goes to the renderbuffers of `_sampledFrame`, and Resolve merges them into the
 * textures behind `_frame`. With one sample, drawing lands in the picture at once and Resolve only
 * renews the stamps. The order is Bind, draw, Resolve, and only then use of the picture,
 * BindPicture or CopyToScreen. Bindings are state of the whole context, so each of these steps
 * changes where later drawing goes.
 */
#include "engine/graphics/render_target.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "engine/graphics/gl.h"

namespace wardwell {
namespace {

// The new frame stays bound, because the attachments made next go to whichever frame is bound.
GlName BindNewFrame() {
    auto frame = GlName::Make<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    return frame;
}

GlName AttachStorage(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    auto storage = GlName::Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    // A count of 0 asks for plain storage. A count of 1 would be a minimum that the device may
    // raise, and the storage would then not match a texture of one sample.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

// Source and destination rectangles are the same because resolving samples allows no shift or
// scaling, and copying depths demands GL_NEAREST. Reading and drawing are left bound to different
// frames.
void CopyParts(GLuint from, GLuint to, std::span<const PixelRect> parts, GLbitfield what = GL_COLOR_BUFFER_BIT) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    for (const auto& [low, high] : parts)
        glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, what, GL_NEAREST);
}

} // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples, bool keepsDepths) : _picture(size), _frame(BindNewFrame()) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);
    if (keepsDepths) {
        _depths.emplace(size, Texture::Holds::Depths);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths->Name(), 0);
    }
    GLint limit = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &limit);
    // Asking for 8 samples on a device that allows 4 gives 4.
    samples = std::min(samples, limit);
    // A sampled frame takes over the binding from `_frame`, so the depth storage below joins the
    // frame that is drawn into. With one sample `_frame` is still bound and receives it.
    if (samples > 1) {
        _sampledFrame = BindNewFrame();
        _sampledColor = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // A surface of one sample draws its depths straight into their texture, and depths are only copied into one of
    // the same kind.
    if (!_depths)
        _depth = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    else if (samples > 1)
        _depth = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    // The frame bound by now is the one that drawing will go to.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("The graphics device cannot make an off-screen surface");
}

void RenderTarget::Bind() const {
    // An unset GlName converts to 0, which here means that there is only one sample per pixel.
    glBindFramebuffer(GL_FRAMEBUFFER, _sampledFrame ? _sampledFrame : _frame);
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::Resolve() const {
    const PixelRect whole{{0, 0}, Size()};
    Resolve({&whole, 1});
}

void RenderTarget::Resolve(std::span<const PixelRect> parts) const {
    if (_sampledFrame)
        CopyParts(_sampledFrame, _frame, parts,
                  _depths ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
    // The stamps change even when nothing was copied, since with one sample the drawing itself has
    // already changed the textures.
    _picture.NoteDrawnInto();
    if (_depths) _depths->NoteDrawnInto();
}

void RenderTarget::BindPicture() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::CopyToScreen(glm::ivec2 screenSize, std::span<const PixelRect> parts) const {
    CopyParts(_frame, 0, parts);
    // CopyParts leaves `_frame` bound for reading. Binding the screen for both uses lets a
    // following ReadPixels read the screen.
    BindScreen(screenSize);
}

bool RenderTarget::CanCopySamples() {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // The minor version counts only within version 3, so 4.0 passes although its minor is 0.
    return major > 3 || (major == 3 && minor >= 2);
}

void RenderTarget::CopySamples(const RenderTarget& to, std::span<const PixelRect> parts) const {
    // Of a single sample, the colours are drawn straight into the picture.
    const auto colors = [](const RenderTarget& surface) {
        return surface._sampledColor ? std::pair<GLuint, GLenum>{surface._sampledColor, GL_RENDERBUFFER}
                                     : std::pair<GLuint, GLenum>{surface._picture.Name(), GL_TEXTURE_2D};
    };
    const auto [from, fromKind] = colors(*this);
    const auto [into, intoKind] = colors(to);
    for (const auto& [low, high] : parts) {
        const glm::ivec2 size = high - low;
        glCopyImageSubData(from, fromKind, 0, low.x, low.y, 0, into, intoKind, 0, low.x, low.y, 0, size.x, size.y, 1);
        // Depth and stencil share one renderbuffer, so a single copy takes both.
        glCopyImageSubData(_depth, GL_RENDERBUFFER, 0, low.x, low.y, 0, to._depth, GL_RENDERBUFFER, 0, low.x, low.y, 0,
                           size.x, size.y, 1);
    }
}

void BindScreen(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

// The device delivers the bottom row first and a Bitmap starts with the top one, so each row is
// swapped with its mirror image. Of 5 rows, 0 trades with 4 and 1 with 3, and the middle one
// stays. Rows of 4-byte pixels need no padding under the default alignment.
Bitmap ReadPixels(glm::ivec2 size) {
    Bitmap bitmap(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y) + size.x * 4, bitmap.At(0, size.y - 1 - y));
    for (std::size_t alpha = 3; alpha < bitmap.Pixels.size(); alpha += 4) bitmap.Pixels[alpha] = 255;
    return bitmap;
}

} // namespace wardwell
