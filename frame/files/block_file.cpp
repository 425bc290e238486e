#include "frame/files/block_file.h"

#include <cstring>
#include <memory>
#include <new>

#include "frame/streams/memory_stream.h"
#include "frame/support/little_endian.h"
#include "platform/files/file_api.h"

namespace {

constexpr uint32_t kHeadBytes = 57; // index block bytes before N
constexpr uint32_t kOldTable = 32;
constexpr uint8_t kStamp[10] = {12, 0, 0, 0, 0, 0, 2, 0, 23, 0};
constexpr char16_t kVersionText[] = u"06F120034d";

} // namespace

CXBlockFile::CXBlockFile(uint32_t expectedType, uint32_t generation, CXOsFile* shared)
    : CXPlatformFile(expectedType, shared), selected_(generation) {
    std::memcpy(stamp_, kStamp, sizeof stamp_);
    std::memcpy(versionText_, kVersionText, sizeof versionText_);
}

int32_t CXBlockFile::Close() {
    entries_.clear();
    books_.clear();
    return CXPlatformFile::Close();
}

int32_t CXBlockFile::PutBytes(uint64_t offset, const void* bytes, uint32_t n) {
    uint32_t written = 0;
    return WriteAt(offset, bytes, n, &written) && written == n;
}

bool CXBlockFile::GetBytes(uint64_t offset, void* bytes, uint32_t n) {
    uint32_t got = 0;
    return ReadAt(offset, bytes, n, &got) && got == n;
}

int32_t CXBlockFile::WriteHeader(uint64_t* offset) {
    if (!CXPlatformFile::WriteHeader(offset))
        return 0;
    writeCounter_ = 1;
    uint8_t counter[4];
    frame::WriteLe32(counter, writeCounter_);
    if (!PutBytes(20, counter, 4))
        return 0;
    firstIndex_ = 24;
    indexPosition_ = firstIndex_;
    generations_.assign(1, firstIndex_);
    selected_ = 1;
    *offset = 24;
    return WriteIndexBlock(firstIndex_);
}

int32_t CXBlockFile::ReadHeader(uint64_t* offset) {
    if (!CXPlatformFile::ReadHeader(offset))
        return 0;
    uint8_t counter[4];
    if (!GetBytes(20, counter, 4))
        return 0;
    writeCounter_ = frame::ReadLe32(counter);
    firstIndex_ = 24;
    if (!CollectGenerations() || selected_ > generations_.size())
        return 0;
    if (selected_ == 0)
        selected_ = uint32_t(generations_.size());
    return ReadIndexBlock(generations_[generations_.size() - selected_]);
}

// The chain only moves forward and stays within the file, so it ends.
int32_t CXBlockFile::CollectGenerations() {
    generations_.clear();
    int64_t size = GetSize();
    if (size < 0)
        return 0;
    for (uint64_t at = firstIndex_;;) {
        uint8_t distance[8];
        if (at + 8 > uint64_t(size) || !GetBytes(at, distance, 8))
            return 0;
        generations_.insert(generations_.begin(), at);
        uint64_t d = frame::ReadLe64(distance);
        if (d == 0)
            return 1;
        if (d > uint64_t(size) - at)
            return 0;
        at += d;
    }
}

uint64_t CXBlockFile::GenerationPosition(uint32_t g) const { return g < generations_.size() ? generations_[g] : 0; }

int64_t CXBlockFile::ReadWriteCounter(const char16_t* path) {
    CXPlatformFile file(0);
    if (!file.OpenWithHeader(path, 0, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                             FILE_FLAG_RANDOM_ACCESS, 0))
        return -1;
    uint8_t counter[4];
    uint32_t got = 0;
    bool ok = file.ReadAt(20, counter, 4, &got) && got == 4;
    file.Close();
    return ok ? int64_t(frame::ReadLe32(counter)) : -1;
}

