// A face at one pixel size, shared by every font that asks for it: its
// FreeType size, advances and rendered glyphs outlive each font, so fonts
// made afresh for each drawing find their glyphs already done.
//
// Fonts of one size on several threads share it: what it learns is filled
// in under its face's lock, and the advances of the first 256 characters,
// once known, are read without it.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::gdi {

class FontFace;

// A glyph rendered one bit per pixel at the font's angle; `left` and `top`
// place its bitmap from the pen position (top counts upwards).
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    int pitch = 0;
    std::vector<uint8_t> bits;
};

class SizedFace {
public:
    SizedFace(FontFace* face, long sizeX26, long sizeY26);
    ~SizedFace();
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;

    int Advance(char16_t c);  // pixels
    // Turned by `escapement` tenths of a degree; null when the glyph cannot be rendered.
    std::shared_ptr<const GlyphImage> Glyph(char16_t c, int escapement);

private:
    // Makes this size the face's current one; under the face's lock.
    void Activate();
    int LoadAdvance(char16_t c);

    FontFace* face_;
    void* size_ = nullptr;  // FT_Size
    std::array<std::atomic<int>, 256> latin_;  // -1 until known
    std::unordered_map<char16_t, int> others_;
    // Escapement, then character; shared, so that a glyph being drawn outlives a clearing.
    std::unordered_map<uint64_t, std::shared_ptr<const GlyphImage>> glyphs_;
};

// The shared one for a face and size (26.6 pixels).
std::shared_ptr<SizedFace> SizedFaceFor(FontFace* face, long sizeX26, long sizeY26);

}  // namespace platform::gdi
