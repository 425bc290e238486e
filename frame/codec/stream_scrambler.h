// The byte scrambler of keyed memory streams: an in-place, exactly
// reversible transform under a 16-byte key, and a key derived from a text.
// Obfuscation only: its constants (scrambler_constants.h) are built into
// every component.
#pragma once
#include <cstdint>

#include "frame/object/ref_counted.h"

class CXKeyHolder : public CXRefCounted {
public:
    virtual int32_t LoadKey(const uint8_t key[16]);
    virtual int32_t LoadKeyBytes(const uint8_t* bytes, uint32_t n);
    // An empty text leaves the destination as it is.
    virtual void DeriveKeyFromText(uint8_t destination[16], const char16_t* text);
    virtual int32_t UseKeyText(const char16_t* text);
    // A null key means the holder's own.
    virtual void Scramble(uint8_t* buffer, uint32_t n, const uint8_t* key) = 0;
    virtual void Unscramble(uint8_t* buffer, uint32_t n, const uint8_t* key) = 0;
    virtual void DeriveKey(uint8_t destination[16], const uint8_t* text, uint32_t length) = 0;

    const uint8_t* Key() const { return key_; }

protected:
    uint8_t key_[16] = {};
};

class CXStreamScrambler : public CXKeyHolder {
public:
    void Scramble(uint8_t* buffer, uint32_t n, const uint8_t* key) override;
    void Unscramble(uint8_t* buffer, uint32_t n, const uint8_t* key) override;
    void DeriveKey(uint8_t destination[16], const uint8_t* text, uint32_t length) override;
};
