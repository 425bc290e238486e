/*
 * Packs bytes into LZW blocks and unpacks them. CompressCall finds phrases through a hash table
 * and falls back to a stored block when coding does not pay; DecompressCall checks the header's
 * lengths, then lets DecodeCodes rebuild the dictionary as runs of its own output. The width of a
 * code is not in the stream, so both sides must widen and clear after the same code. They share
 * the bit buffer, width and position fields, which each call resets before use.
 */
#include "frame/codec/lzw_codec.h"

#include <cstring>

#include "frame/support/little_endian.h"

using namespace codec;
using frame::ReadLe32;

namespace {

constexpr uint32_t kClearCode = 0;
constexpr uint32_t kEndCode = 257;
constexpr uint32_t kFirstPhrase = 258;
constexpr uint32_t kMaxCodes = 65536;
constexpr uint32_t kHashSlots = 0x20000;
constexpr uint32_t kProbeLimit = 10;
constexpr uint32_t kMinCoded = 20;


// First slots are odd and the slots of NextSlot even, so a collision leaves the odd half of the
// table at once. Prefix 98 with byte 98 starts at 50373 and goes on to 102784.
uint32_t FirstSlot(uint32_t prefix, uint8_t byte) {
    return ((uint32_t(byte) * 256 + prefix) * 2 + 1) & 0x1ffff;
}

uint32_t NextSlot(uint32_t slot, uint32_t probe) {
    return ((slot + probe + 1019) & 0xffff) * 2;
}

// Copies an earlier run of the output to its end. Short runs move as two
// 8-byte words when the output has room for them: both are loaded before
// either is stored, and the source run ends before the destination starts.
inline void CopyRun(uint8_t* out, uint32_t from, uint32_t to, uint32_t length, uint32_t end) {
    // All 16 bytes are written even for a shorter run. The surplus lies at or after the new end of
    // the output but before the unpacked end, and later codes overwrite it.
    if (length <= 16 && uint64_t(to) + 16 <= end) {
        uint64_t first, second;
        std::memcpy(&first, out + from, 8);
        std::memcpy(&second, out + from + 8, 8);
        std::memcpy(out + to, &first, 8);
        std::memcpy(out + to + 8, &second, 8);
        return;
    }
    std::memcpy(out + to, out + from, length);
}

} // namespace

// A code takes at least 9 bits, so 9 bytes hold at most 8 codes, which give at most 1 + 2 + ... +
// 8 = 36 bytes.
uint64_t CXLzwCodec::MaxUnpackedFor(uint32_t codeBytes) {
    uint64_t codes = uint64_t(codeBytes) * 8 / 9;
    if (codes <= kMaxCodes)
        return codes * (codes + 1) / 2;
    return uint64_t(kMaxCodes) * (kMaxCodes + 1) / 2 + (codes - kMaxCodes) * kMaxCodes;
}

void CXLzwCodec::ResetDictionary() {
    width_ = 9;
    widthLimit_ = 512;
    nextCode_ = kFirstPhrase;
}

// codePairs_ needs no clearing, since it is read only through codes found in hash_. The byte
// counts go on, because they measure the whole call.
void CXLzwCodec::Restart() {
    ResetDictionary();
    bestSaving_ = 0;
    std::memset(hash_.data(), 0, hash_.size() * sizeof(hash_[0]));

}

// At most 7 bits wait here on entry, so a 16-bit code makes 23 and fits the buffer. Bytes that
// find no room are dropped but set overflow_, which makes EncodeCodes give up.
void CXLzwCodec::PutCode(uint32_t code) {
    bitBuffer_ |= code << bitCount_;
    bitCount_ += width_;
    while (bitCount_ > 7) {
        if (inOut_ < destinationCapacity_)
            destination_[inOut_++] = uint8_t(bitBuffer_);
        else
            overflow_ = true;
        bitBuffer_ >>= 8;
        bitCount_ -= 8;
        ++bytesOut_;
    }
}

uint32_t CXLzwCodec::FindPair(uint32_t prefix, uint8_t byte) const {
    const uint32_t pair = prefix << 8 | byte;
    uint32_t slot = FirstSlot(prefix, byte);
    // Looks at no more than 11 slots, the same ones in the same order as AddCoderEntry, so an
    // entry that was placed can be found again.
    for (uint32_t probe = 0;; ++probe) {
        uint32_t code = hash_[slot];
        if (code == 0)
            return 0;
        if (codePairs_[code] == pair)
            return code;
        if (probe == kProbeLimit)
            return 0;
        slot = NextSlot(slot, probe);
    }
}

