// ProgramElement: a named program element of the compiler, also used as a
// compile error object; ElementList: several candidate elements answering
// as one.
#pragma once
#include <cstdint>

#include "abi/program_element.h"
#include "frame/containers/xarray.h"
#include "frame/text/xstring.h"

namespace compiler {

// A node of a ring list; a lone node points to itself. Destroying a node
// unlinks it.
class RingNode {
public:
    RingNode() : next_(this), previous_(this) {}
    RingNode(const RingNode&) = delete;
    RingNode& operator=(const RingNode&) = delete;
    virtual ~RingNode() { Unlink(); }

    void InsertAfter(RingNode* node);
    void Unlink();
    RingNode* Next() const { return next_; }
    RingNode* Previous() const { return previous_; }

private:
    RingNode* next_;
    RingNode* previous_;
};

// Category of a kind word: 0 from 0x20000000, 1 from 0x40000000, 2 from
// 0x60000000 and below 0x20000000 (words with the top bit count as negative).
uint32_t CategoryOfKind(uint32_t kind);
// The kind word of a level byte: 0x20000001, 0x40000001, else 0x80000001.
uint32_t KindOfLevel(uint32_t level);

// The slots every element answers alike.
class ElementSlots : public cabi::IProgramElement {
public:
    uint32_t GetObjectKind() override { return 11; }
    uint32_t GetObjectLevel() override { return 11; }
    uint32_t GetComponentNumber() override { return 26; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    uint32_t Query14() override { return 0; }
    uint32_t Query24() override { return 0; }
    uint32_t Query25() override { return 0; }
    uint32_t Query26() override { return 0; }
    uint32_t Query27() override { return 0; }
    void Spare31() override {}
    uint32_t Query35() override { return 0; }
    uint32_t Query37() override { return 0; }
    void Spare38() override {}
    void Spare39() override {}
    void Spare40() override {}
    void Spare41() override {}
    void Spare42() override {}
    void Spare43() override {}
    void Spare44() override {}
    void Spare45() override {}
    void Spare46() override {}
    void Spare60() override {}
    void Spare62() override {}
    void Spare67() override {}
    const char16_t* OwnerText(uint32_t) override { return nullptr; }

protected:
    ~ElementSlots() = default;
};

class ProgramElement final : public ElementSlots, public RingNode {
public:
    static constexpr uint32_t kInitialWordI = 2;

    explicit ProgramElement(uint32_t ownerKind);

    int32_t AddRef() override { return refs_++; }
    int32_t Release() override;
    uint32_t GetWordP() override { return wordP_; }
    const char16_t* GetName() override { return name_.GetText(); }
    void GetPosition(cabi::ElementPosition* out) override;
    const char16_t* GetOwnerName() override { return ownerName_.GetText(); }
    uint32_t GetWordF() override { return wordF_; }
    uint32_t GetCategory() override { return CategoryOfKind(kind_); }
    uint32_t GetWordE() override { return wordE_; }
    int64_t GetPair() override { return int64_t(uint64_t(pairHigh_) << 32 | pairLow_); }
    uint32_t GetWordG() override { return wordG_; }
    uint32_t GetWordH() override { return wordH_; }
    const char16_t* GetTextM() override { return textM_.GetText(); }
    uint32_t GetWordK() override { return wordK_; }
    uint32_t RefreshOwnerName() override;
    uint32_t GetKindWord() override { return kind_; }
    void SetWordQ(uint32_t value) override;
    uint32_t GetWordQ() override { return wordQ_; }
    int32_t PlaceLines(int32_t line) override;
    void SetPairA(uint32_t low, uint32_t high) override { SetPairB(low, high); }
    const char16_t* GetTextL() override { return textL_; }
    const char16_t* GetTextN() override { return textN_.GetText(); }
    uint32_t GetWordI() override { return wordI_; }
    void SetNameJoined(const char16_t* a, const char16_t* b) override;
    void SetName(const char16_t* text) override { name_.Assign(text); }
    void SetKindFromLevel(uint32_t level) override { kind_ = KindOfLevel(level & 0xFF); }
    void SetOwner(cabi::IProgramElement* owner) override;
    void SetPosition(const cabi::ElementPosition* position) override;
    void SetWordF(uint32_t value) override { wordF_ = value; }
    void SetPairB(uint32_t low, uint32_t high) override {
        pairLow_ = low;
        pairHigh_ = high;
    }
    void SetWordG(uint32_t value) override { wordG_ = value; }
    void SetWordH(uint32_t value) override { wordH_ = value; }
    void SetWordE(uint32_t value) override { wordE_ = value; }
    void SetTextM(const char16_t* text) override { textM_.Assign(text); }
    void SetWordK(uint32_t value) override { wordK_ = value; }
    void SetTextN(const char16_t* text) override { textN_.Assign(text); }
    void SetMarkedPosition(const cabi::MarkedPosition* position) override;
    void TakeTextL(char16_t* text) override;
    void SetKindWord(uint32_t kind) override { kind_ = kind; }
    uint32_t IsCategory2() override { return GetCategory() == 2; }
    void AppendToName(const char16_t* a, const char16_t* b) override;
    void PrependToName(const char16_t* a, const char16_t* b) override;
    void SetWordI(uint32_t value) override { wordI_ = value; }
    void SetFlagR() override { flagR_ = 1; }
    uint32_t GetFlagR() override { return flagR_; }
    void SetNameJoinedAlso(const char16_t* a, const char16_t* b) override { SetNameJoined(a, b); }
    void SetNameAlso(const char16_t* text) override { SetName(text); }

