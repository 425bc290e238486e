// CXMemoryStream: buffer, modes, encoding and raw bytes.
#include "frame/streams/memory_stream.h"

#include <cstdlib>
#include <cstring>

#include "frame/codec/codec_holder.h"
#include "frame/codec/scrambler_constants.h"
#include "frame/codec/stream_scrambler.h"

namespace {

constexpr uint64_t kMaxLength = 0xFFFFFFFFull - 8; // room for the codec's work buffer

} // namespace

CXMemoryStream::CXMemoryStream() { Init(0, 0, 0, 100, nullptr, nullptr); }

CXMemoryStream::CXMemoryStream(uint32_t initialSize) { Init(0, 0, initialSize, 100, nullptr, nullptr); }

CXMemoryStream::CXMemoryStream(uint32_t compression, uint32_t initialSize, uint32_t growthStep) {
    Init(0, compression, initialSize, growthStep, nullptr, nullptr);
}

CXMemoryStream::CXMemoryStream(uint32_t keyed, uint32_t compression, uint32_t initialSize, uint32_t growthStep,
                               const char16_t* keyText) {
    Init(keyed, compression, initialSize, growthStep, keyText, nullptr);
}

CXMemoryStream::CXMemoryStream(uint32_t keyed, uint32_t compression, uint32_t initialSize, uint32_t growthStep,
                               const uint8_t key[16]) {
    Init(keyed, compression, initialSize, growthStep, nullptr, key);
}

CXMemoryStream::CXMemoryStream(CXMemoryStream& other) {
    Init(other.keyed_, other.compression_, other.capacity_, other.growthStep_, nullptr, other.key_);
    CopyContentFrom(other);
}

CXMemoryStream::~CXMemoryStream() {
    FreeBuffer();
    FreeTextBuffer();
}

void CXMemoryStream::Init(uint32_t keyed, uint32_t compression, uint32_t initialSize, uint32_t growthStep,
                          const char16_t* keyText, const uint8_t* key) {
    keyed_ = keyed ? 1 : 0;
    compression_ = compression ? 1 : 0;
    scrambled_ = compressed_ = encoded_ = 0;
    plainPrefix_ = 0;
    growthStep_ = growthStep;
    SetUpKey(keyText, key);
    if (compression_)
        codec_ = std::make_unique<CXCodecHolder>(codec::kMethodLzw);
    AllocBuffer(initialSize);
}

void CXMemoryStream::SetUpKey(const char16_t* keyText, const uint8_t* key) {
    if (!keyed_) {
        scrambler_.reset();
        return;
    }
    if (!scrambler_)
        scrambler_ = std::make_unique<CXStreamScrambler>();
    if (keyText && *keyText)
        scrambler_->DeriveKeyFromText(key_, keyText);
    else if (key)
        std::memcpy(key_, key, 16);
    else
        scrambler_->DeriveKeyFromText(key_, scrambler::kDefaultKeyText);
}

// An empty stream holds no buffer until it grows: many are made and dropped
// empty.
bool CXMemoryStream::AllocBuffer(uint32_t n) {
    buffer_ = n ? static_cast<uint8_t*>(std::calloc(n, 1)) : nullptr;
    capacity_ = buffer_ ? n : 0;
    length_ = capacity_;
    position_ = 0;
    return n == 0 || buffer_ != nullptr;
}

bool CXMemoryStream::ReallocBuffer(uint32_t n) {
    auto* grown = static_cast<uint8_t*>(std::realloc(buffer_, n ? n : 1));
    if (!grown)
        return false;
    buffer_ = grown;
    capacity_ = n;
    if (position_ > n)
        position_ = 0;
    return true;
}

void CXMemoryStream::FreeBuffer() {
    std::free(buffer_);
    buffer_ = nullptr;
    capacity_ = length_ = position_ = 0;
    work_.clear();
    work_.shrink_to_fit();
}

void CXMemoryStream::SetCompression(uint32_t mode) {
    mode = mode ? 1 : 0;
    if (mode == compression_)
        return;
    if (encoded_)
        Decode();
    compression_ = mode;
    if (mode) {
        codec_ = std::make_unique<CXCodecHolder>(codec::kMethodLzw);
    } else {
        codec_.reset();
        work_.clear();
        work_.shrink_to_fit();
    }
}

void CXMemoryStream::SetKeyMode(uint32_t mode) {
    mode = mode ? 1 : 0;
    if (mode == keyed_)
        return;
    if (encoded_)
        Decode();
    keyed_ = mode;
    SetUpKey(nullptr, nullptr);
}

void CXMemoryStream::SetCompressionState(uint32_t mode, uint32_t compressed) {
    mode = mode ? 1 : 0;
    if (mode != compression_) {
        compression_ = mode;
        if (mode)
            codec_ = std::make_unique<CXCodecHolder>(codec::kMethodLzw);
        else
            codec_.reset();
    }
    compressed_ = mode && compressed ? 1 : 0;
    encoded_ = compressed_ | scrambled_;
}

