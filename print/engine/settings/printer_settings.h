// PrinterSettings: what a print job chose about its printer (paper,
// orientation, page size, copies, spooling and text options), taken from
// KEY=VALUE settings text, and the measuring canvas of the destination that
// owns it. The operations are declared in slot order (0 to 126); the
// setters from slot 30 on are the ones the printer keywords call, and every
// one of them takes the value text (the value entries' setters ignore it).
#pragma once
#include <cstdint>

#include "frame/text/xstring.h"

namespace print {

class Canvas;
class PrintController;

// Set and cleared by the keyword of slots 125 and 126; cleared by every
// settings object made and by ResetDefaults.
uint32_t RtfJustification();
// One value for the whole process, not one per object: making a second settings object also clears
// what the first one's text had set.
void SetRtfJustification(uint32_t value);

// Most chosen values come in pairs, a number and a flag that says it was set; Keeps combines that
// flag with keepExisting_ to decide whether a setter may overwrite. Methods that answer with a
// plain constant are defaults for subclasses. Because keywords reach the setters by slot, a
// subclass changes how a keyword acts by overriding its setter, as PrinterDeviceSettings does for
// A3. The object owns its canvas, so a pointer from GetCanvas must not be used after a release or
// a recreation.
class PrinterSettings {
public:
    explicit PrinterSettings(PrintController* owner);
    // canvas_ is an owning raw pointer, so a copied object would delete the same canvas twice;
    // CopyFrom carries chosen values across instead.
    PrinterSettings(const PrinterSettings&) = delete;
    PrinterSettings& operator=(const PrinterSettings&) = delete;