// Adds (prefix, byte) in the coder. Answers false when the coder restarted.
bool CXLzwCodec::AddCoderEntry(uint32_t prefix, uint8_t byte) {
    if (nextCode_ == kMaxCodes) {
        double saving = (1.0 - double(bytesOut_) / double(bytesIn_)) * 100.0;
        if (saving > bestSaving_)
            bestSaving_ = saving;
        // Once the dictionary is full it is kept until the saving falls below its best. Above a
        // best of 80 percent a drop of 0.2 points is tolerated: from 90, 89.9 keeps the dictionary
        // and 89.7 clears it.
        double margin = (100.0 - bestSaving_) * 0.01 < 0.2 ? 0.2 : 0.0;
        if (bestSaving_ > saving + margin) {
            PutCode(kClearCode);
            Restart();
            return false;
        }
        return true;
    }
    uint32_t slot = FirstSlot(prefix, byte);
    for (uint32_t probe = 0; hash_[slot] != 0; ++probe) {
        if (probe == kProbeLimit) {
            // No entry was added, but the decoder still adds its own for the code just sent. If
            // nextCode_ stands at 512 here, the decoder also reaches 512 and reads 10 bits next,
            // so the clear code must be that wide.
            if (width_ < 16 && nextCode_ == widthLimit_)
                ++width_;
            PutCode(kClearCode);
            Restart();
            return false;
        }
        slot = NextSlot(slot, probe);
    }
    hash_[slot] = uint16_t(nextCode_);
    codePairs_[nextCode_] = prefix << 8 | byte;
    ++nextCode_;
    if (width_ < 16 && nextCode_ > widthLimit_) {
        widthLimit_ *= 2;
        ++width_;
    }
    return true;
}

uint32_t CXLzwCodec::EncodeCodes() {
    const uint32_t n = sourceLength_;
    // Coding goes on only up to position n + 2. The end code and the last partial byte add at most
    // 3, so an accepted block never exceeds the n + 5 of a stored one.
    const uint32_t giveUp = n + 3;
    uint32_t pos = 0;
    while (pos < n) {
        if (inOut_ >= giveUp || overflow_)
            return 0;
        uint32_t code = uint32_t(source_[pos++]) + 1;
        ++bytesIn_;
        while (pos < n) {
            uint32_t longer = FindPair(code, source_[pos]);
            if (longer == 0)
                break;
            code = longer;
            ++pos;
            ++bytesIn_;
        }
        PutCode(code);
        // After the last byte a fixed one stands in for the next. No later lookup uses that entry,
        // but adding it keeps the width right for the end code.
        AddCoderEntry(code, pos < n ? source_[pos] : uint8_t(15));
    }
    if (inOut_ >= giveUp || overflow_)
        return 0;
    PutCode(kEndCode);
    if (bitCount_ > 0) {
        if (inOut_ >= destinationCapacity_)
            return 0;
        destination_[inOut_++] = uint8_t(bitBuffer_);
        bitCount_ = 0;
        ++bytesOut_;
    }
    return overflow_ ? 0 : inOut_;
}

uint32_t CXLzwCodec::CompressCall() {
    if (destinationCapacity_ < MaxOutputSize(sourceLength_))
        return 0;
    if (sourceLength_ < kMinCoded)
        return StoreBlock();
    // The tables are allocated by the first call that codes and kept for later ones.
    if (hash_.empty()) {
        hash_.resize(kHashSlots);
        codePairs_.resize(kMaxCodes);
    }
    Restart();
    bytesIn_ = bytesOut_ = 0;
    bitBuffer_ = 0;
    bitCount_ = 0;
    overflow_ = false;
    inOut_ = kLzwHeaderSize;
    uint32_t end = EncodeCodes();
    if (end == 0)
        return StoreBlock();
    WriteHeader(kMethodLzw, end - kLzwHeaderSize);
    return end;
}

bool CXLzwCodec::GetCode(uint32_t& code) {
    // Refills to at least 24 bits while input lasts, enough for the widest code, and never beyond
    // 31.
    while (bitCount_ < 24 && inOut_ < sourceLength_) {
        bitBuffer_ |= uint32_t(source_[inOut_++]) << bitCount_;
        bitCount_ += 8;
    }
    if (bitCount_ < width_)
        return false;
    code = bitBuffer_ & ((1u << width_) - 1);
    bitBuffer_ >>= width_;
    bitCount_ -= width_;
    return true;
}