int32_t CXBlockFile::ReadIndexBlock(uint64_t position) {
    uint8_t head[kHeadBytes];
    if (!GetBytes(position, head, 32))
        return 0;
    uint32_t length = frame::ReadLe32(head + 8);
    uint32_t format = frame::ReadLe32(head + 12);
    uint64_t table = frame::ReadLe64(head + 16);
    if ((format >> 16) == 0)
        return 0;
    if ((format >> 16) == 1)
        table = kOldTable;
    bool full = !((format >> 16) <= 2 && (format & 0xFFFF) == 0);
    std::memset(stamp_, 0, sizeof stamp_);
    std::memset(versionText_, 0, sizeof versionText_);
    if (full) {
        if (!GetBytes(position + 32, head + 32, kHeadBytes - 32))
            return 0;
        if (frame::ReadLe32(head + 32) > kOwnFormat)
            return 0;
        std::memcpy(stamp_, head + 36, sizeof stamp_);
        std::memcpy(versionText_, head + 46, sizeof versionText_);
    }
    uint8_t count[4];
    if (table > uint64_t(length) + 8 || !GetBytes(position + table, count, 4))
        return 0;
    uint32_t n = frame::ReadLe32(count);
    // The entries must fit inside the index block's stated size.
    if (n == 0 || uint64_t(n) * 5 > uint64_t(length) + 8 - table - 4)
        return 0;
    std::vector<uint8_t> raw(size_t(n) * 5);
    if (!GetBytes(position + table + 4, raw.data(), uint32_t(raw.size())))
        return 0;
    entries_.resize(n);
    for (uint32_t i = 0; i < n; ++i)
        entries_[i] = Entry{raw[5 * i], frame::ReadLe32(&raw[5 * i + 1])};
    books_.clear();
    length_ = length;
    format_ = format;
    indexPosition_ = position;
    tablePosition_ = position + table;
    field24_ = frame::ReadLe64(head + 24);
    storedCount_ = n;
    return 1;
}

int32_t CXBlockFile::WriteIndexBlock(uint64_t position) {
    const uint32_t n = uint32_t(entries_.size());
    std::vector<uint8_t> block(kHeadBytes + 4 + size_t(n) * 5, 0);
    length_ = uint32_t(block.size()) - 8;
    frame::WriteLe32(&block[8], length_);
    frame::WriteLe32(&block[12], kOwnFormat);
    frame::WriteLe64(&block[16], kHeadBytes);
    frame::WriteLe32(&block[32], kOwnLowestReader);
    std::memcpy(&block[36], kStamp, sizeof kStamp);
    std::memcpy(&block[46], kVersionText, 11);
    frame::WriteLe32(&block[57], n);
    for (uint32_t i = 0; i < n; ++i) {
        block[61 + 5 * i] = entries_[i].kind;
        frame::WriteLe32(&block[62 + 5 * i], entries_[i].size);
    }
    if (!PutBytes(position, block.data(), uint32_t(block.size())))
        return 0;
    indexPosition_ = position;
    tablePosition_ = position + kHeadBytes;
    format_ = kOwnFormat;
    field24_ = 0;
    for (Entry& e : entries_)
        e = Entry{kNotWritten, 0xFFFFFFFFu};
    return 1;
}

void CXBlockFile::SetEntryCount(uint32_t n) {
    entries_.resize(n, Entry{0, 0});
    books_.clear();
}

uint32_t CXBlockFile::IndexBlockSize(int32_t stored) const {
    return stored ? length_ + 8 : uint32_t(5 * entries_.size() + 4 + kHeadBytes);
}

uint64_t CXBlockFile::BlockOffset(uint32_t i) const {
    uint64_t offset = indexPosition_ + length_ + 8;
    for (uint32_t k = 0; k < i && k < entries_.size(); ++k)
        offset += entries_[k].size;
    return offset;
}

int64_t CXBlockFile::EntrySize(uint32_t i, int32_t tag) {
    if (i >= entries_.size())
        return -1;
    if (tag == 0)
        return entries_[i].size;
    uint64_t offset = 0;
    uint32_t size = 0;
    return FindVersion(i, tag, &offset, &size, nullptr) ? int64_t(size) : -1;
}

int32_t CXBlockFile::FindEntryByKind(uint8_t kind) const {
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        if ((entries_[i].kind & 0x0F) == (kind & 0x0F))
            return int32_t(i);
    }
    return -1;
}

