// ControlLayout: the layout of a control: the base with the control
// fields: the text the page shows and its value stream, the display words
// and texts, and two shared objects (the picture, and the source position
// of the record the texts come from), each held with a reference.
#pragma once
#include <cstdint>

#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"
#include "report/run/layout_object_base.h"

namespace report {

class SourcePosition;

// An empty text holds no buffer: a layout is made per control and record.
void AssignText(CXString& to, const char16_t* text);

class ControlLayout : public LayoutObjectBase {
public:
    ControlLayout() { controlMarker = 1; }
    ~ControlLayout() override;

    void CopyFrom(cabi::LayoutObject* other) override;
    void SetControlAttributes(const cabi::ControlLayoutAttributes* attributes) override;
    uint32_t GetStreamWord() override { return streamWord; }
    void SetStreamWord(uint32_t value) override { streamWord = value; }
    uint32_t GetMultiline() override { return multiline; }
    CXString* GetControlText() override { return &text; }
    CXMemoryStream* CreateStream() override { return &valueStream; }
    cabi::PictureDataHolder* GetSharedObject() override { return picture; }
    uint32_t GetModeWord() override { return modeWord; }
    uint32_t GetLateValue() override { return lateValue; }
    void SetControlText(const CXString* value) override;
    void SetMultiline(uint32_t value) override { multiline = value; }
    void SetModeWord(uint32_t value) override { modeWord = value; }
    void* GetSecondSharedObject() override { return position; }
    int32_t GetControlWordX() override { return wordX; }
    int32_t GetControlWordY() override { return wordY; }
    void SetControlWordY(int32_t value) override { wordY = value; }

    // The shared objects replaced, the new ones taking a reference.
    void SetPicture(cabi::PictureDataHolder* value);
    void SetPosition(SourcePosition* value);
    // Both shared objects let go.
    void DropSharedObjects();
    // The value stream as a new layout has it: a used one may keep another
    // text's key or compression settings.
    void RenewValueStream();
    // The control fields as SetControlAttributes takes them (the stream,
    // texts and objects are this layout's own).
    cabi::ControlLayoutAttributes Attributes();

    uint32_t streamWord = 0;
    static constexpr uint32_t kValueStreamGrowth = 259;
    CXMemoryStream valueStream{0, 0, kValueStreamGrowth};
    uint32_t size = 0;
    uint32_t plainTextWords[2] = {0, 0x12000000};
    uint32_t multiline = 0;
    uint32_t horizontalAlignment = 1;
    uint32_t verticalAlignment = 4;
    uint32_t textColour = 0;
    CXString text;
    cabi::PictureDataHolder* picture = nullptr;
    CXString url;
    CXString secondText;
    uint16_t extensionHalf1 = 0;
    uint16_t extensionHalf2 = 0;
    uint64_t extensionPair = 0;
    uint32_t extensionWord = 0;
    uint16_t captionIndex = 0xFFFF;
    uint32_t modeWord = 0;
    uint32_t columnMode = 0;
    uint32_t lateValue = 0;
    int32_t wordX = 1;
    int32_t wordY = -1;
    SourcePosition* position = nullptr;
};

}  // namespace report
