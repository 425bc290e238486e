// The block codec: one run of bytes as one self-describing block.
//
// Block layout (little-endian, unsigned 32-bit lengths):
//   method 0 (stored): [0] 0, [1..4] L, [5..] the L bytes           total L + 5
//   method 4 (LZW):    [0] 4, [1..4] P, [5..8] U, [9..10] 0, [11..] P bytes of codes
//   method 2:          laid out as method 4, produced by nothing, decodes to nothing
// P is the code stream's length, U the unpacked length.
#pragma once
#include <cstdint>
#include <mutex>

namespace codec {

constexpr uint8_t kMethodStored = 0;
constexpr uint8_t kMethodNull = 2;
constexpr uint8_t kMethodLzw = 4;
constexpr uint32_t kStoredHeaderSize = 5;
constexpr uint32_t kLzwHeaderSize = 11;

// What the last decoding found wrong with its block.
enum class CodecStatus {
    Ok,
    Truncated,      // the block or its code stream ends before its lengths say
    Damaged,        // a code that cannot occur, or a stream whose end disagrees with U
    TooLarge,       // the unpacked size exceeds the destination or what the data can give
    UnknownMethod,
};


} // namespace codec

class CXCodec {
public:
    CXCodec() = default;
    CXCodec(const CXCodec&) = delete;
    CXCodec& operator=(const CXCodec&) = delete;
    virtual ~CXCodec() = default;

    // Sizes read from a block header of which `available` bytes exist;
    // 0 when the header itself is cut short or the method is unknown.
    virtual uint32_t BlockSize(const uint8_t* header, uint32_t available) const;
    virtual uint32_t UnpackedSize(const uint8_t* header, uint32_t available) const;
    virtual uint32_t MaxOutputSize(uint32_t n) const { return n + 7; }
    virtual uint32_t CompressCall() = 0;
    virtual uint32_t DecompressCall() = 0;
    virtual void WriteHeader(uint8_t method, uint32_t length);

    // Enter the codec's lock for the whole call; the four call fields are
    // set for its duration.
    uint32_t CompressLocked(const uint8_t* source, uint32_t sourceLength, uint8_t* destination,
                            uint32_t destinationCapacity);
    uint32_t DecompressLocked(const uint8_t* source, uint32_t sourceLength, uint8_t* destination,
                              uint32_t destinationCapacity, codec::CodecStatus* status = nullptr);

    uint32_t StoreBlock();
    uint32_t UnstoreBlock();

protected:
    const uint8_t* source_ = nullptr;
    uint32_t sourceLength_ = 0;
    uint8_t* destination_ = nullptr;
    uint32_t destinationCapacity_ = 0;
    codec::CodecStatus status_ = codec::CodecStatus::Ok;

private:
    uint32_t RunLocked(uint32_t (CXCodec::*call)(), const uint8_t* source, uint32_t sourceLength, uint8_t* destination,
                       uint32_t destinationCapacity, codec::CodecStatus* status);

    std::mutex lock_;
};