int32_t CXBlockFile::IsMainEntry(uint32_t i) const {
    uint8_t low = EntryKindLow(i);
    return low == 1 || low == 3 || (low == 0 && i == 1);
}

void CXBlockFile::SetEntryKind(uint32_t i, uint8_t kind, uint16_t capacity) {
    if (i >= entries_.size())
        return;
    entries_[i].kind = kind;
    if (books_.size() < entries_.size())
        books_.resize(entries_.size(), VersionBook{false, 0, 0});
    books_[i] = VersionBook{true, capacity, 0};
}

int32_t CXBlockFile::WriteEntry(uint32_t i) {
    uint8_t entry[5];
    entry[0] = entries_[i].kind;
    frame::WriteLe32(entry + 1, entries_[i].size);
    return PutBytes(tablePosition_ + 4 + 5 * uint64_t(i), entry, 5);
}

int32_t CXBlockFile::StartPass() {
    ++writeCounter_;
    uint8_t counter[4];
    frame::WriteLe32(counter, writeCounter_);
    if (!PutBytes(20, counter, 4))
        return 0;
    if ((format_ >> 16) != (kOwnFormat >> 16)) {
        uint64_t offset = 0;
        if (!CXPlatformFile::WriteHeader(&offset))
            return 0;
    }
    storedCount_ = uint32_t(entries_.size());
    std::vector<VersionBook> books = books_;
    if (!WriteIndexBlock(indexPosition_))
        return 0;
    books_ = books;
    return SetEnd(int64_t(indexPosition_ + length_ + 8), 0);
}

int32_t CXBlockFile::WritePlain(uint32_t i, CXMemoryStream& stream) {
    if (!stream.IsEncoded())
        stream.Encode();
    stream.Seek(0, 0);
    entries_[i].size = stream.GetLength();
    uint32_t written = 0;
    return WriteEntry(i) && stream.SaveToAt(*this, BlockOffset(i), &written) && written == stream.GetLength();
}

int32_t CXBlockFile::WriteVersion(uint32_t i, CXMemoryStream& stream, int32_t tag) {
    if (i >= books_.size() || !books_[i].declared)
        return 0;
    VersionBook& book = books_[i];
    if (book.written >= book.capacity)
        return 0;
    uint64_t block = BlockOffset(i);
    if (book.written == 0) {
        std::vector<uint8_t> head(6 + size_t(book.capacity) * 6, 0);
        frame::WriteLe16(&head[4], book.capacity);
        if (!PutBytes(block, head.data(), uint32_t(head.size())))
            return 0;
        entries_[i].size = (uint32_t(book.capacity) + 1) * 6;
    }
    if (!stream.IsEncoded())
        stream.Encode();
    stream.Seek(0, 0);
    uint8_t record[6];
    frame::WriteLe16(record, uint16_t(tag));
    frame::WriteLe32(record + 2, stream.GetLength());
    uint32_t written = 0;
    if (!PutBytes(block + 6 + 6 * uint64_t(book.written), record, 6) ||
        !stream.SaveToAt(*this, block + entries_[i].size, &written) || written != stream.GetLength())
        return 0;
    entries_[i].size += stream.GetLength();
    ++book.written;
    return WriteEntry(i);
}

int32_t CXBlockFile::WriteBlock(uint32_t i, CXMemoryStream& stream, int32_t tag) {
    if (i >= entries_.size())
        return 0;
    if (i == 0 && !StartPass())
        return 0;
    if (entries_[i].kind == kNotWritten)
        entries_[i].kind = 0;
    bool versioned = (entries_[i].kind & kVersioned) && tag != 0;
    int32_t ok = versioned ? WriteVersion(i, stream, tag) : WritePlain(i, stream);
    if (ok && i + 1 == entries_.size()) {
        bool pending = versioned && i < books_.size() && books_[i].written < books_[i].capacity;
        if (!pending)
            books_.clear();
    }
    return ok;
}

