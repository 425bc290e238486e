/*
 * Measures and renders glyphs of one font face at one size through FreeType, and caches the
 * results. Several sizes share a single FT_Face, which has one active size, one transform and one
 * glyph slot, so work on it happens under the face's lock and begins with Activate. SizedFaceFor
 * hands out shared instances, one for each face and size it keeps.
 */
#include "platform/gdi/sized_face.h"

#include <ft2build.h>
#include FT_SIZES_H

#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/gdi/font.h"
#include "platform/gdi/font_face.h"

namespace platform::gdi {
namespace {

constexpr size_t kMaxCachedGlyphs = 512;
// Sizes no font holds any more are dropped past this many.
constexpr size_t kMaxKeptSizes = 64;

}  // namespace

SizedFace::SizedFace(FontFace* face, long sizeX26, long sizeY26) : face_(face) {
    // -1 marks an advance not measured yet, since 0 is a valid one.
    for (std::atomic<int>& advance : latin_) advance.store(-1, std::memory_order_relaxed);
    std::lock_guard guard(face->lock);
    FT_Size size = nullptr;
    if (FT_New_Size(face->face, &size) != 0) return;
    size_ = size;
    FT_Activate_Size(size);
    // At 72 dpi a point is a pixel, so the 26.6 sizes are pixel sizes: 768 means 12 pixels.
    FT_Set_Char_Size(face->face, sizeX26, sizeY26, 72, 72);
}

SizedFace::~SizedFace() {
    std::lock_guard guard(face_->lock);
    if (size_) FT_Done_Size(static_cast<FT_Size>(size_));
}

void SizedFace::Activate() {
    FT_Activate_Size(static_cast<FT_Size>(size_));
    FT_Set_Transform(face_->face, nullptr, nullptr);
}

int SizedFace::Advance(char16_t c) {
    if (c < 256) {
        // Known Latin advances are read without the lock. Two threads may both miss and measure
        // the same character, which stores the same value twice.
        int known = latin_[c].load(std::memory_order_acquire);
        if (known >= 0) return known;
    }
    std::lock_guard guard(face_->lock);
    if (c < 256) {
        int advance = LoadAdvance(c);
        latin_[c].store(advance, std::memory_order_release);
        return advance;
    }
    if (auto it = others_.find(c); it != others_.end()) return it->second;
    return others_[c] = LoadAdvance(c);
}

int SizedFace::LoadAdvance(char16_t c) {
    Activate();
    FT_UInt index = FT_Get_Char_Index(face_->face, c);
    if (FT_Load_Glyph(face_->face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return 0;
    // Rounds 26.6 units to whole pixels: 416 (6.5) gives 7, 415 gives 6.
    return int((face_->face->glyph->metrics.horiAdvance + 32) >> 6);
}

std::shared_ptr<const GlyphImage> SizedFace::Glyph(char16_t c, int escapement) {
    // The character fills the low 16 bits. Casting to uint32_t first stops a negative escapement
    // from spreading its sign over the upper half.
    const uint64_t key = uint64_t(uint32_t(escapement)) << 16 | c;
    std::lock_guard guard(face_->lock);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Activate();
    FT_Face f = face_->face;
    Turn t = TurnOf(escapement);
    FT_Matrix m{FT_Fixed(std::lround(t.cosA * 65536)), FT_Fixed(std::lround(-t.sinA * 65536)),
                FT_Fixed(std::lround(t.sinA * 65536)), FT_Fixed(std::lround(t.cosA * 65536))};
    FT_Set_Transform(f, &m, nullptr);
    bool ok = FT_Load_Glyph(f, FT_Get_Char_Index(f, c), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) == 0 &&
              FT_Render_Glyph(f->glyph, FT_RENDER_MODE_MONO) == 0;
    // Reset even after a failure, because the transform belongs to the shared face.
    FT_Set_Transform(f, nullptr, nullptr);
    if (!ok) return nullptr;
    // Images already handed out survive this, as callers share their ownership.
    if (glyphs_.size() >= kMaxCachedGlyphs) glyphs_.clear();  // bounds the memory of huge fonts
    const FT_Bitmap& bm = f->glyph->bitmap;
    auto g = std::make_shared<GlyphImage>();
    g->left = f->glyph->bitmap_left;
    g->top = f->glyph->bitmap_top;
    g->width = int(bm.width);
    g->rows = int(bm.rows);
    // Rows are packed to whole bytes, so 9 pixels take 2, whatever padding FreeType's own pitch
    // has.
    g->pitch = (g->width + 7) / 8;
    for (int row = 0; row < g->rows; ++row) {
        const unsigned char* src = bm.buffer + int64_t(row) * bm.pitch;
        g->bits.insert(g->bits.end(), src, src + g->pitch);
    }
    glyphs_.emplace(key, g);
    return g;
}

std::shared_ptr<SizedFace> SizedFaceFor(FontFace* face, long sizeX26, long sizeY26) {
    static auto* sizes = new std::map<std::tuple<FontFace*, long, long>, std::shared_ptr<SizedFace>>;
    static auto* sizesLock = new std::mutex;
    // Creating or dropping a size takes the face's lock while this one is held, so never call this
    // function with a face's lock taken.
    std::lock_guard guard(*sizesLock);
    const auto key = std::make_tuple(face, sizeX26, sizeY26);
    if (auto it = sizes->find(key); it != sizes->end()) return it->second;
    // A use count of 1 means only the map still holds the size. If all are in use, the map grows
    // past the limit.
    if (sizes->size() >= kMaxKeptSizes)
        std::erase_if(*sizes, [](const auto& entry) { return entry.second.use_count() == 1; });
    auto sized = std::make_shared<SizedFace>(face, sizeX26, sizeY26);
    (*sizes)[key] = sized;
    return sized;
}

}  // namespace platform::gdi
