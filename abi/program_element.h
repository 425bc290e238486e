// IProgramElement: what the compiler sees of a named program element
// (procedure, class, window, control) and of a compile error object, which
// is a program element too. Called by slot; the comments give the 1-based
// slot and, for error objects, the other name of the same slot.
#pragma once
#include <cstdint>

#include "abi/vm_object_header.h"

namespace cabi {

// Start column, start line, end column, end line.
struct ElementPosition {
    int32_t startColumn;
    int32_t startLine;
    int32_t endColumn;
    int32_t endLine;
};
static_assert(sizeof(ElementPosition) == 16);

// A position and the mark that slot 30 tests (the line in an included file).
struct MarkedPosition {
    ElementPosition position;
    int32_t mark;
};
static_assert(sizeof(MarkedPosition) == 20);

class IProgramElement : public VMObjectHeader {
public:
    virtual int32_t AddRef() = 0;                              // 7: the count before
    virtual int32_t Release() = 0;                             // 8: deletes at 0
    virtual uint32_t GetWordP() = 0;                           // 9
    virtual const char16_t* GetName() = 0;                     // 10; Text of an error
    virtual void GetPosition(ElementPosition* out) = 0;        // 11
    virtual const char16_t* GetOwnerName() = 0;                // 12
    virtual uint32_t GetWordF() = 0;                           // 13
    virtual uint32_t Query14() = 0;                            // 14
    virtual uint32_t GetCategory() = 0;                        // 15; Severity of an error
    virtual uint32_t GetWordE() = 0;                           // 16
    virtual int64_t GetPair() = 0;                             // 17
    virtual uint32_t GetWordG() = 0;                           // 18
    virtual uint32_t GetWordH() = 0;                           // 19
    virtual const char16_t* GetTextM() = 0;                    // 20
    virtual uint32_t GetWordK() = 0;                           // 21
    virtual uint32_t RefreshOwnerName() = 0;                   // 22
    virtual uint32_t GetKindWord() = 0;                        // 23; Class of an error
    virtual uint32_t Query24() = 0;                            // 24
    virtual uint32_t Query25() = 0;                            // 25
    virtual uint32_t Query26() = 0;                            // 26
    virtual uint32_t Query27() = 0;                            // 27
    virtual void SetWordQ(uint32_t value) = 0;                 // 28
    virtual uint32_t GetWordQ() = 0;                           // 29
    virtual int32_t PlaceLines(int32_t line) = 0;              // 30
    virtual void Spare31() = 0;                                // 31
    virtual void SetPairA(uint32_t low, uint32_t high) = 0;    // 32
    virtual const char16_t* GetTextL() = 0;                    // 33
    virtual const char16_t* GetTextN() = 0;                    // 34
    virtual uint32_t Query35() = 0;                            // 35
    virtual uint32_t GetWordI() = 0;                           // 36
    virtual uint32_t Query37() = 0;                            // 37
    virtual void Spare38() = 0;                                // 38
    virtual void Spare39() = 0;                                // 39
    virtual void Spare40() = 0;                                // 40
    virtual void Spare41() = 0;                                // 41
    virtual void Spare42() = 0;                                // 42
    virtual void Spare43() = 0;                                // 43
    virtual void Spare44() = 0;                                // 44
    virtual void Spare45() = 0;                                // 45
    virtual void Spare46() = 0;                                // 46
    virtual const char16_t* OwnerText(uint32_t which) = 0;     // 47: asked of an owner
    virtual void SetNameJoined(const char16_t* a, const char16_t* b) = 0;  // 48
    virtual void SetName(const char16_t* text) = 0;            // 49
    virtual void SetKindFromLevel(uint32_t level) = 0;         // 50; SetSeverity
    virtual void SetOwner(IProgramElement* owner) = 0;         // 51
    virtual void SetPosition(const ElementPosition* position) = 0;  // 52
    virtual void SetWordF(uint32_t value) = 0;                 // 53
    virtual void SetPairB(uint32_t low, uint32_t high) = 0;    // 54
    virtual void SetWordG(uint32_t value) = 0;                 // 55
    virtual void SetWordH(uint32_t value) = 0;                 // 56; SetCode
    virtual void SetWordE(uint32_t value) = 0;                 // 57; SetWordA
    virtual void SetTextM(const char16_t* text) = 0;           // 58; SetElementText
    virtual void SetWordK(uint32_t value) = 0;                 // 59
    virtual void Spare60() = 0;                                // 60
    virtual void SetTextN(const char16_t* text) = 0;           // 61; SetInsertText
    virtual void Spare62() = 0;                                // 62
    virtual void SetMarkedPosition(const MarkedPosition* position) = 0;  // 63; SetPositionInFile
    virtual void TakeTextL(char16_t* text) = 0;                // 64; SetWordB; text from std::malloc
    virtual void SetKindWord(uint32_t kind) = 0;               // 65; SetFlags
    virtual uint32_t IsCategory2() = 0;                        // 66; IsRaisedAtRunTime
    virtual void Spare67() = 0;                                // 67
    virtual void AppendToName(const char16_t* a, const char16_t* b) = 0;   // 68
    virtual void PrependToName(const char16_t* a, const char16_t* b) = 0;  // 69
    virtual void SetWordI(uint32_t value) = 0;                 // 70; SetPositionKind
    virtual void SetFlagR() = 0;                               // 71
    virtual uint32_t GetFlagR() = 0;                           // 72
    virtual void SetNameJoinedAlso(const char16_t* a, const char16_t* b) = 0;  // 73; SetMessageInFile
    virtual void SetNameAlso(const char16_t* text) = 0;        // 74; SetMessage
};

}  // namespace cabi
