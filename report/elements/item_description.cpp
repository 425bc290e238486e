/*
 * Loads, stores and copies an item description: a kind, a list of entries made of text and number
 * pairs, and a set of texts, words and reals. The kind fixes how many pairs a new entry gets, so
 * it has to be set before entries are appended. ReadRecord accepts several layouts and turns the
 * older ones into the current members, while WriteRecord produces a single one. The description
 * owns its entries through plain pointers and frees them in RemoveEntry and Clear, which the
 * destructor also calls.
 */
#include "report/elements/item_description.h"

#include <atomic>

#include "frame/streams/memory_stream.h"
#include "report/elements/record_reader.h"

namespace report {
namespace {

// Below 55 a record has no version word, and its first word is the entry count itself.
constexpr uint32_t kFirstVersioned = 55;
constexpr uint32_t kWordAVersion = 56;
constexpr uint32_t kCurrentLayout = 57;
constexpr uint32_t kKind5NumberVersion = 58;
constexpr uint32_t kKind5TextVersion = 59;
constexpr uint32_t kEntryTag = 2;
// Two units long, a space and the currency sign, which is the 2 that SplitKind5Text steps over.
constexpr char16_t kKind5Marker[] = u" \u00A4";
// The least bytes of an entry: its tag, word and one pair (empty text).
constexpr uint32_t kEntryBytes = 4 + 4 + 1 + 4;
// An old entry has no tag, which leaves its word, an empty text and the value: 9 bytes.
constexpr uint32_t kOldEntryBytes = 4 + 1 + 4;

// Atomic, so descriptions created on different threads at the same time still get different
// identifiers.
std::atomic<uint32_t> gNextIdentifier{1};

struct OldEntry {
    uint32_t word = 0;
    CXString text;
    uint32_t value = 0;
};

}  // namespace

// An index past the end is ignored, and a null text is stored as an empty one.
void CXNamedValueList::SetPair(uint32_t index, const char16_t* text, uint32_t value) {
    if (index >= pairs.size()) return;
    pairs[index].text = text ? text : u"";
    pairs[index].value = value;
}

void CXNamedValueList::CopyFrom(const CXNamedValueList& other) {
    word = other.word;
    // Only pairs that both lists have are copied. The size of this list does not change, and its
    // surplus pairs keep their contents.
    for (size_t i = 0; i < pairs.size() && i < other.pairs.size(); ++i) pairs[i] = other.pairs[i];
}

bool CXNamedValueList::ReadRecord(RecordReader& reader) {
    uint32_t tag = 0;
    reader.U32(tag);
    reader.U32(word);
    // The record does not store the number of pairs, so the list must already have been built with
    // the count for its kind.
    for (NamedValue& pair : pairs) {
        reader.Text(pair.text);
        reader.U32(pair.value);
    }
    return reader.Ok();
}

void CXNamedValueList::WriteRecord(CXMemoryStream& stream) const {
    stream.WriteUInt32(kEntryTag);
    stream.WriteUInt32(word);
    for (const NamedValue& pair : pairs) {
        stream.WriteStringObj(pair.text);
        stream.WriteUInt32(pair.value);
    }
}

CXItemDescription::CXItemDescription() : identifier_(gNextIdentifier++) {}

CXItemDescription::~CXItemDescription() { Clear(); }

int32_t CXItemDescription::Release() {
    if (--refCount > 0) return refCount;
    delete this;
    // Returns a constant because refCount is gone once the object is deleted.
    return 0;
}

uint32_t CXItemDescription::PairsOfKind(uint32_t kind) {
    if (kind == 4) return 2;
    if (kind >= 6 && kind <= 8) return 4;
    return 1;
}

// Gives null for a negative index or one past the end; SetPair and RemoveEntry use that as their
// range check.
CXNamedValueList* CXItemDescription::EntryAt(int32_t index) const {
    return index >= 0 && index < EntryCount() ? entries[size_t(index)] : nullptr;
}

void CXItemDescription::SetPair(int32_t entry, uint32_t pair, const char16_t* text, uint32_t value) {
    if (CXNamedValueList* list = EntryAt(entry)) list->SetPair(pair, text, value);
}

CXNamedValueList* CXItemDescription::AppendEntry() {
    // The size follows the kind at this moment. Changing the kind later does not resize entries
    // that already exist.
    entries.push_back(new CXNamedValueList(PairsOfKind(kind)));
    return entries.back();
}

void CXItemDescription::RemoveEntry(int32_t index) {
    if (!EntryAt(index)) return;
    delete entries[size_t(index)];
    entries.erase(entries.begin() + index);
}

void CXItemDescription::SetEntryCount(int32_t n) {
    while (EntryCount() > n) RemoveEntry(EntryCount() - 1);
    while (EntryCount() < n) AppendEntry();
}

void CXItemDescription::Clear() {
    for (CXNamedValueList* entry : entries) delete entry;
    entries.clear();
}

void CXItemDescription::CopyFrom(const CXItemDescription& other) {
    Clear();
    // Set before the loop because AppendEntry sizes each entry by it. The identifier and the
    // reference count are not copied and stay this object's own.
    kind = other.kind;
    for (const CXNamedValueList* entry : other.entries) AppendEntry()->CopyFrom(*entry);
    textA = other.textA;
    wordA = other.wordA;
    textB = other.textB;
    wordB = other.wordB;
    wordC = other.wordC;
    textC = other.textC;
    textD = other.textD;
    textE = other.textE;
    blockName = other.blockName;
    wordD = other.wordD;
    wordE = other.wordE;
    wordF = other.wordF;
    wordG = other.wordG;
    for (int i = 0; i < 4; ++i) reals[i] = other.reals[i];
    kind5Number = other.kind5Number;
}

uint32_t CXItemDescription::ReadRecord(CXMemoryStream& stream) {
    RecordReader reader(stream);
    uint32_t version = 0, count = 0;
    reader.U32(version);
    // In an unversioned record a first word of 3 means three entries; from 55 on, the count is
    // read separately.
    count = version;
    if (version >= kFirstVersioned) reader.U32(count);
    if (!reader.Ok()) return 0;
    Clear();
    if (version < kCurrentLayout) return ReadOldLayout(reader, version, count) ? 1 : 0;
    reader.U32(kind);
    // Bounds the count by the bytes left before anything is allocated: with 130 bytes left, at
    // most 10 entries of 13 bytes can be there.
    if (!reader.Ok() || count > reader.Left() / kEntryBytes) return 0;
    for (uint32_t i = 0; i < count && reader.Ok(); ++i) AppendEntry()->ReadRecord(reader);
    reader.Text(textA);
    reader.U32(wordA);
    reader.Text(textB);
    reader.U32(wordB);
    reader.U32(wordC);
    reader.Text(textC);
    reader.Text(textD);
    reader.Text(textE);
    reader.Text(blockName);
    reader.U32(wordD);
    reader.U32(wordE);
    for (double& real : reals) reader.F64(real);
    reader.U32(wordF);
    reader.U32(wordG);
    // Only version 58 has the number as a field of its own; from 59 on it travels inside textE.
    if (version == kKind5NumberVersion) reader.I32(kind5Number);
    if (version >= kKind5TextVersion && kind == 5) SplitKind5Text();
    return reader.Ok() ? 1 : 0;
}

bool CXItemDescription::ReadOldLayout(RecordReader& reader, uint32_t version, uint32_t count) {
    if (count > reader.Left() / kOldEntryBytes) return false;
    // The old kind is stored after the entries, so they are held here until the number of pairs
    // per entry is known.
    std::vector<OldEntry> held(count);
    for (OldEntry& entry : held) {
        reader.U32(entry.word);
        reader.Text(entry.text);
        reader.U32(entry.value);
    }
    reader.Text(textA);
    if (version >= kWordAVersion) reader.U32(wordA);
    reader.Text(textB);
    reader.U32(wordB);
    uint32_t oldKind = 0;
    reader.U32(oldKind);
    if (!reader.Ok()) return false;
    struct Conversion {
        uint32_t oldKind, kind, clearsF;
    };
    static const Conversion kConversions[] = {{1, 1, 1}, {2, 1, 0}, {3, 3, 1}, {4, 4, 1}, {5, 5, 1}, {6, 5, 0}};
    // An old kind missing from the table becomes kind 1 and leaves wordF alone. Old kinds 2 and 6
    // share a new kind with 1 and 5 but also keep wordF.
    kind = 1;
    for (const Conversion& row : kConversions)
        if (row.oldKind == oldKind) {
            kind = row.kind;
            if (row.clearsF) wordF = 0;
        }
    // Old kind 4 spread its two pairs over two entries. They become one entry with the first one's
    // word: A/1 and B/2 turn into the pairs A/1 and B/2 of a single entry, and further entries are
    // dropped.
    if (oldKind == 4 && !held.empty()) {
        CXNamedValueList* entry = AppendEntry();
        entry->word = held[0].word;
        entry->SetPair(0, held[0].text.GetText(), held[0].value);
        if (held.size() > 1) entry->SetPair(1, held[1].text.GetText(), held[1].value);
    }
    if (oldKind != 4)
        for (const OldEntry& old : held) {
            CXNamedValueList* entry = AppendEntry();
            entry->word = old.word;
            entry->SetPair(0, old.text.GetText(), old.value);
        }
    reader.U32(wordC);
    reader.Text(textC);
    reader.Text(textD);
    reader.Text(textE);
    reader.Text(blockName);
    reader.U32(wordD);
    reader.U32(wordE);
    for (double& real : reals) reader.F64(real);
    return reader.Ok();
}

// Text E holds the kind-5 number after " ¤"; only 0, 1 and 2 are kept.
void CXItemDescription::SplitKind5Text() {
    int32_t at = textE.Find(kKind5Marker);
    // Without the marker the whole text is kept and the number is 0.
    if (at < 0) {
        kind5Number = 0;
        return;
    }
    const char16_t* digits = textE.GetText() + at + 2;
    int32_t number = 0;
    bool any = false;
    // Stops once the number reaches 100, so a long run of digits cannot overflow: 12345 ends at
    // 123, which the next line turns into 0.
    for (; *digits >= u'0' && *digits <= u'9' && number < 100; ++digits, any = true) number = number * 10 + (*digits - u'0');
    kind5Number = any && number >= 0 && number <= 2 ? number : 0;
    // Cuts the text at the marker: "abc ¤2" leaves "abc" with number 2.
    textE = CXString(textE.GetText(), at);
}

uint32_t CXItemDescription::WriteRecord(CXMemoryStream& stream) const {
    // The number for kind 5 is written only within the text, so this version must be at least 59
    // for ReadRecord to split it out again.
    stream.WriteUInt32(kWrittenVersion);
    stream.WriteUInt32(uint32_t(entries.size()));
    stream.WriteUInt32(kind);
    for (const CXNamedValueList* entry : entries) entry->WriteRecord(stream);
    stream.WriteStringObj(textA);
    stream.WriteUInt32(wordA);
    stream.WriteStringObj(textB);
    stream.WriteUInt32(wordB);
    stream.WriteUInt32(wordC);
    stream.WriteStringObj(textC);
    stream.WriteStringObj(textD);
    if (kind == 5) {
        CXString text;
        // Both forms carry the marker that SplitKind5Text looks for: number 1 gives " ¤1" for an
        // empty text and "abc ¤1" for "abc". The member textE stays as it was.
        if (textE.IsEmpty())
            text.Format(u" \u00A4%d", kind5Number);
        else
            text.Format(u"%s \u00A4%d", textE.GetText(), kind5Number);
        stream.WriteStringObj(text);
    } else {
        stream.WriteStringObj(textE);
    }
    stream.WriteStringObj(blockName);
    stream.WriteUInt32(wordD);
    stream.WriteUInt32(wordE);
    for (double real : reals) WriteF64(stream, real);
    stream.WriteUInt32(wordF);
    stream.WriteUInt32(wordG);
    return 1;
}

}  // namespace report
