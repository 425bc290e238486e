// The VM's compile error object: the element interface the compiler fills
// through its setting slots (text, position, code, severity, inserts) and
// the VM reads back when it shows the error. Reference counted; made by the
// VM's error list.
#pragma once
#include <cstdint>
#include <string>

#include "abi/program_element.h"

namespace vm {

// Setters copy the text they are given, and the text getters answer pointers into the object's own
// strings. Such a pointer holds until that string is next changed or the last reference goes, so a
// caller that needs it longer must copy it. Severity is not stored apart: GetCategory works it out
// from the flags word each time.
class VMErrorObject final : public cabi::IProgramElement {
public:
    static constexpr uint32_t kObjectKind = 11;
    static constexpr uint32_t kComponentNumber = 26;

    uint32_t GetObjectKind() override { return kObjectKind; }
    uint32_t GetObjectLevel() override { return kObjectKind; }
    uint32_t GetComponentNumber() override { return kComponentNumber; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}

    // Answers the count before the increment, so 0 for the first reference, while Release answers
    // the count after its decrement.
    int32_t AddRef() override { return refs_++; }
    int32_t Release() override;
    uint32_t GetWordP() override { return 0; }
    const char16_t* GetName() override { return text_.c_str(); }
    void GetPosition(cabi::ElementPosition* out) override {
        if (out) *out = position_;
    }
    const char16_t* GetOwnerName() override { return u""; }
    uint32_t GetWordF() override { return wordF_; }
    uint32_t Query14() override { return 0; }
    uint32_t GetCategory() override;
    uint32_t GetWordE() override { return wordE_; }
    // The high word is widened before the shift so that its bits are kept: high 1 and low 5 give
    // 0x100000005.
    int64_t GetPair() override { return int64_t(uint64_t(pairHigh_) << 32 | pairLow_); }
    uint32_t GetWordG() override { return wordG_; }
    uint32_t GetWordH() override { return code_; }
    const char16_t* GetTextM() override { return elementText_.c_str(); }
    uint32_t GetWordK() override { return wordK_; }
    uint32_t RefreshOwnerName() override { return 0; }
    uint32_t GetKindWord() override { return flags_; }
    uint32_t Query24() override { return 0; }
    uint32_t Query25() override { return 0; }
    uint32_t Query26() override { return 0; }
    uint32_t Query27() override { return 0; }
    void SetWordQ(uint32_t value) override { target_ = value; }
    uint32_t GetWordQ() override { return target_; }
    int32_t PlaceLines(int32_t line) override;
    void Spare31() override {}
    // Writes the same two words as SetPairB, so GetPair answers whichever of the two was called
    // last.
    void SetPairA(uint32_t low, uint32_t high) override { pairLow_ = low, pairHigh_ = high; }
    // Reads the string that TakeTextL fills.
    const char16_t* GetTextL() override { return wordB_.c_str(); }
    const char16_t* GetTextN() override { return insert_.c_str(); }
    uint32_t Query35() override { return 0; }
    uint32_t GetWordI() override { return positionKind_; }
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
    const char16_t* OwnerText(uint32_t) override { return nullptr; }
    // Both parts are copied into temporaries before text_ changes, so either may point into the
    // present name.
    void SetNameJoined(const char16_t* a, const char16_t* b) override { text_ = Text(a) + Text(b); }
    void SetName(const char16_t* text) override { text_ = Text(text); }
    void SetKindFromLevel(uint32_t level) override;
    // The owner is not kept, and GetOwnerName answers an empty text whatever is passed here.
    void SetOwner(cabi::IProgramElement*) override {}
    void SetPosition(const cabi::ElementPosition* position) override;
    void SetWordF(uint32_t value) override { wordF_ = value; }
    void SetPairB(uint32_t low, uint32_t high) override { pairLow_ = low, pairHigh_ = high; }
    void SetWordG(uint32_t value) override { wordG_ = value; }
    void SetWordH(uint32_t value) override { code_ = value; }
    void SetWordE(uint32_t value) override { wordE_ = value; }
    void SetTextM(const char16_t* text) override { elementText_ = Text(text); }
    void SetWordK(uint32_t value) override { wordK_ = value; }
    void Spare60() override {}
    void SetTextN(const char16_t* text) override { insert_ = Text(text); }
    void Spare62() override {}
    void SetMarkedPosition(const cabi::MarkedPosition* position) override;
    void TakeTextL(char16_t* text) override;
    // Replaces the whole word, and with it the severity: 0x40000001 makes the object a warning.
    void SetKindWord(uint32_t flags) override { flags_ = flags; }
    uint32_t IsCategory2() override { return (GetCategory() & 0xFF) == 2; }
    void Spare67() override {}
    void AppendToName(const char16_t* a, const char16_t* b) override { text_ += Text(a) + Text(b); }
    // The two parts keep their order ahead of the name: "a" and "b" before "c" give "abc".
    void PrependToName(const char16_t* a, const char16_t* b) override { text_ = Text(a) + Text(b) + text_; }
    void SetWordI(uint32_t value) override { positionKind_ = value; }
    void SetFlagR() override { flagR_ = 1; }
    uint32_t GetFlagR() override { return flagR_; }
    void SetNameJoinedAlso(const char16_t* a, const char16_t* b) override { SetNameJoined(a, b); }
    void SetNameAlso(const char16_t* text) override { SetName(text); }

private:
    // A string cannot be built from a null pointer, so null is turned into empty text here for all
    // the setters.
    static std::u16string Text(const char16_t* text) { return text ? text : u""; }

    // A new object holds no reference. The first holder must call AddRef before any Release, since
    // a Release at 0 takes the count to -1 and deletes the object.
    int32_t refs_ = 0;
    std::u16string text_, elementText_, insert_, wordB_;
    cabi::ElementPosition position_{-1, -1, -1, -1};
    // At -1 PlaceLines may overwrite the start and end lines; another value, set by
    // SetMarkedPosition, keeps them fixed.
    int32_t mark_ = -1;
    // With no severity set yet, 0 lies outside both ranges GetCategory tests, so the object counts
    // as an error.
    uint32_t flags_ = 0;
    uint32_t code_ = 0, positionKind_ = 2, target_ = 0, flagR_ = 0;
    uint32_t wordE_ = 0, wordF_ = 0, wordG_ = 0, wordK_ = 0, pairLow_ = 0, pairHigh_ = 0;
};

}  // namespace vm
