// The current token's text: code page 1252 bytes ending in a NUL, in a
// buffer the scanner keeps from token to token. Tokens are short: their
// bytes are copied inline, and only long texts reach memcpy or the heap.
#pragma once
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace compiler {

class TokenText {
public:
    TokenText() = default;
    TokenText(const TokenText&) = delete;
    TokenText& operator=(const TokenText&) = delete;

    void Clear() {
        size_ = 0;
        data_[0] = 0;
    }
    void Assign(const char* bytes, size_t n) {
        size_ = 0;
        Append(bytes, n);
    }
    void Append(const char* bytes, size_t n) {
        if (size_ + n >= capacity_) Grow(size_ + n + 1);
        char* to = data_ + size_;
        if (n > kShortCopy) std::memcpy(to, bytes, n);
        else CopyShort(to, bytes, n);
        size_ += n;
        data_[size_] = 0;
    }

    const char* c_str() const { return data_; }
    const char* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char operator[](size_t i) const { return data_[i]; }
    std::string_view View() const { return {data_, size_}; }
    operator std::string_view() const { return View(); }

private:
    static constexpr size_t kInline = 64;
    static constexpr size_t kShortCopy = 16;

    // Up to kShortCopy bytes as two copies of a fixed size that may overlap,
    // which compile to plain moves.
    static void CopyShort(char* to, const char* from, size_t n) {
        if (n >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else if (n >= 2) {
            std::memcpy(to, from, 2);
            std::memcpy(to + n - 2, from + n - 2, 2);
        } else if (n == 1) {
            to[0] = from[0];
        }
    }

    // At least `needed` bytes, the text kept; throws std::bad_alloc as a string would.
    void Grow(size_t needed);

    char inline_[kInline] = {};
    char* data_ = inline_;
    size_t size_ = 0;
    size_t capacity_ = kInline;
    std::unique_ptr<char[]> heap_;
};

}  // namespace compiler