void CXMemoryStream::SetKeyModeState(uint32_t mode, uint32_t scrambled) {
    scrambler_.reset();
    keyed_ = mode ? 1 : 0;
    SetUpKey(nullptr, nullptr);
    scrambled_ = keyed_ && scrambled ? 1 : 0;
    encoded_ = compressed_ | scrambled_;
}

void CXMemoryStream::SetKey(const uint8_t key[16]) {
    if (!keyed_ || std::memcmp(key, key_, 16) == 0)
        return;
    if (encoded_)
        Decode();
    std::memcpy(key_, key, 16);
}

void CXMemoryStream::SetKeyText(const char16_t* text) {
    if (!keyed_)
        return;
    if (encoded_)
        Decode();
    scrambler_->DeriveKeyFromText(key_, text);
}

void CXMemoryStream::ReplaceKey(const uint8_t key[16]) {
    if (keyed_)
        std::memcpy(key_, key, 16);
}

void CXMemoryStream::ReplaceKeyText(const char16_t* text) {
    if (keyed_)
        scrambler_->DeriveKeyFromText(key_, text);
}

void CXMemoryStream::Encode() {
    if (compression_ && plainPrefix_ < length_) {
        uint32_t n = length_ - plainPrefix_;
        work_.resize(size_t(n) + 7);
        codec_->source = buffer_ + plainPrefix_;
        codec_->sourceLength = n;
        codec_->destination = work_.data();
        codec_->destinationCapacity = n + 7;
        uint32_t block = codec_->Compress();
        if (SetSize(plainPrefix_ + block))
            std::memcpy(buffer_ + plainPrefix_, work_.data(), block);
        work_.clear();
        compressed_ = 1;
    } else if (compression_) {
        compressed_ = 1;
    }
    if (keyed_) {
        if (plainPrefix_ < length_)
            scrambler_->Scramble(buffer_ + plainPrefix_, length_ - plainPrefix_, key_);
        scrambled_ = 1;
    }
    encoded_ = 1;
}

int32_t CXMemoryStream::Decode() {
    decodeStatus_ = codec::CodecStatus::Ok;
    if (keyed_) {
        if (plainPrefix_ < length_)
            scrambler_->Unscramble(buffer_ + plainPrefix_, length_ - plainPrefix_, key_);
        scrambled_ = 0;
    }
    if (compression_ && plainPrefix_ < length_) {
        const uint8_t* block = buffer_ + plainPrefix_;
        uint32_t available = length_ - plainPrefix_;
        uint32_t unpacked = codec_->codec->UnpackedSize(block, available);
        // Only as much room as the block can fill: a damaged size field never
        // makes the stream allocate beyond what its data can justify.
        bool plausible = block[0] == codec::kMethodStored ? unpacked <= available
                                                           : unpacked <= CXLzwCodec::MaxUnpackedFor(available);
        uint32_t count = 0;
        if (plausible) {
            work_.resize(unpacked ? unpacked : 1);
            codec_->source = block;
            codec_->sourceLength = available;
            codec_->destination = work_.data();
            codec_->destinationCapacity = unpacked;
            count = codec_->Decompress();
            decodeStatus_ = codec_->LastStatus();
        } else {
            decodeStatus_ = codec::CodecStatus::TooLarge;
        }
        if (SetSize(plainPrefix_ + count) && count)
            std::memcpy(buffer_ + plainPrefix_, work_.data(), count);
        work_.clear();
        work_.shrink_to_fit();
    }
    compressed_ = 0;
    encoded_ = 0;
    return decodeStatus_ == codec::CodecStatus::Ok;
}

void CXMemoryStream::SetEncodedLength(uint32_t n) {
    encoded_ = 1;
    compressed_ = compression_;
    scrambled_ = keyed_;
    SetSize(n);
}

void CXMemoryStream::FreezeEncoded() {
    if (!encoded_)
        Encode();
    plainPrefix_ = 0;
    scrambled_ = compressed_ = encoded_ = 0;
    compression_ = 0;
    codec_.reset();
    work_.clear();
    keyed_ = 0;
    scrambler_.reset();
}

void CXMemoryStream::SetPlainPrefix(uint32_t n) {
    if (n == plainPrefix_)
        return;
    if (encoded_)
        Decode();
    plainPrefix_ = n;
}

int32_t CXMemoryStream::SetSize(uint32_t n) {
    if (n == length_)
        return 1;
    if (n == 0) {
        FreeBuffer();
        return AllocBuffer(0);
    }
    if (n > length_) {
        // New bytes read as zeros, never as old heap content.
        if (n > capacity_) {
            uint64_t grown = n - capacity_ < growthStep_ ? uint64_t(capacity_) + growthStep_ : n;
            if (grown > kMaxLength || !ReallocBuffer(uint32_t(grown)))
                return 0;
        }
        std::memset(buffer_ + length_, 0, n - length_);
        length_ = n;
        return 1;
    }
    if (capacity_ - n < growthStep_) {
        length_ = n;
        if (position_ >= n)
            position_ = 0;
        return 1;
    }
    if (!ReallocBuffer(n))
        return 0;
    length_ = n;
    return 1;
}

