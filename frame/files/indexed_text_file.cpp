#include "frame/files/indexed_text_file.h"

#include <algorithm>

#include "frame/support/little_endian.h"
#include "frame/text/xstring.h"
#include "platform/files/file_api.h"
#include "platform/text/code_pages.h"

namespace {

constexpr uint32_t kEntryBytes = 12;

} // namespace

int32_t IndexedTextFile::ReadHeader(uint64_t* offset) {
    if (!CXPlatformFile::ReadHeader(offset))
        return 0;
    uint8_t words[8];
    uint32_t got = 0;
    if (!Seek(int64_t(*offset), FILE_BEGIN) || !Read(words, 8, &got) || got != 8)
        return 0;
    firstWord_ = frame::ReadLe32(words);
    distance_ = frame::ReadLe32(words + 4);
    *offset += 8;
    directoryOffset_ = *offset + distance_;
    return 1;
}

int32_t IndexedTextFile::LoadIndex(const char16_t* path) {
    fileType_ = 0;
    int32_t ok = OpenWithHeader(path, 0, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                FILE_FLAG_RANDOM_ACCESS, 0) &&
                 LoadDirectory();
    Close();
    return ok;
}

int32_t IndexedTextFile::LoadDirectory() {
    if (loaded_)
        return 1;
    if (loadTried_)
        return 0;
    loadTried_ = true;
    uint8_t head[4];
    uint32_t got = 0;
    int64_t size = GetSize();
    if (size < 0 || !Seek(int64_t(directoryOffset_), FILE_BEGIN) || !Read(head, 4, &got) || got != 4)
        return 0;
    uint32_t n = frame::ReadLe32(head);
    // The directory must lie within the file: a damaged count allocates nothing.
    if (uint64_t(n) * kEntryBytes > uint64_t(size) - (directoryOffset_ + 4))
        return 0;
    std::vector<uint8_t> raw(size_t(n) * kEntryBytes);
    if (n && (!Read(raw.data(), uint32_t(raw.size()), &got) || got != raw.size()))
        return 0;
    directory_.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* e = raw.data() + size_t(i) * kEntryBytes;
        directory_[i] = Entry{frame::ReadLe32(e), frame::ReadLe64(e + 4)};
    }
    count_ = n;
    textBase_ = directoryOffset_ + 4 + uint64_t(n) * kEntryBytes;
    loaded_ = true;
    return 1;
}

uint64_t IndexedTextFile::FindText(uint32_t identifier) const {
    auto it = std::lower_bound(directory_.begin(), directory_.end(), identifier,
                               [](const Entry& e, uint32_t id) { return e.identifier < id; });
    if (it == directory_.end() || it->identifier != identifier)
        return 0;
    return textBase_ + it->offset;
}

bool IndexedTextFile::TextBytes(uint32_t identifier, std::vector<char>& bytes) {
    if (!LoadDirectory())
        return false;
    uint64_t at = FindText(identifier);
    int64_t size = GetSize();
    uint8_t head[4];
    uint32_t got = 0;
    if (at == 0 || size < 0 || !ReadAt(at + 1, head, 4, &got) || got != 4)
        return false;
    uint32_t length = frame::ReadLe32(head);
    if (uint64_t(length) > uint64_t(size) - (at + 5))
        return false;
    bytes.resize(length);
    return length == 0 || (Read(bytes.data(), length, &got) && got == length);
}

int32_t IndexedTextFile::ReadText(uint32_t identifier, CXString& text) {
    std::vector<char> bytes;
    if (!TextBytes(identifier, bytes))
        return 0;
    bytes.push_back(0);
    text.AssignMultiByte(bytes.data(), 1252);
    return 1;
}

int32_t IndexedTextFile::ReadTextInto(uint32_t identifier, char16_t* buffer, uint32_t capacity) {
    std::vector<char> bytes;
    if (capacity == 0 || !TextBytes(identifier, bytes))
        return 0;
    std::u16string wide(bytes.size(), u'\0');
    int n = bytes.empty() ? 0 : MultiByteToWideChar(1252, 0, bytes.data(), int(bytes.size()), wide.data(), int(wide.size()));
    uint32_t stored = std::min<uint32_t>(uint32_t(n > 0 ? n : 0), capacity - 1);
    std::copy_n(wide.data(), stored, buffer);
    buffer[stored] = 0;
    return int32_t(bytes.size());
}

void IndexedTextFile::FreeDirectory() {
    directory_.clear();
    count_ = 0;
    textBase_ = 0;
    loadTried_ = false;
    loaded_ = false;
}

int32_t IndexedTextFile::IsKnownTextFileVersion(uint32_t value) {
    return value == 1 || value == 0x101 || value == 0x1001 || value == 0x10001;
}