    virtual ~PrinterSettings();                                                    // 0
    // In this class apply 0 skips the text and still returns 1. PrinterDeviceSettings applies the
    // line even then, and returns 0 when it can get no canvas.
    virtual uint32_t ApplySettingText(const char16_t* text, uint32_t keepExisting, uint32_t apply);  // 1
    // Slots 2 to 7 report success here without doing anything.
    virtual uint32_t Configure() { return 1; }                                     // 2
    virtual uint32_t Open() { return 1; }                                          // 3
    virtual uint32_t Commit(void*, uint32_t, uint32_t) { return 1; }               // 4
    // The default leaves the record untouched, so a result of 1 does not prove that fields were
    // filled.
    virtual uint32_t GetSettingsRecord(void*, uint32_t) { return 1; }              // 5
    virtual uint32_t SelectPrinterByName(const char16_t*, uint32_t) { return 1; }  // 6
    virtual uint32_t ConfigureAgain() { return 1; }                                // 7
    // Answers 0 here, unlike the slots before it; PrinterDeviceSettings answers 1 once it has a
    // canvas.
    virtual uint32_t PrepareDevice() { return 0; }                                 // 8
    // Clears the keep mode, the set flags, orientation, paper, page size and margins. The copy
    // count and the text options stay as they are.
    virtual void ClearValues();                                                    // 9
    // Goes further than ClearValues, which it calls last: it also resets the layout of an existing
    // canvas, the spooler and text options, and the copy count.
    virtual void ResetDefaults();                                                  // 10
    virtual uint32_t Spare11() { return 1; }                                       // 11
    // Both page calls return 0 without a canvas and do not try to make one.
    virtual int32_t StartCanvasPage();                                             // 12
    virtual int32_t EndCanvasPage();                                               // 13
    // Writes to neither argument here, so the caller's buffer and count keep what they held.
    virtual uint32_t ListPrinterNames(char16_t*, uint32_t*) { return 0; }          // 14
    // Deletes the canvas and nulls the pointer, so a repeated call does nothing.
    virtual void ReleaseCanvas();                                                  // 15
    // A 1 makes EnsureCanvas and Open in PrinterDeviceSettings succeed without making a canvas;
    // that class itself answers 0, so they go on to create one.
    virtual uint32_t HasExternalCanvas() { return 1; }                             // 16
    virtual void SwitchToGeneric() {}                                              // 17
    virtual void SetDeviceOption(uint32_t) {}                                      // 18
    virtual uint32_t Spare19(uint32_t, uint32_t) { return 1; }                     // 19
    virtual uint32_t Spare20(uint32_t) { return 1; }                               // 20
    virtual void JobModeHook() {}                                                  // 21
    // Null by default; GetSettingsRecord in PrinterDeviceSettings puts the result in the record's
    // printerType.
    virtual const char16_t* GetPrinterName() { return nullptr; }                   // 22
    // extra and keep have no effect here. In PrinterDeviceSettings, keep decides whether the
    // orientation and paper sent to the canvas are also stored in this object's fields.
    virtual void CopyFrom(const PrinterSettings& other, uint32_t extra, uint32_t keep);  // 23
    virtual void* GetDevMode() { return nullptr; }                                 // 24
    virtual void* GetDevNames() { return nullptr; }                                // 25
    // Clears the ready mark but leaves canvas_ in place; the override in PrinterDeviceSettings
    // also frees the device memory and deletes the canvas.
    virtual void ReleaseDevice() { canvasReady_ = 0; }                             // 26
    virtual uint32_t Spare27() { return 0; }                                       // 27
    // The default makes nothing and returns 1, so a caller has to look at canvas_ as well. In
    // PrinterDeviceSettings a nonzero first argument refuses creation and a nonzero last one keeps
    // an existing canvas.
    virtual uint32_t Recreate(uint32_t, uint32_t, uint32_t, uint32_t) { return 1; }  // 28
    virtual uint32_t Spare29() { return 1; }                                       // 29
    // The funnel of the paper keywords: in this class setters 31 to 73 call it, so overriding it
    // changes them together. It passes 9 to the virtual SetPaperCode, which a subclass can also
    // replace.
    virtual void SetPaperA4(const char16_t* value);                      // 30
    // Paper values, in the keywords' order (A4 is slot 30, A3 slot 38).
    virtual void SetPaperLetter(const char16_t*) { SetPaperA4(nullptr); }                 // 31
    virtual void SetPaperLetterSmall(const char16_t*) { SetPaperA4(nullptr); }            // 32
    virtual void SetPaperTabloid(const char16_t*) { SetPaperA4(nullptr); }                // 33
    virtual void SetPaperLedger(const char16_t*) { SetPaperA4(nullptr); }                 // 34
    virtual void SetPaperLegal(const char16_t*) { SetPaperA4(nullptr); }                  // 35
    virtual void SetPaperStatement(const char16_t*) { SetPaperA4(nullptr); }              // 36
    virtual void SetPaperExecutive(const char16_t*) { SetPaperA4(nullptr); }              // 37
    // PrinterDeviceSettings overrides this with code 8; in this class PAPERSIZE=A3 ends as code 9.
    virtual void SetPaperA3(const char16_t*) { SetPaperA4(nullptr); }                     // 38
    virtual void SetPaperA4Small(const char16_t*) { SetPaperA4(nullptr); }                // 39
    virtual void SetPaperA5(const char16_t*) { SetPaperA4(nullptr); }                     // 40
    virtual void SetPaperB4(const char16_t*) { SetPaperA4(nullptr); }                     // 41
    virtual void SetPaperB5(const char16_t*) { SetPaperA4(nullptr); }                     // 42
    virtual void SetPaperFolio(const char16_t*) { SetPaperA4(nullptr); }                  // 43
    virtual void SetPaperQuarto(const char16_t*) { SetPaperA4(nullptr); }                 // 44
    virtual void SetPaper10x14(const char16_t*) { SetPaperA4(nullptr); }                  // 45
    virtual void SetPaper11x17(const char16_t*) { SetPaperA4(nullptr); }                  // 46
    virtual void SetPaperNote(const char16_t*) { SetPaperA4(nullptr); }                   // 47
    virtual void SetPaperEnvelope9(const char16_t*) { SetPaperA4(nullptr); }              // 48
    virtual void SetPaperEnvelope10(const char16_t*) { SetPaperA4(nullptr); }             // 49
    virtual void SetPaperEnvelope11(const char16_t*) { SetPaperA4(nullptr); }             // 50
    virtual void SetPaperEnvelope12(const char16_t*) { SetPaperA4(nullptr); }             // 51
    virtual void SetPaperEnvelope14(const char16_t*) { SetPaperA4(nullptr); }             // 52
    virtual void SetPaperCSize(const char16_t*) { SetPaperA4(nullptr); }                  // 53
    virtual void SetPaperDSize(const char16_t*) { SetPaperA4(nullptr); }                  // 54
    virtual void SetPaperESize(const char16_t*) { SetPaperA4(nullptr); }                  // 55
    virtual void SetPaperEnvelopeDL(const char16_t*) { SetPaperA4(nullptr); }             // 56
    virtual void SetPaperEnvelopeC3(const char16_t*) { SetPaperA4(nullptr); }             // 57
    virtual void SetPaperEnvelopeC4(const char16_t*) { SetPaperA4(nullptr); }             // 58
    virtual void SetPaperEnvelopeC5(const char16_t*) { SetPaperA4(nullptr); }             // 59
    virtual void SetPaperEnvelopeC6(const char16_t*) { SetPaperA4(nullptr); }             // 60
    virtual void SetPaperEnvelopeC65(const char16_t*) { SetPaperA4(nullptr); }            // 61
    virtual void SetPaperEnvelopeB4(const char16_t*) { SetPaperA4(nullptr); }             // 62
    virtual void SetPaperEnvelopeB5(const char16_t*) { SetPaperA4(nullptr); }             // 63
    virtual void SetPaperEnvelopeB6(const char16_t*) { SetPaperA4(nullptr); }             // 64
    virtual void SetPaperEnvelopeItaly(const char16_t*) { SetPaperA4(nullptr); }          // 65
    virtual void SetPaperEnvelopeMonarch(const char16_t*) { SetPaperA4(nullptr); }        // 66
    virtual void SetPaperEnvelopePerso(const char16_t*) { SetPaperA4(nullptr); }          // 67
    virtual void SetPaperFanfoldUs(const char16_t*) { SetPaperA4(nullptr); }              // 68
    virtual void SetPaperFanfoldGerman(const char16_t*) { SetPaperA4(nullptr); }          // 69
    virtual void SetPaperFanfoldGermanLegal(const char16_t*) { SetPaperA4(nullptr); }     // 70
    virtual void SetPaperUserDefined(const char16_t*) { SetPaperA4(nullptr); }            // 71
    // Called for a paper name the table does not list, so PAPERSIZE=XYZ also ends in SetPaperA4.
    virtual void SetPaperOther(const char16_t*) { SetPaperA4(nullptr); }                  // 72
    // Has a keyword of its own, FORMATPAPIERPERSO or USERDEFINED, whose value text is dropped
    // here.
    virtual void SetPaperUserSize(const char16_t*) { SetPaperA4(nullptr); }               // 73
    // Paper source, quality, colour, duplex, TrueType and default: kept by
    // no class of the family.
    virtual void SetSourceAuto(const char16_t*) {}                                 // 74
    virtual void SetSourceLower(const char16_t*) {}                                // 75
    virtual void SetSourceCassette(const char16_t*) {}                             // 76
    virtual void SetSourceManual(const char16_t*) {}                               // 77
    virtual void SetSourceEnvelope(const char16_t*) {}                             // 78
    virtual void SetSourceMiddle(const char16_t*) {}                               // 79
    virtual void SetSourceEnvelopeManual(const char16_t*) {}                       // 80
    virtual void SetSourceOnlyOne(const char16_t*) {}                              // 81
    virtual void SetSourceSmallFormat(const char16_t*) {}                          // 82
    virtual void SetSourceLargeCapacity(const char16_t*) {}                        // 83
    virtual void SetSourceTractor(const char16_t*) {}                              // 84
    virtual void SetSourceLargeFormat(const char16_t*) {}                          // 85
    virtual void SetSourceUpper(const char16_t*) {}                                // 86
    // Catches the values the table does not list for its keyword, as the Other setters of quality,
    // colour, duplex and TrueType do.
    virtual void SetSourceOther(const char16_t*) {}                                // 87
    virtual void SetQualityHigh(const char16_t*) {}                                // 88
    virtual void SetQualityMedium(const char16_t*) {}                              // 89
    virtual void SetQualityLow(const char16_t*) {}                                 // 90
    virtual void SetQualityDraft(const char16_t*) {}                               // 91
    virtual void SetQualityOther(const char16_t*) {}                               // 92
    virtual void SetColourColour(const char16_t*) {}                               // 93
    virtual void SetColourMono(const char16_t*) {}                                 // 94
    virtual void SetColourOther(const char16_t*) {}                                // 95
    virtual void SetDuplexSimplex(const char16_t*) {}                              // 96
    virtual void SetDuplexVertical(const char16_t*) {}                             // 97
    virtual void SetDuplexHorizontal(const char16_t*) {}                           // 98
    virtual void SetDuplexOther(const char16_t*) {}                                // 99
    virtual void SetTrueTypeBitmap(const char16_t*) {}                             // 100
    virtual void SetTrueTypeDownload(const char16_t*) {}                           // 101
    virtual void SetTrueTypeHardware(const char16_t*) {}                           // 102
    virtual void SetTrueTypeOther(const char16_t*) {}                              // 103
    // Reached by OUI, YES, VRAI and TRUE alike; SetDefaultNo by NON, NO, FAUX and FALSE.
    virtual void SetDefaultYes(const char16_t*) {}                                 // 104
    virtual void SetDefaultNo(const char16_t*) {}                                  // 105
    // Stores 1 with its flag, unless the keep mode protects an orientation already set.
    virtual void SetPortrait(const char16_t* value);                     // 106
    // Landscape is never stored: all three give portrait.
    virtual void SetPortraitByKey(const char16_t*) { SetPortrait(nullptr); }              // 107
    virtual void SetLandscapeByKey(const char16_t*) { SetPortrait(nullptr); }             // 108
    virtual void SetLandscapeByValue(const char16_t*) { SetPortrait(nullptr); }           // 109
    // Page height, page width and copies read a leading integer from the text and store it as
    // read, sign included. An empty text leaves both value and flag alone.
    virtual void SetPageHeight(const char16_t* value);                             // 110
    virtual void SetPageWidth(const char16_t* value);                              // 111
    virtual void SetCopies(const char16_t* value);                                 // 112
    // The table knows the keyword, so SCALE=50 is matched and then dropped here.
    virtual void SetScale(const char16_t*) {}                                      // 113
    virtual void SetResolutionY(const char16_t*) {}                                // 114
    virtual void SetFixed(const char16_t*) {}                                      // 115
    // Does not ask Keeps: the option has no set flag, so the last text wins even in keep mode. The
    // same holds for mode 55, Arial substitution and RTF justification.
    virtual void SetSpoolerNormal(const char16_t*) { spoolerMode_ = 0; }           // 116
    virtual void SetSpoolerOptimised(const char16_t*) { spoolerMode_ = 1; }        // 117
    virtual void SetCollateYes(const char16_t*) {}                                 // 118
    virtual void SetCollateNo(const char16_t*) {}                                  // 119
    virtual void SetMode55On(const char16_t*) { mode55_ = 1; }                     // 120
    virtual void SetMode55Off(const char16_t*) { mode55_ = 0; }                    // 121
    virtual void SetPrinterType(const char16_t*) {}                                // 122
    // On is also the starting state and the one ResetDefaults returns to.
    virtual void SetArialSubstitutionOn(const char16_t*) { arialSubstitution_ = 1; }   // 123
    virtual void SetArialSubstitutionOff(const char16_t*) { arialSubstitution_ = 0; }  // 124
    // Writes the process-wide flag, so the effect reaches beyond this object.
    virtual void SetRtfJustificationOn(const char16_t*) { SetRtfJustification(1); }    // 125
    virtual void SetRtfJustificationOff(const char16_t*) { SetRtfJustification(0); }   // 126

