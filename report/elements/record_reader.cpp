/*
 * Reads typed fields from a stream with one failure state shared by all of them. Each read goes
 * through Need, directly or by way of U32 or U64, and Need refuses once a read has failed. Callers
 * can therefore read a run of fields and test the result of the last one.
 */
#include "report/elements/record_reader.h"

#include <cstring>

#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"

namespace report {

RecordReader::RecordReader(CXMemoryStream& stream) : stream_(stream) {
    if (stream_.IsEncoded()) stream_.Decode();
}

uint32_t RecordReader::Position() const { return stream_.GetPosition(); }

uint32_t RecordReader::Left() const {
    uint32_t length = stream_.GetLength(), position = stream_.GetPosition();
    // A position at or past the end counts as nothing left, instead of wrapping to a huge number.
    return position < length ? length - position : 0;
}

bool RecordReader::Need(uint32_t n) {
    if (ok_ && Left() < n) ok_ = false;
    return ok_;
}

bool RecordReader::U16(uint16_t& out) {
    if (!Need(2)) return false;
    out = stream_.ReadUInt16();
    return true;
}

bool RecordReader::U32(uint32_t& out) {
    if (!Need(4)) return false;
    out = stream_.ReadUInt32();
    return true;
}

bool RecordReader::I32(int32_t& out) {
    uint32_t word = 0;
    if (!U32(word)) return false;
    out = int32_t(word);
    return true;
}

bool RecordReader::U64(uint64_t& out) {
    if (!Need(8)) return false;
    out = stream_.ReadUInt64();
    return true;
}

bool RecordReader::F64(double& out) {
    uint64_t bits = 0;
    if (!U64(bits)) return false;
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

bool RecordReader::Text(CXString& out) {
    // A text takes at least one byte; the stream's own reader judges the rest.
    if (!Need(1)) return false;
    if (!stream_.ReadString(out)) ok_ = false;
    return ok_;
}

bool RecordReader::Bytes(void* out, uint32_t n) {
    if (!Need(n)) return false;
    return ok_ = stream_.ReadExact(out, n) != 0;
}

bool RecordReader::Skip(uint32_t n) {
    if (!Need(n)) return false;
    return ok_ = stream_.Seek(n, 1) != 0;
}

bool RecordReader::Count(uint32_t& out, uint32_t itemSize) {
    if (!U32(out)) return false;
    // Dividing avoids the overflow a product could have. With 100 bytes left and items of 28, a
    // count of 3 passes and 4 fails. The count is already stored on failure, so callers must test
    // the result.
    if (itemSize && out > Left() / itemSize) ok_ = false;
    return ok_;
}

void WriteF64(CXMemoryStream& stream, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    stream.WriteUInt64(bits);
}

}  // namespace report