int32_t CXBlockFile::WriteLastBlock(uint32_t i, CXMemoryStream& stream) {
    if (i >= entries_.size())
        return 0;
    if (entries_[i].kind == kNotWritten)
        entries_[i].kind = 0;
    if (!WritePlain(i, stream))
        return 0;
    if (i + 1 == entries_.size())
        return SetEnd(int64_t(BlockOffset(i) + entries_[i].size), 0);
    return 1;
}

bool CXBlockFile::ReadVersionHead(uint32_t i, uint16_t& capacity, std::vector<uint8_t>& records) {
    uint8_t head[6];
    uint64_t block = BlockOffset(i);
    if (!GetBytes(block, head, 6) || frame::ReadLe32(head) != 0)
        return false;
    capacity = frame::ReadLe16(head + 4);
    if ((uint64_t(capacity) + 1) * 6 > entries_[i].size)
        return false;
    records.resize(size_t(capacity) * 6);
    return capacity == 0 || GetBytes(block + 6, records.data(), uint32_t(records.size()));
}

int32_t CXBlockFile::FindVersion(uint32_t i, int32_t tag, uint64_t* offset, uint32_t* size, int32_t* tagOut) {
    if (i >= entries_.size() || entries_[i].kind == kNotWritten)
        return 0;
    if (!(entries_[i].kind & kVersioned)) {
        *offset = BlockOffset(i);
        *size = entries_[i].size;
        if (tagOut)
            *tagOut = 0;
        return 1;
    }
    uint16_t capacity = 0;
    std::vector<uint8_t> records;
    if (!ReadVersionHead(i, capacity, records) || capacity == 0)
        return 0;
    auto tagOf = [&](uint32_t r) { return int32_t(frame::ReadLe16(&records[6 * r])); };
    uint32_t chosen = 0;
    if (tag > 0) {
        for (uint32_t r = 0; r < capacity; ++r) {
            if (tagOf(r) == tag) {
                chosen = r;
                break;
            }
        }
    } else if (tag == 0) {
        for (uint32_t r = 0; r < capacity; ++r) {
            if (tagOf(r) == 0)
                chosen = r;
        }
    } else if (uint32_t(-int64_t(tag)) >= 2) {
        uint32_t first = uint32_t(-int64_t(tag)) - 1;
        chosen = (first < capacity ? first : capacity) - 1;
    }
    uint64_t at = BlockOffset(i) + 6 * uint64_t(capacity) + 6;
    for (uint32_t r = 0; r < chosen; ++r)
        at += frame::ReadLe32(&records[6 * r + 2]);
    *offset = at;
    *size = frame::ReadLe32(&records[6 * chosen + 2]);
    if (tagOut)
        *tagOut = tagOf(chosen);
    return 1;
}

// Where block i (or its version by tag) lies; only as many bytes as the
// file still holds, so a damaged size allocates nothing.
int32_t CXBlockFile::LocateBlock(uint32_t i, int32_t tag, uint64_t* offset, uint32_t* size, int32_t* tagOut) {
    if (tag != 0) {
        if (!FindVersion(i, tag, offset, size, tagOut))
            return 0;
    } else {
        if (i >= entries_.size() || entries_[i].kind == kNotWritten)
            return 0;
        *offset = BlockOffset(i);
        *size = entries_[i].size;
        if (tagOut)
            *tagOut = 0;
    }
    int64_t fileSize = GetSize();
    return fileSize >= 0 && *offset <= uint64_t(fileSize) && *size <= uint64_t(fileSize) - *offset;
}

int32_t CXBlockFile::ReadBlock(uint32_t i, CXMemoryStream& stream, int32_t tag, int32_t* tagOut) {
    uint64_t offset = 0;
    uint32_t size = 0;
    if (!LocateBlock(i, tag, &offset, &size, tagOut))
        return 0;
    uint32_t read = 0;
    return stream.LoadFromAt(*this, size, offset, &read) && read == size;
}

