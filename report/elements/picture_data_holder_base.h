// PictureDataHolderBase: the picture of a picture control: its bytes as a
// VM byte buffer, five texts, three words, a pair, a mode flag and the
// callbacks that produce the bytes on demand. Counted from 0; the control
// adds the first reference.
#pragma once
#include <cstdint>

#include "abi/picture_data_holder.h"
#include "frame/memory/script_buffer.h"
#include "frame/object/ref_counted.h"

class CXValue;

namespace report {

class PictureDataHolderBase final : public cabi::PictureDataHolder, public CXRefCounted {
public:
    static constexpr uint32_t kBytesPresent = 0x1;
    static constexpr uint32_t kModeFlag = 0x8000;

    PictureDataHolderBase();
    ~PictureDataHolderBase() override;

    // A new holder of the bytes of a binary value (an empty buffer for any
    // other value), with one reference.
    static cabi::PictureDataHolder* FromBinaryValue(const CXValue* value);
    // The holder an object value carries, with one more reference; null
    // when the object is no picture holder.
    static cabi::PictureDataHolder* FromObjectValue(const CXValue* value);

    void DeleteThis(uint32_t flags) override;
    int32_t Release() override;
    void SetText1(const char16_t* text) override { Keep(text1, text); }
    void SetText2(const char16_t* text) override { Keep(text2, text); }
    void SetText3(const char16_t* text) override { Keep(text3, text); }
    void SetWord1(uint32_t value) override { word1 = value; }
    void SetWord2(uint32_t value) override { word2 = value; }
    void SetWord3(uint32_t value) override { word3 = value; }
    void SetPair(uint32_t first, uint32_t second) override {
        pair[0] = first;
        pair[1] = second;
    }
    void SetText4(const char16_t* text) override { Keep(text4, text); }
    void SetText5(const char16_t* text) override { Keep(text5, text); }
    void SetContent(uint8_t* buffer) override;
    void SetLoader(cabi::PictureLoader loader) override { loader_ = loader; }
    void SetSecondCallback(cabi::PictureCallback callback) override { second_ = callback; }

    // 1 sets the mode flag, 0 and 2 clear it, other values change nothing.
    void SetMode(uint32_t mode);
    // Asks the loader first when the bytes are not there.
    const frame::CXScriptBuffer& GetContent();
    uint32_t CallSecondCallback();

    char16_t* text1 = nullptr;
    char16_t* text2 = nullptr;
    char16_t* text3 = nullptr;
    uint32_t word1 = 0, word2 = 0, word3 = 0;
    uint32_t pair[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
    char16_t* text4 = nullptr;
    char16_t* text5 = nullptr;
    uint32_t flags = 0;

private:
    static void Keep(char16_t*& field, const char16_t* text);

    frame::CXScriptBuffer content_;
    cabi::PictureLoader loader_ = nullptr;
    cabi::PictureCallback second_ = nullptr;
};

}  // namespace report
