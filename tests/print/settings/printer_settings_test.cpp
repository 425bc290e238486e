/*
 * Drives printer settings with keyword=value texts and checks what the getters, the canvas and the
 * parameter record show afterwards. The settings objects are built on the fixture's one job, whose
 * destination code decides whether they can get a canvas at all. Most tests apply a text with
 * immediate effect, which needs that canvas; others cover the deferred form, resetting, copying
 * between objects and calling a setter by its slot number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "print/engine/canvas/memory_bitmap_canvas.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_service.h"
#include "print/engine/settings/printer_device_settings.h"
#include "print/engine/settings/printer_keywords.h"

namespace {

using print::PrinterDeviceSettings;
using print::PrinterSettings;

class PrinterSettingsTest : public ::testing::Test {
protected:
    // Destination code 11 draws on a memory bitmap; code 0 on a printer's
    // own context, which the settings never make.
    std::unique_ptr<PrinterDeviceSettings> Device(int32_t code = 11) {
        // Changes the one shared job, so a later call with another code also changes it for
        // settings built earlier.
        job.SetDestinationCode(code);
        return std::make_unique<PrinterDeviceSettings>(&job, 0);
    }
    // The final 1 makes the values take effect at once. The answer is dropped here, so tests that
    // check it call ApplySettingText themselves.
    void Apply(PrinterSettings& settings, const char16_t* text, uint32_t keep = 0) {
        settings.ApplySettingText(text, keep, 1);
    }

    // As a fixture member it outlives the settings local to a test body, which were given its
    // address.
    print::PrintController job{nullptr, nullptr};
};

TEST_F(PrinterSettingsTest, LinesSplitAtTheFirstEqualsSignAndTrim) {
    auto settings = Device();
    // Spaces around keyword and value are dropped, and the number ends at the first character that
    // is not a digit, so this reads as 4.
    Apply(*settings, u"  COPIES =  4 exemplaires ");
    EXPECT_EQ(settings->Copies(), 4);
    // Only the first equals sign divides the line: the value is "297=mm", read as 297.
    Apply(*settings, u"HauteurPage = 297=mm");
    EXPECT_EQ(settings->PageHeight(), 297);
    Apply(*settings, u"LargeurPage=abc");
    EXPECT_EQ(settings->PageWidth(), 0);
    EXPECT_EQ(settings->CanvasReady(), 1);
}

TEST_F(PrinterSettingsTest, LandscapeIsNeverStored) {
    // Covers landscape both as a value of ORIENTATION (slot 109) and as a keyword of its own (slot
    // 108). Either way the orientation counts as set, but its value is 1, the same as PORTRAIT
    // gives.
    for (const char16_t* text : {u"ORIENTATION=PAYSAGE", u"Paysage", u"Orientation = landscape", u"LANDSCAPE"}) {
        auto settings = Device();
        Apply(*settings, text);
        EXPECT_EQ(settings->Orientation(), 1);
        EXPECT_EQ(settings->OrientationSet(), 1);
    }
}

TEST_F(PrinterSettingsTest, EveryPaperButA3GivesA4) {
    // Windows paper codes: 8 is A3, 9 is A4. An unknown value such as 27 goes through the
    // catch-all and still sets A4.
    struct Case {
        const char16_t* text;
        int32_t code;
    } cases[] = {{u"FORMATPAPIER=LETTRE", 9}, {u"FORMATPAPIER=27", 9}, {u"PaperSize = A3", 8},
                 {u"FormatPapier = DEFINIUTILISATEUR", 9}, {u"USERDEFINED=12", 9}};
    for (const Case& c : cases) {
        auto settings = Device();
        Apply(*settings, c.text);
        EXPECT_EQ(settings->PaperCode(), c.code);
        EXPECT_EQ(settings->PaperSet(), 1);
        // The cast is unchecked and holds only because Device uses destination code 11, which
        // draws on a memory bitmap.
        auto* canvas = static_cast<print::MemoryBitmapCanvas*>(settings->GetCanvas());
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->PaperRowNumber(), c.code == 8 ? 0 : 1);
    }
}

TEST_F(PrinterSettingsTest, KeepExistingLeavesSetValues) {
    auto settings = Device();
    Apply(*settings, u"COPIES=3");
    Apply(*settings, u"COPIES=5", 1);
    EXPECT_EQ(settings->Copies(), 3);
    // An empty value leaves the count alone even when overwriting is allowed, but the call still
    // stores its keep flag, which goes from 1 to 0.
    Apply(*settings, u"COPIES=", 0);
    EXPECT_EQ(settings->Copies(), 3);
    EXPECT_EQ(settings->KeepExisting(), 0);
    Apply(*settings, u"COPIES=5", 0);
    EXPECT_EQ(settings->Copies(), 5);
}

TEST_F(PrinterSettingsTest, WithoutApplyTheValuesWaitForTheCanvas) {
    auto settings = Device();
    EXPECT_EQ(settings->ApplySettingText(u"COPIES=2", 1, 0), 1u);
    EXPECT_EQ(settings->Copies(), 2);
    EXPECT_EQ(settings->DevicePending(), 1u);
    // The base class also answers 1 to this text, yet its count stays at 1; storing the 2 is the
    // work of the device class.
    PrinterSettings base(&job);
    EXPECT_EQ(base.ApplySettingText(u"COPIES=2", 0, 0), 1u);
    EXPECT_EQ(base.Copies(), 1);
}

TEST_F(PrinterSettingsTest, ResetDefaultsClearsFlagsAndValues) {
    auto settings = Device();
    // Each text moves a setting or its flag away from what the reset gives back. Arial
    // substitution resets to 1, so NON is needed to show a change.
    for (const char16_t* text : {u"COPIES=7", u"SPOOLER=OPTIMISE", u"MODE55=OUI", u"SUBSTITUTIONARIAL=NON",
                                 u"JUSTIFICATIONRTF=OUI", u"PORTRAIT"})
        Apply(*settings, text);
    // Read through a free function, so this state is not tied to one settings object; the reset
    // has to put it back too.
    EXPECT_EQ(print::RtfJustification(), 1u);
    EXPECT_EQ(settings->SpoolerMode(), 1);
    EXPECT_EQ(settings->Mode55(), 1);
    settings->SetMargins(5.0, -1.0, 7.0, -1.0);
    settings->ResetDefaults();
    EXPECT_EQ(settings->Copies(), 1);
    EXPECT_EQ(settings->CopiesSet(), 0);
    EXPECT_EQ(settings->OrientationSet(), 0);
    EXPECT_EQ(settings->ArialSubstitution(), 1);
    EXPECT_EQ(settings->SpoolerMode(), 0);
    EXPECT_EQ(settings->Mode55(), 0);
    EXPECT_EQ(print::RtfJustification(), 0u);
    EXPECT_EQ(settings->Margins()[0], 0.0);
}

TEST_F(PrinterSettingsTest, MarginsKeepEveryValueButMinusOne) {
    auto settings = Device();
    settings->SetMargins(5.0, -1.0, 7.0, 2.0);
    // -1 leaves a side as it is. The first call gives 5, unset, 7, 2; this one changes only the
    // second side, giving 5, 3, 7, 2.
    settings->SetMargins(-1.0, 3.0, -1.0, -1.0);
    const double* m = settings->Margins();
    EXPECT_EQ(m[0], 5.0);
    EXPECT_EQ(m[1], 3.0);
    EXPECT_EQ(m[2], 7.0);
    EXPECT_EQ(m[3], 2.0);
    settings->ClearValues();
    EXPECT_EQ(settings->Margins()[2], 0.0);
}

TEST_F(PrinterSettingsTest, SettingsRecordByMask) {
    auto settings = Device();
    Apply(*settings, u"COPIES=3");
    Apply(*settings, u"FORMATPAPIER=A3");
    Apply(*settings, u"HAUTEURPAGE=100");
    Apply(*settings, u"PORTRAIT");
    settings->SetDeviceOption(77);
    print::PrinterParameters record;
    // Only the fields whose bits are in the mask are filled. Orientation and height have values in
    // the settings but stay 0 in the record until the second call asks for them.
    EXPECT_EQ(settings->GetSettingsRecord(&record, 0x2 | 0x8 | 0x2000), 1u);
    EXPECT_EQ(record.code2, 77u);
    EXPECT_EQ(record.paperFormat, 8u);
    EXPECT_EQ(record.copies, 3u);
    EXPECT_EQ(record.orientation, 0u);
    EXPECT_EQ(record.paperHeight, 0u);
    settings->GetSettingsRecord(&record, 0x4 | 0x20 | 0x40 | 0x40000);
    EXPECT_EQ(record.orientation, 1u);
    EXPECT_EQ(record.paperHeight, 100u);
    EXPECT_TRUE(record.printerType.IsEmpty());
}

TEST_F(PrinterSettingsTest, PaperSupportCountsTheLow16Bits) {
    auto settings = Device();
    EXPECT_EQ(settings->IsPaperSupported(9, 0), 0u);  // no canvas yet: the answer given
    settings->Open();
    EXPECT_EQ(settings->IsPaperSupported(9, 0), 1u);
    // 0x10009 cut to its low 16 bits is 9, the code for A4.
    EXPECT_EQ(settings->IsPaperSupported(0x10009, 0), 1u);
    // Once a canvas exists it decides, and the second argument no longer serves as the answer: 1
    // is passed, 0 comes back.
    EXPECT_EQ(settings->IsPaperSupported(10, 1), 0u);
    EXPECT_EQ(settings->IsPaperSupported(13, 0), 1u);
}

TEST_F(PrinterSettingsTest, PrinterContextCodesGetNoCanvas) {
    // With the list below, these codes mark the edges of two ranges that do get a canvas: 9999 and
    // 10008 lie just outside 10000 to 10007, 12351 and 12357 just outside 12352 to 12356.
    for (int32_t code : {0, 1, 3, 13, 9999, 10008, 12351, 12357}) {
        auto settings = Device(code);
        EXPECT_TRUE(settings->IsGdiPrinterDestination()) << code;
        EXPECT_FALSE(settings->EnsureCanvas());  // no canvas is a failure, not a success
        EXPECT_EQ(settings->Open(), 0u);
        EXPECT_EQ(settings->GetCanvasHandle(), nullptr);
        EXPECT_EQ(settings->ApplySettingText(u"COPIES=2", 0, 1), 0u);
    }
    for (int32_t code : {4, 9, 12, -1, 10000, 10007, 12352, 12356}) {
        auto settings = Device(code);
        EXPECT_FALSE(settings->IsGdiPrinterDestination()) << code;
        // Nothing has called Open here, so asking for the handle is enough to make the canvas.
        EXPECT_NE(settings->GetCanvasHandle(), nullptr);
    }
    // A null job counts as a printer destination.
    PrinterSettings orphan(nullptr);
    EXPECT_TRUE(orphan.IsGdiPrinterDestination());
}

TEST_F(PrinterSettingsTest, CopyTakesPaperAndOrientationWhenKept) {
    auto source = Device();
    Apply(*source, u"FORMATPAPIER=A3");
    Apply(*source, u"PORTRAIT");
    Apply(*source, u"SPOOLER=OPTIMISE");
    auto target = Device();
    target->Open();
    // With a last argument of 0 the spooler mode is copied but the paper is not marked as set,
    // although the canvas stands on row 0. The row alone therefore does not tell whether a paper
    // was chosen.
    target->CopyFrom(*source, 0, 0);
    EXPECT_EQ(target->SpoolerMode(), 1);
    EXPECT_EQ(target->PaperSet(), 0);
    EXPECT_EQ(static_cast<print::MemoryBitmapCanvas*>(target->GetCanvas())->PaperRowNumber(), 0);
    target->CopyFrom(*source, 0, 1);
    EXPECT_EQ(target->PaperCode(), 8);
    EXPECT_EQ(target->OrientationSet(), 1);
}

TEST_F(PrinterSettingsTest, SettersBySlot) {
    auto settings = Device();
    settings->Open();
    // The slots are the numbers FindPrinterKeyword returns: 38 is A3, 30 A4, 112 the copies, 117
    // the optimised spooler. Only some setters need the text; 117 works with null.
    print::CallSetter(*settings, 38, u"");
    EXPECT_EQ(settings->PaperCode(), 8);
    print::CallSetter(*settings, 30, u"");
    EXPECT_EQ(settings->PaperCode(), 9);
    print::CallSetter(*settings, 112, u"12");
    EXPECT_EQ(settings->Copies(), 12);
    print::CallSetter(*settings, 117, nullptr);
    EXPECT_EQ(settings->SpoolerMode(), 1);
    // 29 and 127 lie just outside the slots 30 to 126, so the count stays at 12.
    print::CallSetter(*settings, 29, u"3");  // not a setter
    print::CallSetter(*settings, 127, u"3");
    EXPECT_EQ(settings->Copies(), 12);
}

TEST_F(PrinterSettingsTest, BadTextsChangeNothingHarmfully) {
    auto settings = Device();
    // The first character is already the dividing sign, so the keyword is empty and matches no
    // slot.
    std::u16string big(10240, u'=');
    Apply(*settings, big.c_str());
    // A number too large for 32 bits stops at INT32_MAX instead of wrapping round.
    std::u16string longValue = u"COPIES=" + std::u16string(10240, u'9');
    Apply(*settings, longValue.c_str());
    EXPECT_EQ(settings->Copies(), INT32_MAX);
    Apply(*settings, u"pas de signe");
    Apply(*settings, u"");
    Apply(*settings, nullptr);
    // The text ends at the embedded null, after COPIES, so the "=4" behind it is never read.
    const char16_t withNul[] = {u'C', u'O', u'P', u'I', u'E', u'S', 0, u'=', u'4', 0};
    Apply(*settings, withNul);
    EXPECT_EQ(settings->Copies(), INT32_MAX);
}

}  // namespace
