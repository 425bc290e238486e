// RecordReader: reads the fields of a description record from a memory
// stream, checking the bytes left before each field. The first field that
// does not fit fails the reader and every read after it, so a record cut
// short or damaged yields a status instead of a read past the data.
// Counts are bounded by how many items of a least size the rest can hold.
#pragma once
#include <cstdint>

class CXMemoryStream;
class CXString;

namespace report {

class RecordReader {
public:
    // Brings an encoded stream to its plain form first.
    explicit RecordReader(CXMemoryStream& stream);

    bool U16(uint16_t& out);
    bool U32(uint32_t& out);
    bool I32(int32_t& out);
    bool U64(uint64_t& out);
    bool F64(double& out);
    bool Text(CXString& out);
    bool Bytes(void* out, uint32_t n);
    bool Skip(uint32_t n);
    // A count whose items take at least `itemSize` bytes each.
    bool Count(uint32_t& out, uint32_t itemSize);
    void Fail() { ok_ = false; }

    bool Ok() const { return ok_; }
    uint32_t Left() const;
    uint32_t Position() const;
    CXMemoryStream& Stream() { return stream_; }

private:
    bool Need(uint32_t n);

    CXMemoryStream& stream_;
    bool ok_ = true;
};

// The writing side, field by field, little-endian.
void WriteF64(CXMemoryStream& stream, double value);

}  // namespace report
