/*
 * Handles what the block methods have in common: headers, the stored method and the locked entry
 * into a codec. CompressLocked and DecompressLocked go through RunLocked, which parks the
 * arguments in member fields, where the virtual CompressCall or DecompressCall and the store
 * routines find them. WriteHeader, StoreBlock and UnstoreBlock therefore rely on those fields
 * being set first.
 */
#include "frame/codec/block_codec.h"

#include <cstring>

#include "frame/support/little_endian.h"

using namespace codec;
using frame::ReadLe32;
using frame::WriteLe32;

namespace {

// A length field of the header: `storedAt` for method 0, `codedAt` for
// methods 2 and 4; `addStored` and `addCoded` are added to it.
uint32_t HeaderField(const uint8_t* header, uint32_t available, uint32_t storedAt, uint32_t codedAt,
                     uint32_t addStored, uint32_t addCoded) {
    if (available < 1)
        return 0;
    switch (header[0]) {
    case kMethodStored:
        return available < kStoredHeaderSize ? 0 : ReadLe32(header + storedAt) + addStored;
    case kMethodNull:
    case kMethodLzw:
        return available < kLzwHeaderSize ? 0 : ReadLe32(header + codedAt) + addCoded;
    default:
        return 0;
    }
}

} // namespace

uint32_t CXCodec::BlockSize(const uint8_t* header, uint32_t available) const {
    // The stored lengths exclude the header, so it is added: an L of 100 gives 105, a P of 100
    // gives 111.
    return HeaderField(header, available, 1, 1, kStoredHeaderSize, kLzwHeaderSize);
}

uint32_t CXCodec::UnpackedSize(const uint8_t* header, uint32_t available) const {
    return HeaderField(header, available, 1, 5, 0, 0);
}

// The length matters to the coded methods only; a stored header takes sourceLength_ instead.
void CXCodec::WriteHeader(uint8_t method, uint32_t length) {
    destination_[0] = method;
    if (method == kMethodStored) {
        WriteLe32(destination_ + 1, sourceLength_);
        return;
    }
    if (method != kMethodNull && method != kMethodLzw)
        return;
    WriteLe32(destination_ + 1, length);
    WriteLe32(destination_ + 5, sourceLength_);
    destination_[9] = 0;
    destination_[10] = 0;
}

uint32_t CXCodec::RunLocked(uint32_t (CXCodec::*call)(), const uint8_t* source, uint32_t sourceLength,
                           uint8_t* destination, uint32_t destinationCapacity, CodecStatus* status) {
    // The mutex is not recursive, so a CompressCall or DecompressCall must not enter the Locked
    // methods of the same codec. The status is copied out while the lock is held, before another
    // call can reset it.
    std::lock_guard<std::mutex> guard(lock_);
    source_ = source;
    sourceLength_ = sourceLength;
    destination_ = destination;
    destinationCapacity_ = destinationCapacity;
    status_ = CodecStatus::Ok;
    uint32_t result = (this->*call)();
    source_ = nullptr;
    if (status)
        *status = status_;
    return result;
}

uint32_t CXCodec::CompressLocked(const uint8_t* source, uint32_t sourceLength, uint8_t* destination,
                                 uint32_t destinationCapacity) {
    return RunLocked(&CXCodec::CompressCall, source, sourceLength, destination, destinationCapacity, nullptr);
}

uint32_t CXCodec::DecompressLocked(const uint8_t* source, uint32_t sourceLength, uint8_t* destination,
                                   uint32_t destinationCapacity, CodecStatus* status) {
    return RunLocked(&CXCodec::DecompressCall, source, sourceLength, destination, destinationCapacity, status);
}

uint32_t CXCodec::StoreBlock() {
    if (destinationCapacity_ < sourceLength_ + kStoredHeaderSize)
        return 0;
    WriteHeader(kMethodStored, sourceLength_);
    if (sourceLength_ != 0)
        std::memcpy(destination_ + kStoredHeaderSize, source_, sourceLength_);
    return sourceLength_ + kStoredHeaderSize;
}

uint32_t CXCodec::UnstoreBlock() {
    if (sourceLength_ < kStoredHeaderSize) {
        status_ = CodecStatus::Truncated;
        return 0;
    }
    uint32_t length = ReadLe32(source_ + 1);
    // The check above lets the header be subtracted without wrapping, where L + 5 could wrap. In a
    // source of 12 bytes an L of 8 exceeds 7 and is refused; bytes beyond L are ignored.
    if (length > sourceLength_ - kStoredHeaderSize) {
        status_ = CodecStatus::Truncated;
        return 0;
    }
    if (length > destinationCapacity_) {
        status_ = CodecStatus::TooLarge;
        return 0;
    }
    if (length != 0)
        std::memcpy(destination_, source_ + kStoredHeaderSize, length);
    return length;
}
