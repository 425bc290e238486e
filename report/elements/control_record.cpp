// The control record of a report description, after the positioned head:
// fields 1 to 30 with the type part of field 8.
#include <cstring>
#include <new>

#include "frame/text/code_page_conversion.h"
#include "platform/text/code_pages.h"
#include "report/elements/control_object.h"
#include "report/elements/item_description.h"
#include "report/elements/record_reader.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"
#include "report/run/current_date_time.h"

namespace report {
namespace {

// Descriptions below version 57 store no option word, so reading one from them would shift each
// later field by four bytes.
constexpr uint32_t kOptionWordVersion = 57;
constexpr uint32_t kWordQVersion = 61;
constexpr uint32_t kFaceBytes = 32;
constexpr uint32_t kWideFaceBytes = 64;

// Takes 28 bytes: five 32-bit words, then eight single bytes in the order the LOGFONTW members are
// filled below. Nothing is checked here, so the caller must test the reader's Ok afterwards.
void ReadFontHead(RecordReader& reader, LOGFONTW& font) {
    uint32_t words[5] = {};
    for (uint32_t& word : words) reader.U32(word);
    uint8_t bytes[8] = {};
    reader.Bytes(bytes, sizeof bytes);
    // The words are stored unsigned and the cast brings the sign back: a height of -12 is stored
    // as 0xFFFFFFF4 and becomes -12 again.
    font.lfHeight = LONG(int32_t(words[0]));
    font.lfWidth = LONG(int32_t(words[1]));
    font.lfEscapement = LONG(int32_t(words[2]));
    font.lfOrientation = LONG(int32_t(words[3]));
    font.lfWeight = LONG(int32_t(words[4]));
    font.lfItalic = bytes[0];
    font.lfUnderline = bytes[1];
    font.lfStrikeOut = bytes[2];
    font.lfCharSet = bytes[3];
    font.lfOutPrecision = bytes[4];
    font.lfClipPrecision = bytes[5];
    font.lfQuality = bytes[6];
    font.lfPitchAndFamily = bytes[7];
}

void WriteFontHead(CXMemoryStream& stream, const LOGFONTW& font) {
    stream.WriteUInt32(uint32_t(font.lfHeight));
    stream.WriteUInt32(uint32_t(font.lfWidth));
    stream.WriteUInt32(uint32_t(font.lfEscapement));
    stream.WriteUInt32(uint32_t(font.lfOrientation));
    stream.WriteUInt32(uint32_t(font.lfWeight));
    const uint8_t bytes[8] = {font.lfItalic,      font.lfUnderline,      font.lfStrikeOut, font.lfCharSet,
                              font.lfOutPrecision, font.lfClipPrecision, font.lfQuality,   font.lfPitchAndFamily};
    stream.Write(bytes, sizeof bytes);
}

// The stored font: the head, then the face as 32 bytes of code page 1252.
void ReadStoredFont(RecordReader& reader, LOGFONTW& font) {
    ReadFontHead(reader, font);
    // The extra byte stays zero, so a face that uses all 32 stored bytes still ends in a
    // terminator.
    char face[kFaceBytes + 1] = {};
    reader.Bytes(face, kFaceBytes);
    CXString wide(face);
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    // At most 31 units are copied, which leaves the last one as the zero set by the memset.
    for (int32_t i = 0; i < wide.GetLength() && i + 1 < int32_t(LF_FACESIZE); ++i) font.lfFaceName[i] = wide.GetText()[i];
}

void WriteStoredFont(CXMemoryStream& stream, const LOGFONTW& font) {
    WriteFontHead(stream, font);
    // A face name may fill all LF_FACESIZE units without a terminator. The longer zeroed copy is
    // always terminated, as the length of -1 passed to WideCharToMultiByte requires.
    char16_t face[LF_FACESIZE + 1] = {};
    for (size_t i = 0; i < LF_FACESIZE && font.lfFaceName[i]; ++i) face[i] = font.lfFaceName[i];
    char field[kFaceBytes + 2] = {};
    WideCharToMultiByte(frame::kCodePage1252, 0, face, -1, field, int(kFaceBytes), nullptr, nullptr);
    // Whatever the conversion left in the field, its last byte becomes zero, so the stored face
    // holds at most 31 characters.
    field[kFaceBytes - 1] = 0;
    stream.Write(field, kFaceBytes);
}

// The type-28 font: the head and the face as 32 UTF-16 units.
void ReadWideFont(RecordReader& reader, LOGFONTW& font) {
    ReadFontHead(reader, font);
    uint8_t face[kWideFaceBytes] = {};
    reader.Bytes(face, kWideFaceBytes);
    // Each unit is put together low byte first: the bytes 0xAC 0x20 give 0x20AC.
    for (uint32_t i = 0; i < LF_FACESIZE; ++i) font.lfFaceName[i] = char16_t(face[2 * i] | face[2 * i + 1] << 8);
    font.lfFaceName[LF_FACESIZE - 1] = 0;
}

void WriteWideFont(CXMemoryStream& stream, const LOGFONTW& font) {
    WriteFontHead(stream, font);
    // All units go out, also those after the terminator, because ReadWideFont expects a fixed 64
    // bytes.
    for (uint32_t i = 0; i < LF_FACESIZE; ++i) stream.WriteUInt16(uint16_t(font.lfFaceName[i]));
}

}  // namespace

// Reads the fields in the order WriteRecord writes them and returns 0 on failure, with the members
// read so far keeping their new values. The text store and the embedded description read from the
// stream directly between reader calls, so the reader's position and the stream's must stay in
// step. The owner must be set before the call, because its version decides which fields are
// present.
uint32_t ControlObject::ReadRecord(CXMemoryStream& stream) {
    RecordReader reader(stream);
    if (!ReadHead(reader)) return 0;
    reader.U32(controlBackground);
    initialControlBackground = controlBackground;
    reader.U32(controlTransparent);
    initialControlTransparent = controlTransparent;
    uint32_t storeLength = 0;
    reader.Count(storeLength, 1);
    // The length has to be known good before WriteFrom uses it to take bytes from the stream.
    if (!reader.Ok()) return 0;
    textStore.Clear();
    textStore.WriteFrom(stream, storeLength);
    textStore.Seek(0, 0);
    reader.U32(calculationOption);
    reader.Text(groupNames);
    if (owner->descriptionVersion >= kOptionWordVersion) {
        uint32_t options = 0;
        reader.U32(options);
        // Bits 0 to 2 become separate flags of 0 or 1, so an option word of 5 gives 1, 0, 1.
        // Higher bits are dropped.
        for (uint32_t bit = 0; bit < 3; ++bit) optionFlags[bit] = (options >> bit) & 1;
    }
    // The type part lies in the middle of the record and has no type mark of its own. A wrong
    // typeCode would therefore misplace all the fields that follow.
    if (!reader.Ok() || !ReadTypePart(reader)) return 0;
    reader.U32(multiline);
    reader.U32(blankWhenZero);
    reader.U32(horizontalAlignment);
    reader.U32(verticalAlignment);
    ReadStoredFont(reader, font);
    reader.U32(textColour);
    initialTextColour = textColour;
    reader.Text(caption);
    reader.I32(altitude);
    if (!reader.Ok()) return 0;
    // A control of type 14 displays its caption, so the value can be set only once the caption has
    // been read successfully.
    if (typeCode == 14) SetStringValue(&displayedValue, caption.GetText());
    uint32_t maskForm = 0;
    reader.U32(maskForm);
    // Form 1 is followed by a text; any other form is followed by a 32-bit number.
    if (maskForm == 1) {
        CXString mask;
        reader.Text(mask);
        SetStringValue(&inputMask, mask.GetText());
    } else {
        uint32_t code = 0;
        reader.U32(code);
        SetIntegerValue(&inputMask, int32_t(code));
    }
    reader.I32(valueKind);
    reader.Text(displayMask);
    reader.U32(layoutWordP);
    // Below version 61 the word is absent and the member keeps the value it had.
    if (owner->descriptionVersion >= kWordQVersion) reader.U32(layoutWordQ);
    uint32_t hasDescription = 0;
    reader.U32(hasDescription);
    if (!reader.Ok()) return 0;
    if (hasDescription) {
        embeddedDescription = new (std::nothrow) CXItemDescription();
        // Failed allocation and a failed read both end the record. The owner is told of the
        // control only after the description has been read in full.
        if (!embeddedDescription || !embeddedDescription->ReadRecord(stream)) return 0;
        owner->AddEmbeddedControl(this);
    }
    reader.U32(size);
    reader.U32(currencyEnabled);
    reader.U16(memoryCurrency);
    reader.U16(displayCurrency);
    reader.U32(roundingOption);
    reader.Text(linkedControlName);
    return reader.Ok() ? 1 : 0;
}

// Reads the data that only some types store. Types without a case below take nothing from the
// stream and succeed if the reader is still good.
uint32_t ControlObject::ReadTypePart(RecordReader& reader) {
    switch (typeCode) {
    case 16:
        reader.U16(subKind);
        if (reader.Ok()) RunningCalculationCheck();
        break;
    case 20:
        if (!reader.U16(subKind)) break;
        // Sub-kinds 15 and 16 get their date or time at load, not from the record. Sub-kind 17
        // drops the text that ReadRecord has just loaded, which works only because the text store
        // comes before the type part.
        if (subKind == 15) CurrentDateValue(&displayedValue);
        if (subKind == 16) CurrentTimeValue(&displayedValue);
        if (subKind == 17) textStore.Clear();
        if (subKind == 18 || subKind == 19) {
            owner->pageDataFlag = 1;
            specialFlag = 1;
        }
        if (subKind == 17 || subKind == 19) RunningCalculationCheck();
        break;
    case 24:
        reader.U32(type24Words[0]);
        reader.U32(type24Words[1]);
        break;
    case 27:
        reader.Text(url);
        reader.Text(secondText);
        break;
    case 28: {
        // The start is taken before the length word is read, so the declared length counts its own
        // four bytes.
        uint32_t start = reader.Position(), declared = 0;
        reader.U32(declared);
        reader.U32(type28Word);
        reader.Text(type28Text);
        ReadWideFont(reader, type28Font);
        reader.U32(type28Word2);
        reader.U32(type28Background);
        reader.U32(type28TextColour);
        for (int32_t& word : type28Margins.words) reader.I32(word);
        reader.U32(type28Word3);
        reader.U32(type28Option);
        if (!reader.Ok()) return 0;
        uint32_t used = reader.Position() - start;
        // A declared length of 0 turns the check off. Otherwise unread bytes at the end are
        // skipped: with 200 declared and 180 used, 20 are passed over and the read succeeds.
        if (declared == 0 || used == declared) break;
        if (used > declared) {
            // The fields ran past the declared end. The stream is put back at that end, but the
            // record still counts as failed.
            reader.Stream().Seek(int64_t(start) + declared, 0);
            return 0;
        }
        return reader.Skip(declared - used) ? 1 : 0;
    }
    default:
        break;
    }
    if (typeCode == 18) SetStringValue(&displayedValue, image.GetText());
    return reader.Ok() ? 1 : 0;
}

// Writes the option word and layoutWordQ without looking at the owner's version, so ReadRecord can
// take the result back only under a description version of 61 or more.
uint32_t ControlObject::WriteRecord(CXMemoryStream& stream) {
    PositionedElement::WriteRecord(stream);
    stream.WriteUInt32(controlBackground);
    stream.WriteUInt32(controlTransparent);
    // Decoding comes first so that the length and the bytes written belong to the same form of the
    // text.
    if (textStore.IsEncoded()) textStore.Decode();
    stream.WriteUInt32(textStore.GetLength());
    stream.Write(textStore.GetBuffer(), textStore.GetLength());
    stream.WriteUInt32(calculationOption);
    stream.WriteStringObj(groupNames);
    // Reverses the split in ReadRecord: flags 1, 0, 1 give 5. Each flag must be 0 or 1, or it
    // would spill into its neighbour's bit.
    stream.WriteUInt32(optionFlags[0] | optionFlags[1] << 1 | optionFlags[2] << 2);
    WriteTypePart(stream);
    stream.WriteUInt32(multiline);
    stream.WriteUInt32(blankWhenZero);
    stream.WriteUInt32(horizontalAlignment);
    stream.WriteUInt32(verticalAlignment);
    WriteStoredFont(stream, font);
    stream.WriteUInt32(textColour);
    RefreshCaption();
    stream.WriteStringObj(caption);
    stream.WriteUInt32(uint32_t(altitude));
    uint8_t maskType = inputMask.Type();
    // Value types 17 to 23 are stored as text under form 1, and the rest as a number under form 0.
    if (maskType >= 17 && maskType <= 23) {
        CXString mask;
        ReadTextValue(&inputMask, mask);
        stream.WriteUInt32(1);
        stream.WriteStringObj(mask);
    } else {
        stream.WriteUInt32(0);
        stream.WriteUInt32(uint32_t(ReadIntegerValue(&inputMask)));
    }
    // Kinds outside -1 to 5 are stored as -1, and the member itself changes too: 9 becomes -1 in
    // the object as well as in the record.
    if (valueKind < -1 || valueKind > 5) valueKind = -1;
    stream.WriteUInt32(uint32_t(valueKind));
    stream.WriteStringObj(displayMask);
    stream.WriteUInt32(layoutWordP);
    stream.WriteUInt32(layoutWordQ);
    stream.WriteUInt32(embeddedDescription ? 1 : 0);
    if (embeddedDescription) embeddedDescription->WriteRecord(stream);
    stream.WriteUInt32(size);
    stream.WriteUInt32(currencyEnabled);
    stream.WriteUInt16(memoryCurrency);
    stream.WriteUInt16(displayCurrency);
    stream.WriteUInt32(roundingOption);
    stream.WriteStringObj(linkedControlName);
    return 1;
}

// Must match ReadTypePart case by case. Types not listed write nothing, and the reader expects
// nothing for them.
void ControlObject::WriteTypePart(CXMemoryStream& stream) {
    switch (typeCode) {
    case 16:
    case 20:
        stream.WriteUInt16(subKind);
        return;
    case 24:
        stream.WriteUInt32(type24Words[0]);
        stream.WriteUInt32(type24Words[1]);
        return;
    case 27:
        stream.WriteStringObj(url);
        stream.WriteStringObj(secondText);
        return;
    case 28: {
        // The length depends on type28Text, so it can be settled only after the last field. Any
        // field added to this type belongs before EndLengthBlock.
        uint32_t placeholder = stream.BeginLengthBlock();
        stream.WriteUInt32(type28Word);
        stream.WriteStringObj(type28Text);
        WriteWideFont(stream, type28Font);
        stream.WriteUInt32(type28Word2);
        stream.WriteUInt32(type28Background);
        stream.WriteUInt32(type28TextColour);
        for (int32_t word : type28Margins.words) stream.WriteUInt32(uint32_t(word));
        stream.WriteUInt32(type28Word3);
        stream.WriteUInt32(type28Option);
        stream.EndLengthBlock(placeholder);
        return;
    }
    default:
        return;
    }
}

}  // namespace report