    // Creates the canvas through Recreate(0, 1, 1, 0) when it is missing;
    // the canvas's drawing context, or null.
    void* GetCanvasHandle();
    // Asks for the canvas first, so the call may create one; if there is still none, it does
    // nothing.
    void ClearCanvasOffsets();
    // Millimetres, -1 keeps a margin; the order of the canvas's SetMargins.
    void SetMargins(double top, double bottom, double left, double right);
    // Only the low 16 bits of the code count.
    uint32_t IsPaperSupported(int32_t code, uint32_t answerWithoutTable);
    // True when the owner's destination code reaches a printer's own
    // context, on which the settings never make a canvas.
    bool IsGdiPrinterDestination() const;

    // Null until a canvas is made. Ownership stays with this object.
    Canvas* GetCanvas() const { return canvas_; }
    PrintController* Owner() const { return owner_; }
    int32_t SpoolerMode() const { return spoolerMode_; }
    int32_t Mode55() const { return mode55_; }
    int32_t ArialSubstitution() const { return arialSubstitution_; }
    // 1 until set; CopiesSet tells a chosen 1 from the default.
    int32_t Copies() const { return copies_; }
    int32_t KeepExisting() const { return keepExisting_; }
    int32_t Orientation() const { return orientation_; }
    int32_t OrientationSet() const { return orientationSet_; }
    // 0 before a choice and after ClearValues; PaperSet tells whether a code was stored.
    int32_t PaperCode() const { return paperCode_; }
    int32_t PaperSet() const { return paperSet_; }
    int32_t PageHeight() const { return pageHeight_; }
    int32_t PageWidth() const { return pageWidth_; }
    int32_t CopiesSet() const { return copiesSet_; }
    int32_t CanvasReady() const { return canvasReady_; }
    // Four values in the order top, bottom, left, right. The pointer leads into the object, so
    // later changes show through it and it must not outlive the object.
    const double* Margins() const { return margins_; }

protected:
    // Without a canvas: the flag and code only.
    virtual int32_t SetPaperCode(int32_t code);
    // Splits KEY=VALUE, trims both and applies the keyword.
    void ApplyLine(const char16_t* text);
    // A canvas made here, in the place of any earlier one.
    uint32_t CreateMemoryCanvas();
    // True when a value must be left alone. After COPIES=2, a COPIES=5 applied in keep mode leaves
    // 2, while a page height not yet set is still taken.
    bool Keeps(int32_t flag) const { return keepExisting_ && flag; }