int32_t CXMemoryStream::Seek(int64_t offset, uint32_t origin) {
    int64_t base = origin == 0 ? 0 : origin == 1 ? int64_t(position_) : origin == 2 ? int64_t(length_) : -1;
    if (base < 0)
        return 0;
    int64_t target = base + offset;
    if (target < 0 || uint64_t(target) > kMaxLength)
        return 0;
    if (uint64_t(target) > length_ && !SetSize(uint32_t(target)))
        return 0;
    position_ = uint32_t(target);
    return 1;
}

int32_t CXMemoryStream::SeekClamped(int64_t offset, uint32_t origin) {
    int64_t base = origin == 0 ? 0 : origin == 1 ? int64_t(position_) : origin == 2 ? int64_t(length_) : -1;
    if (base < 0)
        return 0;
    int64_t target = base + offset;
    if (target < 0)
        return 0;
    position_ = uint64_t(target) > length_ ? length_ : uint32_t(target);
    return 1;
}

void CXMemoryStream::Clear() {
    length_ = 0;
    position_ = 0;
    scrambled_ = compressed_ = encoded_ = 0;
}

void CXMemoryStream::PlainFor(uint64_t end) {
    if (encoded_ && end > plainPrefix_)
        Decode();
}

void CXMemoryStream::EncodedFor(uint64_t end) {
    if (!encoded_ && end > plainPrefix_)
        Encode();
}

int32_t CXMemoryStream::PrepareRead(uint32_t n) {
    PlainFor(uint64_t(position_) + n);
    return 1;
}

bool CXMemoryStream::Extend(uint64_t end) {
    if (end > kMaxLength)
        return false;
    return end <= length_ || SetSize(uint32_t(end));
}

int32_t CXMemoryStream::PutBytes(const void* bytes, uint32_t n) {
    uint64_t end = uint64_t(position_) + n;
    // Written from within the content and into the buffer: the bytes cover
    // whatever they add, so no zeros go first.
    if (position_ <= length_ && end <= capacity_)
        length_ = end > length_ ? uint32_t(end) : length_;
    else if (!Extend(end))
        return 0;
    if (n)
        std::memmove(buffer_ + position_, bytes, n);
    position_ = uint32_t(end);
    return 1;
}

bool CXMemoryStream::TakeBytes(void* out, uint32_t n) {
    PlainFor(uint64_t(position_) + n);
    if (n > length_ - position_)
        return false;
    if (n)
        std::memcpy(out, buffer_ + position_, n);
    position_ += n;
    return true;
}

int32_t CXMemoryStream::Write(const void* bytes, uint32_t n) {
    PlainFor(uint64_t(position_) + n);
    return PutBytes(bytes, n);
}

int32_t CXMemoryStream::WriteEncoded(const void* bytes, uint32_t n) {
    EncodedFor(uint64_t(position_) + n);
    return PutBytes(bytes, n);
}

uint32_t CXMemoryStream::Read(void* buffer, uint32_t n) {
    PlainFor(uint64_t(position_) + n);
    uint32_t count = position_ < length_ ? length_ - position_ : 0;
    if (count > n)
        count = n;
    if (count)
        std::memcpy(buffer, buffer_ + position_, count);
    position_ += count;
    return count;
}

int32_t CXMemoryStream::ReadExact(void* buffer, uint32_t n) { return TakeBytes(buffer, n); }

int32_t CXMemoryStream::WriteFrom(CXMemoryStream& other, uint32_t n) {
    std::vector<uint8_t> bytes(n);
    if (!other.ReadExact(bytes.data(), n))
        std::memset(bytes.data(), 0, n);
    return Write(bytes.data(), n);
}

void CXMemoryStream::CopyContentTo(CXMemoryStream& other) {
    if (encoded_)
        Decode();
    other.Clear();
    other.Write(buffer_, length_);
    position_ = 0;
    other.position_ = 0;
}

void CXMemoryStream::CopyContentFrom(CXMemoryStream& other) { other.CopyContentTo(*this); }

void CXMemoryStream::Assign(CXMemoryStream& other) {
    if (&other == this)
        return;
    FreeBuffer();
    codec_.reset();
    scrambler_.reset();
    uint8_t key[16];
    std::memcpy(key, other.key_, 16);
    Init(other.keyed_, other.compression_, other.capacity_, other.growthStep_, nullptr, key);
    CopyContentFrom(other);
}

int32_t CXMemoryStream::MoveBytes(uint32_t destination, uint32_t source, uint32_t n) {
    if (n == 0)
        return 1;
    uint64_t far = (destination > source ? destination : source) + uint64_t(n);
    PlainFor(far);
    if (uint64_t(source) + n > length_ || !Extend(uint64_t(destination) + n))
        return 0;
    position_ = 0;
    std::memmove(buffer_ + destination, buffer_ + source, n);
    return 1;
}
