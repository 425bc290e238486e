/*
 * Gives each holder its own buffers and status over one shared codec, whose lock makes
 * simultaneous calls from several holders take turns.
 */
#include "frame/codec/codec_holder.h"

CXLzwCodec& SharedCodec() {
    static CXLzwCodec shared;
    return shared;
}

CXCodecHolder::CXCodecHolder(uint8_t method) {
    SetMethod(method);
}

// Once a codec is set, a request for method 0 changes nothing; another value that differs from the
// current one selects LZW, so 2 becomes 4.
void CXCodecHolder::SetMethod(uint8_t method) {
    if (codec && (method == method_ || method == codec::kMethodStored))
        return;
    codec = &SharedCodec();
    method_ = method == codec::kMethodStored ? codec::kMethodStored : codec::kMethodLzw;
}

uint32_t CXCodecHolder::Compress() {
    status_ = codec::CodecStatus::Ok;
    return codec->CompressLocked(source, sourceLength, destination, destinationCapacity);
}

uint32_t CXCodecHolder::Decompress() {
    if (sourceLength == 0) {
        status_ = codec::CodecStatus::Truncated;
        return 0;
    }
    uint8_t previous = method_;
    method_ = source[0];
    uint32_t count = codec->DecompressLocked(source, sourceLength, destination, destinationCapacity, &status_);
    method_ = previous;
    return count;
}