    // Not deleted here, so it must stay valid while the destination code is asked for. Null is
    // allowed.
    PrintController* owner_;
    // Owned; whatever deletes it must also null it, or the base destructor would delete it again.
    Canvas* canvas_ = nullptr;
    int32_t spoolerMode_ = 0;
    int32_t mode55_ = 0;
    // 1 once CreateMemoryCanvas has got a drawing context from the new canvas. EnsureCanvas trusts
    // this mark without looking at canvas_.
    int32_t canvasReady_ = 0;
    int32_t arialSubstitution_ = 1;
    int32_t copies_ = 1;
    // The base class turns it off after each line; in PrinterDeviceSettings it stays on until
    // FinishApply gets an apply of 1.
    int32_t keepExisting_ = 0;
    // Each is raised when its value is stored; a 0 lets a setter write even in keep mode.
    int32_t copiesSet_ = 0, orientationSet_ = 0, paperSet_ = 0, pageHeightSet_ = 0, pageWidthSet_ = 0;
    // 0 until chosen; SetPortrait stores 1.
    int32_t orientation_ = 0;
    int32_t paperCode_ = 0;
    int32_t pageHeight_ = 0, pageWidth_ = 0;
    int32_t reserved_ = 0;
    double margins_[4] = {0.0, 0.0, 0.0, 0.0};
    // The canvas made is a registered printer's.
    bool registeredCanvas_ = false;
};

}  // namespace print
