#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <vector>

struct SDL_Surface;

namespace wardwell {

/// RGBA pixels in main memory, top row first.
struct Bitmap {
    glm::ivec2 Size{0};
    std::vector<std::uint8_t> Pixels;

    Bitmap() = default;
    /// A transparent bitmap.
    explicit Bitmap(glm::ivec2 size);
    /// Copies the surface and frees it. A missing surface is an Error with SDL's message.
    static Bitmap Take(SDL_Surface* surface);

    std::uint8_t* At(int x, int y) { return &Pixels[(static_cast<std::size_t>(y) * Size.x + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &Pixels[(static_cast<std::size_t>(y) * Size.x + x) * 4]; }

    void Premultiply();
    /// A smaller copy in which every pixel is the average of those it covers.
    Bitmap Shrunk(glm::ivec2 size) const;
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace wardwell
