/*
 * Delivers the compile's input through repeated Read calls that share one protocol: the marker
 * line goes out first, in a call of its own, and the text or the file's bytes follow in later
 * calls. markerPending_ switches between the two and is cleared only once the whole line has
 * fitted. To1252 is a separate step that turns UTF-16 into code page bytes, by a fast copy first
 * and by a mapping per character when that copy is refused.
 */
#include "compiler/front/input_source.h"

#include <algorithm>
#include <cstring>

#include "frame/files/file_system.h"
#include "frame/files/os_file.h"
#include "platform/text/code_page_1252.h"

namespace compiler {
namespace {

// Windows' default character for code page 1252.
constexpr char kDefaultChar = '?';

std::u16string JoinPath(const char16_t* directory, const char16_t* name) {
    std::u16string path(directory);
    // back() needs a non-empty directory, which FileSource::Open checks before each join. A
    // directory with or without its final backslash gives the same path.
    if (path.back() != u'\\') path.push_back(u'\\');
    return path + name;
}

// A block of units the compiler turns into vector code: false when any is
// not Latin-1 or falls in 0x80-0x9F, where the code page differs from it.
constexpr size_t kBlock = 32;
bool CopyLatin1Block(const char16_t* __restrict text, char* __restrict out) {
    uint16_t refused = 0;
    for (size_t i = 0; i < kBlock; ++i) {
        const char16_t c = text[i];
        // Refusals are gathered rather than left early, so the loop has no exit in its middle.
        // 0x20AC is refused by its high byte and 0x85 because 0x85 & 0xE0 is 0x80, while 0xE9
        // passes.
        refused |= (c & 0xFF00) | ((c & 0xE0) == 0x80);
        out[i] = static_cast<char>(c);
    }
    return !refused;
}

// The usual text copies byte for byte. False, the copy unfinished, when any
// character does not.
bool CopyLatin1(const char16_t* text, size_t n, char* out) {
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        if (!CopyLatin1Block(text + i, out + i)) return false;
    for (; i < n; ++i) {
        if (text[i] > 0xFF || (text[i] & 0xE0) == 0x80) return false;
        out[i] = static_cast<char>(text[i]);
    }
    return true;
}

}  // namespace

std::string To1252(const char16_t* text, int32_t length) {
    std::string out;
    if (!text) return out;
    const size_t n = length < 0 ? std::char_traits<char16_t>::length(text) : static_cast<size_t>(length);
    out.resize(n);
    // After a refusal some bytes may already be written; the loop below starts again at 0 and sets
    // all n.
    if (CopyLatin1(text, n, out.data())) return out;
    for (size_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        // Below 0x80 and from 0xA0 to 0xFF the code page is Latin-1.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out[i] = static_cast<char>(c);
            continue;
        }
        const int byte = UnicodeToCp1252(c);
        out[i] = byte < 0 ? kDefaultChar : static_cast<char>(byte);
    }
    return out;
}

int32_t InputSource::ReadMarker(char* buffer, uint32_t capacity) {
    // A buffer too small for the marker and its CR LF gets 0 and the marker stays pending: a
    // marker of 10 bytes needs room for 12.
    if (!markerPending_ || marker_.size() + 2 > capacity) return 0;
    std::memcpy(buffer, marker_.data(), marker_.size());
    buffer[marker_.size()] = '\r';
    buffer[marker_.size() + 1] = '\n';
    markerPending_ = false;
    return static_cast<int32_t>(marker_.size() + 2);
}

int32_t StringSource::Read(char* buffer, uint32_t capacity) {
    if (markerPending_) return ReadMarker(buffer, capacity);
    const size_t n = std::min<size_t>(capacity, text_.size() - position_);
    std::memcpy(buffer, text_.data() + position_, n);
    position_ += n;
    return static_cast<int32_t>(n);
}

FileSource::FileSource(std::string marker) : InputSource(std::move(marker)) {}

FileSource::~FileSource() {
    if (file_) file_->Release();
}

bool FileSource::OpenExisting(const std::u16string& path) {
    if (path.size() >= frame::kPathCapacity || !frame::bIsExistingFile(path.c_str())) return false;
    auto* file = new CXOsFile;
    file->AddRef();
    if (!file->Open(path.c_str(), GENERIC_READ, 0, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr)) {
        file->Release();
        return false;
    }
    // The earlier file is dropped only after the new one has opened, so a failed open leaves the
    // source as it was.
    if (file_) file_->Release();
    file_ = file;
    return true;
}

bool FileSource::Open(const char16_t* name, const char16_t* first, const char16_t* second) {
    if (!name || !*name) return false;
    if (OpenExisting(name)) return true;
    if (first && *first && OpenExisting(JoinPath(first, name))) return true;
    return second && *second && OpenExisting(JoinPath(second, name));
}

int32_t FileSource::Read(char* buffer, uint32_t capacity) {
    if (markerPending_) {
        endReached_ = false;
        return ReadMarker(buffer, capacity);
    }
    if (endReached_ || !file_) return 0;
    uint32_t read = 0;
    if (!file_->Read(buffer, capacity, &read)) return 0;
    if (read > 0) return static_cast<int32_t>(read);
    // endReached_ is still false here, so a later call with a larger buffer can still deliver the
    // closing CR LF.
    if (capacity < 2) return 0;
    buffer[0] = '\r';
    buffer[1] = '\n';
    endReached_ = true;
    return 2;
}

}  // namespace compiler
