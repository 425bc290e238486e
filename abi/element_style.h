// ElementStyle: the style of one page element (font, colours, alignments,
// measures) that the page-description destinations hand to the VM's page
// object, which reads it by its layout. Texts are code page 1252, owned by
// the record. A measure is a unit word and a real; unit 0 leaves it unset.
// The record's version decides which of the newer fields the copy and
// compare operations look at.
#pragma once
#include <cstdint>

namespace cabi {

class ElementStyle final {
public:
    ElementStyle();
    ElementStyle(const ElementStyle&) = delete;
    ElementStyle& operator=(const ElementStyle&) = delete;
    ~ElementStyle();

    // Resets, then frees the record when bit 0 of `flags` is set.
    virtual void DeleteThis(uint32_t flags);                              // 1
    // Every field back to its default except Version and CharSet.
    virtual void Reset();                                                 // 2
    virtual uint32_t NoOperationA();                                      // 3
    virtual uint32_t NoOperationB();                                      // 4
    virtual uint32_t CopyFrom(const ElementStyle* source);                // 5
    virtual void AssignFrom(const ElementStyle* source);                  // 6
    virtual void SetFrom(const ElementStyle* source);                     // 7
    virtual uint32_t Equals(const ElementStyle* other);                   // 8
    // A copy of primary whose unset fields take the fallback's.
    virtual void Inherit(const ElementStyle* primary, const ElementStyle* fallback);  // 9
    // What a and b have in common.
    virtual void Intersect(const ElementStyle* a, const ElementStyle* b);  // 10
    virtual uint32_t IsSet();                                             // 11

    // Frees the text in `field`, then keeps a copy of a non-empty `text`.
    static void SetName(char** field, const char* text);
    void SetFaceNameW(const char16_t* text);

    uint32_t reserved = 0;
    char* FaceName = nullptr;
    char* Name2 = nullptr;
    int32_t SizeUnit = 0;
    double Size = 0.0;
    int32_t Slant = 0;
    int32_t CodeA = 0;
    int32_t FaceStyle = 0;
    uint32_t Colour = 0xFFFFFFFF;
    int32_t MeasureBUnit = 0;
    double MeasureB = 0.0;
    int32_t MeasureCUnit = 0;
    double MeasureC = 0.0;
    int32_t HorizontalAlign = 0;
    uint32_t reservedAfterAlign = 0;
    int32_t Decoration = 0;
    int32_t MeasureDUnit = 0;
    double MeasureD = 0.0;
    int32_t CodeB = 0;
    int32_t VerticalAlign = 0;
    int32_t CodeC = 0;
    uint32_t BackColour = 0xFFFFFFFF;
    int32_t MeasureEUnit = 0;
    double MeasureE = 0.0;
    int32_t MeasureFUnit = 0;
    double MeasureF = 0.0;
    int32_t CodeD = 0;
    uint16_t Version = 5;
    int32_t CharSet = 1;
    char* Name3 = nullptr;
    int32_t CodeE = 0;
    int32_t Percent = 100;
};
static_assert(sizeof(ElementStyle) == 200);

}  // namespace cabi
