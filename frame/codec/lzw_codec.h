// The LZW coder of method-4 blocks.
//
// Codes are packed least significant bit first. Code 0 restarts the
// dictionary, codes 1..256 are the bytes 0..255, 257 ends the stream and
// phrases start at 258. Widths run from 9 to 16 bits.
#pragma once
#include "frame/codec/block_codec.h"

#include <vector>

class CXLzwCodec : public CXCodec {
public:
    uint32_t CompressCall() override;
    uint32_t DecompressCall() override;

    // The most bytes that a code stream of `codeBytes` bytes can decode to:
    // the i-th code of a dictionary run stands for at most i bytes.
    static uint64_t MaxUnpackedFor(uint32_t codeBytes);

private:
    // A decoded entry's string is a run of the output already written: the
    // previous code's string and one more byte, where that string stands.
    struct Entry {
        uint32_t start;
        uint32_t length;
    };

    void ResetDictionary();
    void AddDecoderEntry(uint32_t start, uint32_t length);
    bool AddCoderEntry(uint32_t prefix, uint8_t byte);
    uint32_t FindPair(uint32_t prefix, uint8_t byte) const;
    void PutCode(uint32_t code);
    bool GetCode(uint32_t& code);
    uint32_t DecodeCodes();
    uint32_t EncodeCodes();
    void Restart();

    uint32_t width_ = 9;
    uint32_t widthLimit_ = 512;
    std::vector<uint16_t> hash_;      // coder: slot -> code, 0 for an empty slot
    std::vector<uint32_t> codePairs_; // coder: code -> its (prefix, byte) pair
    uint32_t nextCode_ = 258;
    uint64_t bytesIn_ = 0;
    uint64_t bytesOut_ = 0;
    double bestSaving_ = 0;
    uint32_t bitBuffer_ = 0;
    uint16_t bitCount_ = 0;
    uint32_t inOut_ = 0;   // output position when coding, input position when decoding
    uint32_t decoded_ = 0; // decoded-output position
    bool overflow_ = false;
    std::vector<Entry> dictionary_; // decoding only
};
