// CXMemoryStream: the growable byte stream through which the components
// serialise their structures. Values are little-endian and assembled byte
// by byte; texts are NUL-terminated, code page 1252 or UTF-16.
//
// The content may be held encoded: the bytes after the plain prefix are one
// block of the block codec (compression on), then scrambled with the
// stream's key (keyed mode on). The form changes lazily: an access that
// reaches past the plain prefix decodes an encoded stream first.
//
// Length fields come in two kinds: BeginLength/EndLength store the bytes
// written after the 4-byte placeholder; BeginLengthBlock/EndLengthBlock
// count the placeholder too, and OpenLengthBlock/CloseLengthBlock read them.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/codec/block_codec.h"
#include "frame/object/ref_counted.h"

class CXCodecHolder;
class CXFile;
class CXStreamScrambler;
class CXString;

class CXMemoryStream : public CXRefCounted {
public:
    CXMemoryStream();
    explicit CXMemoryStream(uint32_t initialSize);
    CXMemoryStream(uint32_t compression, uint32_t initialSize, uint32_t growthStep);
    CXMemoryStream(uint32_t keyed, uint32_t compression, uint32_t initialSize, uint32_t growthStep,
                   const char16_t* keyText);
    CXMemoryStream(uint32_t keyed, uint32_t compression, uint32_t initialSize, uint32_t growthStep,
                   const uint8_t key[16]);
    explicit CXMemoryStream(CXMemoryStream& other);
    ~CXMemoryStream() override;

    // Modes and form.
    void SetCompression(uint32_t mode);
    void SetKeyMode(uint32_t mode);
    void SetCompressionState(uint32_t mode, uint32_t compressed);
    void SetKeyModeState(uint32_t mode, uint32_t scrambled);
    void SetKey(const uint8_t key[16]);
    void SetKeyText(const char16_t* text);
    void ReplaceKey(const uint8_t key[16]);
    void ReplaceKeyText(const char16_t* text);
    void Encode();
    // Answers 0 when the stored block was damaged (the content is then empty).
    int32_t Decode();
    void SetEncodedLength(uint32_t n);
    void FreezeEncoded();
    void SetPlainPrefix(uint32_t n);

    uint32_t KeyMode() const { return keyed_; }
    uint32_t CompressionMode() const { return compression_; }
    uint32_t IsEncoded() const { return encoded_; }
    uint32_t PlainPrefix() const { return plainPrefix_; }
    const uint8_t* Key() const { return key_; }
    codec::CodecStatus LastDecodeStatus() const { return decodeStatus_; }
    void SetWideTexts(uint32_t wide) { wideTexts_ = wide ? 1 : 0; }
    uint32_t WideTexts() const { return wideTexts_; }

    // Size and position.
    int32_t SetSize(uint32_t n);
    int32_t Seek(int64_t offset, uint32_t origin);
    int32_t SeekClamped(int64_t offset, uint32_t origin);
    void Clear();
    uint32_t GetLength() const { return length_; }
    uint32_t GetCapacity() const { return capacity_; }
    uint32_t GetPosition() const { return position_; }
    uint32_t GrowthStep() const { return growthStep_; }
    // The bytes as they stand (encoded or plain).
    const uint8_t* GetBuffer() const { return buffer_; }
    uint8_t* GetBuffer() { return buffer_; }
    int32_t PrepareRead(uint32_t n);

    // Raw bytes.
    int32_t Write(const void* bytes, uint32_t n);
    int32_t WriteEncoded(const void* bytes, uint32_t n);
    uint32_t Read(void* buffer, uint32_t n);
    int32_t ReadExact(void* buffer, uint32_t n);
    int32_t WriteFrom(CXMemoryStream& other, uint32_t n);
    void CopyContentTo(CXMemoryStream& other);
    void CopyContentFrom(CXMemoryStream& other);
    void Assign(CXMemoryStream& other);
    int32_t MoveBytes(uint32_t destination, uint32_t source, uint32_t n);

    // Typed values. A read past the data yields 0 and leaves the position.
    int32_t WriteByte(uint8_t value);
    int32_t WriteUInt16(uint16_t value);
    int32_t WriteUInt32(uint32_t value);
    int32_t WriteUInt64(uint64_t value);
    int32_t WriteChar(char16_t value);
    uint8_t ReadByte();
    uint16_t ReadUInt16();
    uint32_t ReadUInt32();
    uint64_t ReadUInt64();
    char16_t ReadChar();