    uint32_t OwnerKind() const { return ownerKind_; }
    int32_t PositionMark() const { return positionMark_; }
    void SetWordP(uint32_t value) { wordP_ = value; }

private:
    ~ProgramElement() override;

    uint32_t kind_ = 0;
    uint32_t wordE_ = 0, wordF_ = 0, pairLow_ = 0, pairHigh_ = 0, wordG_ = 0, wordH_ = 0;
    cabi::ElementPosition position_{};
    uint32_t wordI_ = kInitialWordI, wordK_ = 0;
    int32_t positionMark_ = 0;
    char16_t* textL_ = nullptr;
    CXString name_, textM_, ownerName_, textN_;
    int32_t refs_ = 0;
    uint32_t wordP_ = 0;
    cabi::IProgramElement* owner_ = nullptr;
    uint32_t ownerKind_;
    uint32_t wordQ_ = 0;
    uint32_t flagR_ = 0;
};

class ElementList final : public ElementSlots {
public:
    ElementList();

    // Takes a reference on the element.
    void Add(cabi::IProgramElement* element);
    // Drops every element's reference and empties the list.
    void ReleaseAll();
    int32_t Count() const { return elements_.Count(); }
    cabi::IProgramElement* At(int32_t i) const { return *static_cast<cabi::IProgramElement**>(elements_.At(i)); }
    uint32_t HighestCategory() const { return highestCategory_; }

    int32_t AddRef() override { return refs_++; }
    int32_t Release() override;
    uint32_t GetWordP() override { return 0; }
    const char16_t* GetName() override { return Count() ? At(0)->GetName() : u""; }
    void GetPosition(cabi::ElementPosition* out) override {
        if (out) *out = {};
    }
    const char16_t* GetOwnerName() override { return u""; }
    uint32_t GetWordF() override { return 0; }
    uint32_t GetCategory() override { return highestCategory_; }
    uint32_t GetWordE() override { return 0; }
    int64_t GetPair() override { return -1; }
    uint32_t GetWordG() override { return uint32_t(-1); }
    uint32_t GetWordH() override { return uint32_t(-1); }
    const char16_t* GetTextM() override { return u""; }
    uint32_t GetWordK() override { return uint32_t(-1); }
    uint32_t RefreshOwnerName() override { return 0; }
    uint32_t GetKindWord() override { return 0x10000000; }
    void SetWordQ(uint32_t) override {}
    uint32_t GetWordQ() override { return 0; }
    int32_t PlaceLines(int32_t) override { return 0; }
    void SetPairA(uint32_t, uint32_t) override {}
    const char16_t* GetTextL() override { return nullptr; }
    const char16_t* GetTextN() override { return u""; }
    uint32_t GetWordI() override { return ProgramElement::kInitialWordI; }
    void SetNameJoined(const char16_t*, const char16_t*) override {}
    void SetName(const char16_t*) override {}
    void SetKindFromLevel(uint32_t) override {}
    void SetOwner(cabi::IProgramElement*) override {}
    void SetPosition(const cabi::ElementPosition*) override {}
    void SetWordF(uint32_t) override {}
    void SetPairB(uint32_t, uint32_t) override {}
    void SetWordG(uint32_t) override {}
    void SetWordH(uint32_t) override {}
    void SetWordE(uint32_t value) override;
    void SetTextM(const char16_t*) override {}
    void SetWordK(uint32_t) override {}
    void SetTextN(const char16_t*) override {}
    void SetMarkedPosition(const cabi::MarkedPosition*) override {}
    void TakeTextL(char16_t*) override {}
    void SetKindWord(uint32_t) override {}
    uint32_t IsCategory2() override { return hasCategory2_; }
    void AppendToName(const char16_t*, const char16_t*) override {}
    void PrependToName(const char16_t*, const char16_t*) override {}
    void SetWordI(uint32_t) override {}
    void SetFlagR() override {}
    uint32_t GetFlagR() override { return 0; }
    void SetNameJoinedAlso(const char16_t*, const char16_t*) override {}
    void SetNameAlso(const char16_t*) override {}

private:
    ~ElementList();

    int32_t refs_ = 0;
    CXArray elements_;
    uint32_t hasCategory2_ = 0;
    uint32_t highestCategory_ = 0;
};

}  // namespace compiler
