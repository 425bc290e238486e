// CXItemDescription: the embedded description a control can carry: a kind,
// a list of entries (each a word and 1, 2 or 4 {text, value} pairs, by the
// kind), texts, words, a block name and four reals. Its record has its own
// version word (59 written) and three older layouts are read.
#pragma once
#include <cstdint>
#include <vector>

#include "frame/text/xstring.h"

class CXMemoryStream;

namespace report {

class RecordReader;

struct NamedValue {
    uint32_t value = 0;
    CXString text;
};

class CXNamedValueList {
public:
    explicit CXNamedValueList(uint32_t pairCount) : pairs(pairCount) {}

    void SetPair(uint32_t index, const char16_t* text, uint32_t value);
    const NamedValue* PairAt(uint32_t index) const { return index < pairs.size() ? &pairs[index] : nullptr; }
    void CopyFrom(const CXNamedValueList& other);
    bool ReadRecord(RecordReader& reader);
    void WriteRecord(CXMemoryStream& stream) const;

    std::vector<NamedValue> pairs;
    uint32_t word = 0;
    CXString spareText;
};

class CXItemDescription {
public:
    static constexpr uint32_t kWrittenVersion = 59;

    CXItemDescription();
    ~CXItemDescription();
    CXItemDescription(const CXItemDescription&) = delete;
    CXItemDescription& operator=(const CXItemDescription&) = delete;

    // 1, or 0 when the record ends early or holds a count its bytes cannot.
    uint32_t ReadRecord(CXMemoryStream& stream);
    uint32_t WriteRecord(CXMemoryStream& stream) const;
    void CopyFrom(const CXItemDescription& other);
    int32_t AddRef() { return refCount++; }
    int32_t Release();

    int32_t EntryCount() const { return int32_t(entries.size()); }
    CXNamedValueList* EntryAt(int32_t index) const;
    void SetPair(int32_t entry, uint32_t pair, const char16_t* text, uint32_t value);
    CXNamedValueList* AppendEntry();
    void RemoveEntry(int32_t index);
    void SetEntryCount(int32_t n);
    void Clear();
    // The number that names the description's metafiles, unique among the
    // living descriptions.
    uint32_t Identifier() const { return identifier_; }
    static uint32_t PairsOfKind(uint32_t kind);

    std::vector<CXNamedValueList*> entries;
    CXString textA;
    uint32_t wordA = 0;
    CXString textB;
    uint32_t wordB = 0;
    uint32_t kind = 1;
    uint32_t wordC = 1;
    CXString textC, textD, textE;
    CXString blockName{u"CORPS"};
    uint32_t wordD = 1, wordE = 1;
    uint32_t wordF = 1, wordG = 1;
    double reals[4] = {};
    int32_t refCount = 1;
    uint32_t wordH = 1, wordI = 1;
    int32_t kind5Number = 0;

private:
    bool ReadOldLayout(RecordReader& reader, uint32_t version, uint32_t count);
    void SplitKind5Text();

    uint32_t identifier_;
};

}  // namespace report
