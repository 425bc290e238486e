/*
 * Converts a report description between its stored record and the fields of a ReportObject.
 * Reading goes through the version, settings, blocks, a byte blob and a tail in that fixed order.
 * The fields carry no tags, so each step must leave the stream exactly where the next one starts,
 * and any change to a reader needs the same change in its writer. Source kind and record version
 * decide which fields are present. Writing emits one layout, under the current version, and
 * returns it encoded.
 */
#include "report/elements/report_description.h"

#include <new>

#include "frame/errors/xerror.h"
#include "frame/streams/memory_stream.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/record_reader.h"
#include "report/elements/report_object.h"

namespace report {
namespace {

constexpr uint32_t kOldVersionError = 210076;
constexpr uint16_t kTextFileFieldsVersion = 59;
constexpr uint32_t kConnectionSource = 7;
constexpr uint32_t kTextFileSource = 6;
constexpr uint32_t kItemSource = 5;
constexpr uint32_t kMemoryZoneSource = 3;
constexpr uint16_t kExtendedControl = 24;
constexpr uint32_t kOldLimit = 127, kWideLimit = 255;
// The least bytes a block record or a source item can take.
constexpr uint32_t kBlockRecordBytes = 28;
// One byte for each of the two texts and four each for the word and the data length make ten.
constexpr uint32_t kSourceItemBytes = 10;
// Two half words, an eight-byte pair and three words: 2 + 2 + 8 + 12 = 24.
constexpr uint32_t kExtensionBytes = 24;

bool HasSourceItems(uint32_t sourceKind) { return sourceKind == kItemSource || sourceKind == kMemoryZoneSource; }

// The source items are the report's sort list: the entry's text, its
// link path, whether it sorts ascending and its compiled code.
bool ReadSourceItems(RecordReader& reader, ReportObject& report) {
    // The two lists are filled in step, so an index means the same item in both. Clearing them
    // first keeps a second read from adding to the old items.
    report.sourceItems.clear();
    report.sortList.clear();
    uint32_t count = 0;
    if (!reader.Count(count, kSourceItemBytes)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        auto item = std::make_unique<SourceItem>();
        reader.Text(item->name);
        reader.U32(item->word);
        reader.Text(item->text);
        uint32_t length = 0;
        // The length is checked against the bytes left before the vector is made, so a damaged
        // length cannot ask for a huge allocation.
        if (!reader.Count(length, 1)) return false;
        std::vector<uint8_t> bytes(length);
        if (length) {
            if (!reader.Bytes(bytes.data(), length)) return false;
            item->data.Write(bytes.data(), length);
            // Rewound so that the next reader of the item's data starts at its first byte.
            item->data.Seek(0, 0);
        }
        if (!reader.Ok()) return false;
        // The sort list gets an empty text in place of null and a word reduced to 0 or 1. The
        // source item keeps the word as read, and that is what WriteSourceItems stores again.
        report.sortList.push_back({item->name.GetText() ? item->name.GetText() : u"",
                                   item->text.GetText() ? item->text.GetText() : u"", item->word ? 1u : 0u,
                                   std::move(bytes)});
        report.sourceItems.push_back(std::move(item));
    }
    // The two bound words follow the items, so a record holds them only for the source kinds that
    // have items.
    reader.U32(report.minimumBoundWord);
    return reader.U32(report.maximumBoundWord);
}

void WriteSourceItems(CXMemoryStream& stream, ReportObject& report) {
    stream.WriteUInt32(uint32_t(report.sourceItems.size()));
    for (const auto& item : report.sourceItems) {
        stream.WriteStringObj(item->name);
        stream.WriteUInt32(item->word);
        stream.WriteStringObj(item->text);
        // The length and bytes written next must be those of the plain form, because
        // ReadSourceItems takes them as they stand.
        if (item->data.IsEncoded()) item->data.Decode();
        stream.WriteUInt32(item->data.GetLength());
        stream.Write(item->data.GetBuffer(), item->data.GetLength());
    }
    stream.WriteUInt32(report.minimumBoundWord);
    stream.WriteUInt32(report.maximumBoundWord);
}

// Fields 2 to 28.
bool ReadSettings(RecordReader& reader, ReportObject& report, uint16_t version) {
    uint64_t id = 0;
    CXString name;
    reader.Text(name);
    reader.U64(id);
    reader.Text(report.secondText);
    reader.U32(report.reportKind);
    reader.U32(report.sourceKind);
    reader.U32(report.wordH3);
    reader.U32(report.fitToWidth);
    reader.U32(report.fixedWidthWord);
    reader.U32(report.selectionOnly);
    reader.Text(report.textD1);
    reader.Text(report.sortMessage);
    reader.Text(report.groupNames);
    // The source kind chooses the branch below, so it must really have been read; after a failure
    // the report's earlier value would choose.
    if (!reader.Ok()) return false;
    report.SetName(name.GetText());
    report.SetUniqueId(id);
    if (report.sourceKind == kConnectionSource) {
        for (CXString& text : report.connectionTexts) reader.Text(text);
    } else {
        reader.Text(report.sourceName);
        reader.Text(report.sourceText2);
        reader.U32(report.sourceWord);
        reader.Text(report.browsedItem);
        // From version 59 the two text file fields stand here. Older records have them at the
        // start of the tail, where ReadTail picks them up.
        if (report.sourceKind == kTextFileSource && version >= kTextFileFieldsVersion) {
            reader.Text(report.textFileName);
            reader.U32(report.textFileWord);
        }
        // The Ok test keeps a failed read from going on to clear the report's item lists.
        if (HasSourceItems(report.sourceKind) && reader.Ok() && !ReadSourceItems(reader, report)) return false;
    }
    reader.U32(report.wordH2);
    reader.U32(report.paperFormat);
    // This sequence is the order in the record and must match the list in WriteReportDescription.
    for (double* length : {&report.pageHeight, &report.pageWidth, &report.leftMargin, &report.rightMargin,
                           &report.topMargin, &report.bottomMargin, &report.horizontalSpacing,
                           &report.verticalSpacing, &report.furtherLengthX, &report.furtherLengthY})
        reader.F64(*length);
    reader.U32(report.labelCount);
    reader.U32(report.labelCopies);
    reader.U32(report.portrait);
    reader.U16(report.descriptionCode);
    reader.U32(report.pageEndStick);
    // The last read answers for all fields before it, since a failure is kept by the reader.
    return reader.U32(report.wordH1);
}

uint32_t ReadBlocks(RecordReader& reader, ReportObject& report) {
    report.ClearBlocks();
    uint32_t count = 0;
    if (!reader.Count(count, kBlockRecordBytes)) return 0;
    for (uint32_t i = 0; i < count; ++i) {
        auto* block = new (std::nothrow) BlockObject(&report);
        if (!block) return 0;
        // Appended before it is read, so a block whose record fails is already held by the report
        // and is not deleted here.
        report.AppendBlock(block);
        // The block reads from the shared stream itself. The position carries over to this reader,
        // but a failure shows only in the block's result.
        if (!block->ReadRecord(reader.Stream())) return 0;
    }
    return 1;
}

// The record has no count or names for these entries. They are matched to controls of type code 24
// purely by block order and then control order, so the blocks must already be complete and
// WriteExtensions must walk them the same way.
void ReadExtensions(RecordReader& reader, ReportObject& report) {
    for (int32_t i = 0; i < report.BlockCount(); ++i) {
        BlockObject* block = report.BlockAt(i);
        for (int32_t j = 0; j < block->ControlCount(); ++j) {
            ControlObject* control = block->ControlAt(j);
            if (control->typeCode != kExtendedControl) continue;
            uint32_t word = 0, ignored = 0;
            // An entry is taken whole or not at all: with fewer than 24 bytes left, the control
            // keeps its values and the reader fails.
            if (reader.Left() < kExtensionBytes) return reader.Fail();
            reader.U16(control->extensionHalf1);
            reader.U16(control->extensionHalf2);
            reader.U64(control->extensionPair);
            reader.U32(word);
            reader.U32(ignored);
            reader.U32(ignored);
            SetExtensionByte(*control, word);
        }
    }
}

void WriteExtensions(CXMemoryStream& stream, ReportObject& report) {
    for (int32_t i = 0; i < report.BlockCount(); ++i) {
        BlockObject* block = report.BlockAt(i);
        for (int32_t j = 0; j < block->ControlCount(); ++j) {
            ControlObject* control = block->ControlAt(j);
            if (control->typeCode != kExtendedControl) continue;
            stream.WriteUInt16(control->extensionHalf1);
            stream.WriteUInt16(control->extensionHalf2);
            stream.WriteUInt64(control->extensionPair);
            // The 0xFF in the second byte tells SetExtensionByte that the low byte counts. A low
            // byte of 0x12 is written as 0xFF12 and comes back as 0x12; without the marker it
            // would be ignored.
            stream.WriteUInt32((control->extensionWord & 0xFFu) | 0xFF00u);
            stream.WriteUInt32(0);
            stream.WriteUInt32(0);
        }
    }
}

// Fields 33 to 46: each only while bytes remain; the first missing one
// ends the record.
void ReadTail(RecordReader& reader, ReportObject& report, uint16_t version) {
    // A default derived from the text, replaced below when the record still holds the flag itself.
    report.textD1Flag = report.textD1.IsEmpty() ? 0 : 1;
    auto more = [&reader] { return reader.Ok() && reader.Left() > 0; };
    if (report.sourceKind == kTextFileSource && version < kTextFileFieldsVersion && more()) {
        reader.Text(report.textFileName);
        reader.U32(report.textFileWord);
    }
    if (more()) reader.U32(report.databaseManagerWord);
    if (more()) reader.U32(report.textD1Flag);
    if (report.sourceKind == kConnectionSource && more()) reader.Text(report.connectionKind);
    // Bytes are tested again before each word, so a record that ends after the second leaves the
    // other three at the values the report already had.
    for (uint32_t* word : {&report.wordT1, &report.viewParameterWord, &report.reserveHiddenFooter,
                           &report.tailWord1, &report.descriptionLimit})
        if (more()) reader.U32(*word);
    // A limit of 127 in an older record is raised to 255. The same number in a record of the
    // current version is kept.
    if (reader.Ok() && version < kDescriptionVersion && report.descriptionLimit == kOldLimit)
        report.descriptionLimit = kWideLimit;
    if (more()) ReadExtensions(reader, report);
    if (more()) reader.U32(report.pageByPage);
    if (more()) reader.U32(report.modifiableFlags);
    if (more()) reader.Text(report.savedDescriptionPath);
    // The resolution is applied only when it was read in full, after all other fields are in
    // place.
    if (more() && reader.U32(report.descriptionResolution)) report.ApplyResolution(report.descriptionResolution);
}

}  // namespace

void SetExtensionByte(ControlObject& control, uint32_t word) {
    // Replaces just the low byte, and only if the second byte of the word is not zero. With 0x1234
    // stored, 0xFF56 gives 0x1256, while 0x0056 changes nothing.
    if (word & 0xFF00u) control.extensionWord = (control.extensionWord & ~0xFFu) | (word & 0xFFu);
}

// The result is null when memory runs out; otherwise the caller owns the stream.
CXMemoryStream* NewDescriptionStream() { return new (std::nothrow) CXMemoryStream(1, 0, 64); }

// Returns 0 when the record fails before its tail, and the report then keeps whatever had been
// filled in up to that point. Only a version that is too old sets an error; other failures show in
// the result alone.
uint32_t ReadReportDescription(ReportObject& report, CXError* error, CXMemoryStream& stream) {
    if (stream.IsEncoded() && !stream.Decode()) return 0;
    stream.Seek(0, 0);
    if (stream.GetLength() == 0) return 0;
    RecordReader reader(stream);
    uint16_t version = 0;
    if (!reader.U16(version)) return 0;
    if (version < kOldestDescriptionVersion) {
        if (error) error->SetError(kOldVersionError, uint32_t(version));
        return 0;
    }
    // Set before the blocks are read, because the head of each element looks at it to decide
    // whether the later layout values are present.
    report.descriptionVersion = version;
    if (!ReadSettings(reader, report, version)) return 0;
    uint32_t result = ReadBlocks(reader, report);
    if (!result) return 0;
    uint32_t length = 0;
    // Bounds the length by the bytes left before the blob is resized.
    if (!reader.Count(length, 1)) return 0;
    report.descriptionBlob.resize(length);
    if (length && !reader.Bytes(report.descriptionBlob.data(), length)) return 0;
    // The tail has no say in the result: a record that ends within it still counts as read.
    ReadTail(reader, report, version);
    report.descriptionVersion = kDescriptionVersion;
    return result;
}

void WriteReportDescription(ReportObject& report, std::vector<uint8_t>& out) {
    CXMemoryStream stream(1, 0, 64);
    // The elements write the current layout, so the report's version is brought in line with the
    // number stored at the front of the record.
    report.descriptionVersion = kDescriptionVersion;
    stream.WriteUInt16(kDescriptionVersion);
    stream.WriteString(report.GetName());
    stream.WriteUInt64(report.UniqueId());
    stream.WriteStringObj(report.secondText);
    for (uint32_t word : {report.reportKind, report.sourceKind, report.wordH3, report.fitToWidth,
                          report.fixedWidthWord, report.selectionOnly})
        stream.WriteUInt32(word);
    stream.WriteStringObj(report.textD1);
    stream.WriteStringObj(report.sortMessage);
    stream.WriteStringObj(report.groupNames);
    // The same branches as in ReadSettings; a field written in the wrong one would shift
    // everything after it.
    if (report.sourceKind == kConnectionSource) {
        for (const CXString& text : report.connectionTexts) stream.WriteStringObj(text);
    } else {
        stream.WriteStringObj(report.sourceName);
        stream.WriteStringObj(report.sourceText2);
        stream.WriteUInt32(report.sourceWord);
        stream.WriteStringObj(report.browsedItem);
        if (report.sourceKind == kTextFileSource) {
            stream.WriteStringObj(report.textFileName);
            stream.WriteUInt32(report.textFileWord);
        }
        if (HasSourceItems(report.sourceKind)) WriteSourceItems(stream, report);
    }
    stream.WriteUInt32(report.wordH2);
    stream.WriteUInt32(report.paperFormat);
    for (double length : {report.pageHeight, report.pageWidth, report.leftMargin, report.rightMargin,
                          report.topMargin, report.bottomMargin, report.horizontalSpacing, report.verticalSpacing,
                          report.furtherLengthX, report.furtherLengthY})
        WriteF64(stream, length);
    stream.WriteUInt32(report.labelCount);
    stream.WriteUInt32(report.labelCopies);
    stream.WriteUInt32(report.portrait);
    stream.WriteUInt16(report.descriptionCode);
    stream.WriteUInt32(report.pageEndStick);
    stream.WriteUInt32(report.wordH1);
    stream.WriteUInt32(uint32_t(report.BlockCount()));
    for (int32_t i = 0; i < report.BlockCount(); ++i)
        if (!report.BlockAt(i)->WriteRecord(stream)) break;
    stream.WriteUInt32(uint32_t(report.descriptionBlob.size()));
    if (!report.descriptionBlob.empty()) stream.Write(report.descriptionBlob.data(), uint32_t(report.descriptionBlob.size()));
    // Fields of the tail are written even when zero or empty, because the reader knows them only
    // by position.
    stream.WriteUInt32(report.databaseManagerWord);
    stream.WriteUInt32(report.textD1Flag);
    if (report.sourceKind == kConnectionSource) stream.WriteStringObj(report.connectionKind);
    for (uint32_t word : {report.wordT1, report.viewParameterWord, report.reserveHiddenFooter, report.tailWord1,
                          report.descriptionLimit})
        stream.WriteUInt32(word);
    // Belongs between the limit word and the page-by-page word, where ReadTail expects it. With no
    // control of type code 24 it adds no bytes.
    WriteExtensions(stream, report);
    stream.WriteUInt32(report.pageByPage);
    stream.WriteUInt32(report.modifiableFlags);
    stream.WriteStringObj(report.savedDescriptionPath);
    stream.WriteUInt32(report.descriptionResolution);
    if (!stream.IsEncoded()) stream.Encode();
    stream.Seek(0, 0);
    // The bytes are copied out because the stream and its buffer end with this function.
    out.assign(stream.GetBuffer(), stream.GetBuffer() + stream.GetLength());
}

}  // namespace report