// The entry (previous code, first byte of the next string): the previous
// string where it stands in the output, one byte longer.
void CXLzwCodec::AddDecoderEntry(uint32_t start, uint32_t length) {
    if (nextCode_ >= kMaxCodes)
        return;
    if (dictionary_.size() <= nextCode_)
        dictionary_.resize(dictionary_.size() * 2);
    dictionary_[nextCode_] = Entry{start, length + 1};
    ++nextCode_;
    // The decoder is one entry behind the coder, hence >= here and > there. After the 255th code
    // of a dictionary the coder's nextCode_ is 513 and this one 512, and both turn to 10 bits.
    if (width_ < 16 && nextCode_ >= widthLimit_) {
        widthLimit_ *= 2;
        ++width_;
    }
}

// Decodes codes until the end code or U bytes; answers the count written.
uint32_t CXLzwCodec::DecodeCodes() {
    const uint32_t unpacked = ReadLe32(source_ + 5);
    uint8_t* const out = destination_;
    bool havePrevious = false; // false at the start and just after a clear
    uint32_t previousStart = 0, previousLength = 0;
    uint32_t code = 0;
    while (decoded_ < unpacked) {
        if (!GetCode(code)) {
            status_ = CodecStatus::Truncated;
            return decoded_;
        }
        if (code == kEndCode)
            break;
        if (code == kClearCode) {
            ResetDictionary();
            havePrevious = false;
            continue;
        }
        const uint32_t start = decoded_;
        if (!havePrevious) {
            if (code > 256) {
                status_ = CodecStatus::Damaged;
                return decoded_;
            }
            out[decoded_++] = uint8_t(code - 1);
            havePrevious = true;
            previousStart = start;
            previousLength = 1;
            continue;
        }
        uint32_t length = 0;
        if (code <= 256) {
            out[decoded_] = uint8_t(code - 1);
            length = 1;
        } else if (code < nextCode_) {
            length = dictionary_[code].length;
            if (length > unpacked - decoded_) {
                status_ = CodecStatus::Damaged;
                return decoded_;
            }
            CopyRun(out, dictionary_[code].start, decoded_, length, unpacked);
        } else if (code == nextCode_ && nextCode_ < kMaxCodes) {
            // The code being defined: the previous string and its own first byte.
            length = previousLength + 1;
            if (length > unpacked - decoded_) {
                status_ = CodecStatus::Damaged;
                return decoded_;
            }
            std::memmove(out + decoded_, out + previousStart, previousLength);
            // For "aaa" the coder sends 98, then 258 before the decoder has defined it: the
            // previous "a" plus its own first byte gives "aa".
            out[decoded_ + previousLength] = out[previousStart];
        } else {
            status_ = CodecStatus::Damaged;
            return decoded_;
        }
        // Added only after the code was resolved, as the tests above compare it with the old
        // nextCode_. The entry's extra byte is the first one just written, directly behind the
        // previous string.
        AddDecoderEntry(previousStart, previousLength);
        decoded_ += length;
        previousStart = start;
        previousLength = length;
    }
    // The length checks keep the loop from overshooting, so only an early end code leads to a
    // difference here.
    if (decoded_ != unpacked)
        status_ = CodecStatus::Damaged;
    return decoded_;
}

uint32_t CXLzwCodec::DecompressCall() {
    if (sourceLength_ < 1) {
        status_ = CodecStatus::Truncated;
        return 0;
    }
    uint8_t method = source_[0];
    if (method == kMethodStored)
        return UnstoreBlock();
    // Method 2 yields 0 bytes with the status still Ok.
    if (method != kMethodLzw) {
        if (method != kMethodNull)
            status_ = CodecStatus::UnknownMethod;
        return 0;
    }
    if (sourceLength_ < kLzwHeaderSize) {
        status_ = CodecStatus::Truncated;
        return 0;
    }
    uint32_t codeBytes = ReadLe32(source_ + 1);
    uint32_t unpacked = ReadLe32(source_ + 5);
    if (codeBytes > sourceLength_ - kLzwHeaderSize) {
        status_ = CodecStatus::Truncated;
        return 0;
    }
    if (unpacked > destinationCapacity_ || unpacked > MaxUnpackedFor(codeBytes)) {
        status_ = CodecStatus::TooLarge;
        return 0;
    }
    const uint32_t wholeLength = sourceLength_;
    sourceLength_ = kLzwHeaderSize + codeBytes; // the code stream ends with its block
    ResetDictionary();
    // AddDecoderEntry grows this by doubling, so it must not start empty.
    dictionary_.resize(512);
    bitBuffer_ = 0;
    bitCount_ = 0;
    inOut_ = kLzwHeaderSize;
    decoded_ = 0;
    uint32_t count = DecodeCodes();
    sourceLength_ = wholeLength;
    dictionary_.clear();
    dictionary_.shrink_to_fit();
    // A failed decoding reports 0 although the destination may already hold some bytes.
    return status_ == CodecStatus::Ok ? count : 0;
}