    // Texts in the stream's text form (wide or code page 1252).
    int32_t WriteString(const char16_t* text);
    int32_t WriteStringObj(const CXString& text);
    int32_t ReadString(CXString& text);
    int32_t ReadStringInCharset(CXString& text);
    char16_t* ReadStringAlloc();
    const char16_t* ReadStringTemp();
    int32_t ReadStringInto(char16_t* buffer, uint32_t capacity, int32_t knownLength);
    void ReserveTextBuffer(uint32_t n);
    void FreeTextBuffer();

    // UTF-16 texts whatever the text form: a null text writes one 0 unit.
    int32_t WriteWideString(const char16_t* text);
    // The text at the position, advancing past its terminator; null when it
    // runs past the data. The pointer is into the buffer when the text stands
    // at an even offset, else into the text scratch; it stays valid until the
    // next write or text read.
    const char16_t* ReadWideString();

    // Length fields that do not count their placeholder.
    uint32_t BeginLength();
    void EndLength(uint32_t offset);
    void PatchUInt32(uint32_t offset, uint32_t value);
    // Length blocks that count their 4-byte placeholder.
    uint32_t BeginLengthBlock();
    void EndLengthBlock(uint32_t placeholder);
    uint32_t OpenLengthBlock(uint32_t* length);
    void CloseLengthBlock(uint32_t end);

    // Embedded streams: a 32-bit length and the inner stream's plain bytes.
    int32_t WriteStream(CXMemoryStream& inner);
    int32_t ReadStream(CXMemoryStream& inner);

    // Files: the stream's stored (encoded) form.
    int32_t SaveTo(CXFile& file, uint32_t* written);
    int32_t SaveToAt(CXFile& file, uint64_t offset, uint32_t* written);
    int32_t LoadFrom(CXFile& file, uint32_t n, uint32_t* read);
    int32_t LoadFromAt(CXFile& file, uint32_t n, uint64_t offset, uint32_t* read);
    int32_t ReadFromFile(CXFile& file, uint32_t n, uint32_t* read);
    int32_t ReadFromFileAt(CXFile& file, uint32_t n, uint64_t offset, uint32_t* read);

private:
    int32_t LoadBytes(CXFile& file, uint32_t n, const uint64_t* offset, uint32_t* read);
    int32_t AppendBytes(CXFile& file, uint32_t n, const uint64_t* offset, uint32_t* read);
    void Init(uint32_t keyed, uint32_t compression, uint32_t initialSize, uint32_t growthStep,
              const char16_t* keyText, const uint8_t* key);
    void SetUpKey(const char16_t* keyText, const uint8_t* key);
    bool AllocBuffer(uint32_t n);
    bool ReallocBuffer(uint32_t n);
    void FreeBuffer();
    // Brings the stream into plain form when an access of n bytes at the
    // position leaves the plain prefix.
    void PlainFor(uint64_t end);
    void EncodedFor(uint64_t end);
    bool Extend(uint64_t end);
    int32_t PutBytes(const void* bytes, uint32_t n);
    bool TakeBytes(void* out, uint32_t n);
    bool TextEnd(uint32_t unit, uint32_t& units);

    uint32_t keyed_ = 0;
    uint32_t compression_ = 0;
    uint32_t scrambled_ = 0;
    uint32_t compressed_ = 0;
    uint32_t encoded_ = 0;
    uint32_t capacity_ = 0;
    uint32_t length_ = 0;
    uint32_t plainPrefix_ = 0;
    uint32_t growthStep_ = 100;
    uint8_t* buffer_ = nullptr;
    uint32_t position_ = 0;
    std::vector<uint8_t> work_;
    std::unique_ptr<CXCodecHolder> codec_;
    std::unique_ptr<CXStreamScrambler> scrambler_;
    uint8_t key_[16] = {};
    char16_t* textScratch_ = nullptr;
    uint32_t textScratchCapacity_ = 0;
    uint32_t wideTexts_ = 0;
    codec::CodecStatus decodeStatus_ = codec::CodecStatus::Ok;
};