// The buffer is empty after any failure.
int32_t CXBlockFile::ReadBlockInto(uint32_t i, std::vector<uint8_t>& buffer, int32_t tag, int32_t* tagOut) {
    buffer.clear();
    uint64_t offset = 0;
    uint32_t size = 0;
    if (!LocateBlock(i, tag, &offset, &size, tagOut))
        return 0;
    try {
        buffer.resize(size);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (size == 0 || GetBytes(offset, buffer.data(), size))
        return 1;
    buffer.clear();
    return 0;
}

int32_t CXBlockFile::VersionCount(uint32_t i) {
    if (i >= entries_.size())
        return -1;
    if (!(entries_[i].kind & kVersioned))
        return 1;
    uint16_t capacity = 0;
    std::vector<uint8_t> records;
    return ReadVersionHead(i, capacity, records) ? capacity : -1;
}

int32_t CXBlockFile::VersionTags(uint32_t i, std::vector<uint16_t>& tags) {
    tags.clear();
    uint16_t capacity = 0;
    std::vector<uint8_t> records;
    if (i >= entries_.size() || !ReadVersionHead(i, capacity, records))
        return 0;
    for (uint32_t r = 0; r < capacity; ++r)
        tags.push_back(frame::ReadLe16(&records[6 * r]));
    return 1;
}

// A new index block at the end, then every block of the current generation
// written again under it; entry 0 comes back with kind 0, as every pass
// start marks it unwritten.
int32_t CXBlockFile::AppendGeneration() {
    int64_t end = GetSize();
    if (end < 0 || generations_.empty())
        return 0;
    const uint64_t newest = generations_.front();
    const uint32_t n = uint32_t(entries_.size());
    std::vector<std::unique_ptr<CXMemoryStream>> blocks;
    std::vector<uint8_t> kinds(n);
    std::vector<uint16_t> capacities(n, 0);
    for (uint32_t i = 0; i < n; ++i) {
        blocks.push_back(std::make_unique<CXMemoryStream>());
        if (!ReadBlock(i, *blocks[i], 0, nullptr))
            return 0;
        kinds[i] = entries_[i].kind;
        int32_t versions = VersionCount(i);
        capacities[i] = versions > 0 ? uint16_t(versions) : 0;
    }
    if (!WriteIndexBlock(uint64_t(end)))
        return 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (i > 0)
            SetEntryKind(i, kinds[i], capacities[i]);
        if (!WriteBlock(i, *blocks[i], 0))
            return 0;
    }
    uint8_t distance[8];
    frame::WriteLe64(distance, uint64_t(end) - newest);
    if (!PutBytes(newest, distance, 8) || !CollectGenerations())
        return 0;
    selected_ = uint32_t(generations_.size());
    return 1;
}

int32_t CXBlockFile::RemoveGeneration(uint32_t g) {
    uint64_t position = GenerationPosition(g);
    uint8_t raw[8];
    if (position == 0 || generations_.size() < 2 || !GetBytes(position, raw, 8))
        return 0;
    uint64_t d = frame::ReadLe64(raw);
    int64_t size = GetSize();
    if (size < 0)
        return 0;
    if (d == 0) {
        uint64_t previous = generations_[1];
        uint8_t zero[8] = {};
        if (!PutBytes(previous, zero, 8))
            return 0;
        bool wasSelected = indexPosition_ == position;
        if (!SetEnd(int64_t(position), 0) || !CollectGenerations())
            return 0;
        selected_ = uint32_t(generations_.size());
        return wasSelected ? ReadIndexBlock(previous) : 1;
    }
    uint64_t from = position + d;
    if (from > uint64_t(size))
        return 0;
    std::vector<uint8_t> tail(size_t(uint64_t(size) - from));
    if (!tail.empty() && !GetBytes(from, tail.data(), uint32_t(tail.size())))
        return 0;
    if (!tail.empty() && !PutBytes(position, tail.data(), uint32_t(tail.size())))
        return 0;
    if (!SetEnd(int64_t(uint64_t(size) - d), 0))
        return 0;
    if (indexPosition_ > position) {
        indexPosition_ -= d;
        tablePosition_ -= d;
    }
    if (!CollectGenerations())
        return 0;
    if (selected_ > generations_.size())
        selected_ = uint32_t(generations_.size());
    return 1;
}
