// The per-user handle on the component's one shared codec.
#pragma once
#include "frame/codec/lzw_codec.h"

// The component's codec: built at load, destroyed once at unload.
CXLzwCodec& SharedCodec();

class CXCodecHolder {
public:
    explicit CXCodecHolder(uint8_t method);
    virtual ~CXCodecHolder() = default;

    void SetMethod(uint8_t method);
    uint8_t Method() const { return method_; }

    // Codes the source into the destination as one block; the block's size.
    uint32_t Compress();
    // Decodes the block at the source by its own method byte; the count
    // decoded (0 for a damaged block, whose reason LastStatus gives).
    uint32_t Decompress();
    codec::CodecStatus LastStatus() const { return status_; }

    CXCodec* codec = nullptr;
    const uint8_t* source = nullptr;
    uint32_t sourceLength = 0;
    uint8_t* destination = nullptr;
    uint32_t destinationCapacity = 0;

private:
    uint8_t method_ = 255;
    codec::CodecStatus status_ = codec::CodecStatus::Ok;
};
