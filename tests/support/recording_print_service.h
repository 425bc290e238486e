// A print service that records the settings lines it is sent, its page
// flow starts and ends, flushes, fonts, linked report images (their reals
// as integers) and report restarts, and answers every other operation with
// 0 (`htmlDestination` its HTML question). `refuse` lists lines (or report names) it
// answers 0 to; `flowTops` the page-flow tops set; the page size is what
// its margins give, both minimum margins `minimumMargin`; the cancel poll
// answers true, with `stopCode`, once `pollsBeforeStop` polls have passed.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "abi/print_service.h"

class RecordingPrintService : public cabi::PrintService {
public:
    struct Line {
        std::u16string operation;
        std::u16string text;
    };
    std::vector<Line> lines;
    std::set<std::u16string> refuse;
    std::vector<double> flowTops;
    double pageWidth = 190, pageHeight = 277;
    double minimumMargin = 0;
    int32_t pollsBeforeStop = -1;
    uint32_t stopCode = 0;
    uint32_t htmlDestination = 0;

    uint32_t Initialise(void*, void*) override { return uint32_t{}; }
    uint32_t Release() override { return uint32_t{}; }
    uint32_t ApplySettingsText(const char16_t* text) override { return Record(u"ApplySettingsText", text); }
    uint32_t EditPrinterParameters() override { return uint32_t{}; }
    uint32_t ConfigurePrinterByName(const char16_t*, uint32_t) override { return uint32_t{}; }
    uint32_t ConfigurePrinter(uint32_t) override { return uint32_t{}; }
    uint32_t SetPrinterSetupMode(uint32_t) override { return uint32_t{}; }
    uint32_t SetPrinterOption(uint32_t) override { return uint32_t{}; }
    uint32_t GetPrinterDescription(char16_t*, uint32_t) override { return uint32_t{}; }
    uint32_t ResetSettings() override { return uint32_t{}; }
    uint32_t ListPrinters(char16_t*, uint32_t*, uint32_t) override { return uint32_t{}; }
    uint32_t SetVerticalPosition(double) override { return uint32_t{}; }
    double GetVerticalPosition() override { return double{}; }
    uint32_t SetHorizontalPosition(double) override { return uint32_t{}; }
    double GetHorizontalPosition() override { return double{}; }
    uint32_t SkipLines(int32_t) override { return uint32_t{}; }
    uint32_t SetDestination(void*, int32_t, const char16_t*, uint32_t, int32_t, int32_t, int32_t, int32_t) override { return uint32_t{}; }
    uint32_t EndPrinting() override { return uint32_t{}; }
    uint32_t EndPage() override { return uint32_t{}; }
    uint32_t SkipPage() override { return uint32_t{}; }
    double GetPageWidth(int32_t) override { return double{}; }
    double GetPageHeight(int32_t) override { return double{}; }
    uint32_t SetMargins(double, double, double, double) override { return uint32_t{}; }
    double PicaToMM(double, uint32_t) override { return double{}; }
    int32_t MMToPica(double, uint32_t) override { return int32_t{}; }
    int32_t GetPageNumber(int32_t) override { return int32_t{}; }
    uint32_t IsStopped() override { return uint32_t{}; }
    uint32_t SetCancelWindow(uint32_t, const char16_t*, const char16_t*) override { return uint32_t{}; }
    uint32_t IsDocumentPrinted() override { return uint32_t{}; }
    uint32_t IsDocumentCancelled() override { return uint32_t{}; }
    uint32_t SelectFont(int32_t) override { return uint32_t{}; }
    uint32_t CreateFontByFamily(int32_t, int32_t, uint32_t, uint32_t, uint32_t, int32_t) override { return uint32_t{}; }
    uint32_t CreateFont(int32_t, int32_t, uint32_t, const char16_t*, uint32_t, int32_t) override { return uint32_t{}; }
    int32_t CreateDeviceFont(int32_t, int32_t, const char16_t*, int32_t, int32_t, int32_t) override { return int32_t{}; }
    double GetTextWidthForFont(int32_t, const char16_t*) override { return double{}; }
    double GetTextWidth(const char16_t*) override { return double{}; }
    double GetTextBoxHeight(int32_t, const char16_t*, double, uint32_t) override { return double{}; }
    double GetTextHeight(const char16_t*) override { return double{}; }
    double GetZoneHeight(const char16_t*, double, uint32_t, int32_t, int32_t) override { return double{}; }
    uint32_t SetDidotFont(uint32_t) override { return uint32_t{}; }
    int32_t GetCurrentFont() override { return int32_t{}; }
    uint32_t PrintText(const char16_t*, int32_t, int32_t) override { return uint32_t{}; }
    int32_t PrintZone(const char16_t*, double, double, double, double, uint32_t, int32_t, int32_t) override { return int32_t{}; }
    uint32_t PrintZoneRTF(void*) override { return uint32_t{}; }
    uint32_t DrawLine(double, double, double, double, double, uint32_t, int32_t) override { return uint32_t{}; }
    uint32_t DrawVerticalLine(double, double, double, uint32_t, int32_t) override { return uint32_t{}; }
    uint32_t DrawHorizontalLine(double, double, double, uint32_t, int32_t) override { return uint32_t{}; }
    uint32_t DrawNewLine(double, double, double, double, int32_t, double, uint32_t) override { return uint32_t{}; }
    uint32_t DrawFrame(double, double, double, double, double, int32_t, uint32_t, int32_t, int32_t) override { return uint32_t{}; }
    uint32_t DrawEllipse(double, double, double, double, double, int32_t, uint32_t, int32_t, int32_t) override { return uint32_t{}; }
    double GetImageHeight(void*, const char16_t*) override { return double{}; }
    double GetImageWidth(void*, const char16_t*) override { return double{}; }
    uint32_t PrintImageFromObject(uint32_t, uint32_t, void*, uint32_t, const double reals[8]) override { return uint32_t{}; }
    uint32_t PrintImage(void*, const char16_t*, int32_t, const double reals[8]) override { return uint32_t{}; }
    uint32_t SetTransparentMagenta(uint32_t) override { return uint32_t{}; }
    uint32_t PrintBarCode(const char16_t*, int32_t, double, double, double, double, uint32_t) override { return uint32_t{}; }
    void SetPageMargins(double, double, double, double, double* width, double* height) override {
        *width = pageWidth;
        *height = pageHeight;
    }
    uint32_t StartPageFlow(void*, void*, const char16_t* name, double, void*, void*, uint32_t, uint32_t, uint32_t, double, double, uint32_t) override { return Record(u"StartPageFlow", name); }
    uint32_t PlacePageFlowItem(void*, uint32_t, double, double*) override { return uint32_t{}; }
    double GetZero(void*, double, uint32_t) override { return double{}; }
    uint32_t GetPageFlowState(void*) override { return uint32_t{}; }
    uint32_t EndPageFlowPage() override { return uint32_t{}; }
    uint32_t EndPageFlow() override { return Record(u"EndPageFlow", nullptr); }
    uint32_t Abort() override { return uint32_t{}; }
    double GetPrinterValue1() override { return minimumMargin; }
    double GetPrinterValue2() override { return minimumMargin; }
    double GetPrinterValue3() override { return double{}; }
    double GetPrinterValue4() override { return double{}; }
    void BindCaller(void*, void*) override {}
    void SetPageFlowTop(double height) override { flowTops.push_back(height); }
    uint32_t GetPrinterInfo(char16_t*, uint32_t, uint32_t, uint32_t, uint32_t) override { return uint32_t{}; }
    void Flush() override { Record(u"Flush", nullptr); }
    uint32_t SetLink(const char16_t*, const char16_t*, uint32_t, const char16_t*) override { return uint32_t{}; }
    void SetDestinationFlag() override {}
    void SetHtmlBackground(uint32_t) override {}
    uint32_t IsStoppedWithCode(uint32_t* code) override {
        if (pollsBeforeStop < 0 || pollsBeforeStop-- > 0) return 0;
        *code = stopCode;
        return 1;
    }
    uint32_t EndPageFlowWithCode(uint32_t* again) override {
        *again = 0;
        return Record(u"EndPageFlowWithCode", nullptr);
    }
    uint32_t SetLinkEx(const char16_t*, const char16_t*, uint32_t, const char16_t*, const char16_t*) override { return uint32_t{}; }
    uint32_t DrawFrameWithSides(double, double, double, double, double, int32_t, uint32_t, int32_t, int32_t, uint32_t) override { return uint32_t{}; }
    int32_t GetLastPageToPrint() override { return int32_t{}; }
    uint32_t GetZeroToo() override { return uint32_t{}; }
    uint32_t ApplySettingsTextEx(const char16_t* text) override { return Record(u"ApplySettingsTextEx", text); }
    uint32_t IsHtmlDestination() override { return htmlDestination; }
    uint32_t CreateFontEx(int32_t font, int32_t size, uint32_t style, const char16_t* face, uint32_t colour,
                          int32_t angle, uint32_t charset) override {
        std::u16string text;
        for (const long long n : {(long long)font, (long long)size, (long long)style}) text += Decimal(n) + u" ";
        text += face ? face : u"";
        for (const long long n : {(long long)colour, (long long)angle, (long long)charset}) text += u" " + Decimal(n);
        return Record(u"CreateFontEx", text.c_str());
    }
    void SetReportVerticalPosition(double) override {}
    void SetReportHorizontalPosition(double) override {}
    uint32_t SendFaxWithText(void*) override { return uint32_t{}; }
    uint32_t SendFax(void*) override { return uint32_t{}; }
    uint32_t RecordPageFonts() override { return uint32_t{}; }
    void ResetDestinations() override {}
    uint32_t GetZeroThree() override { return uint32_t{}; }
    void SetPDFParameterPair(uint32_t, uint32_t) override {}
    void RestrictPreviewOptions(uint32_t) override {}
    uint32_t DrawPolygon(const cabi::PolygonPoint*, int32_t, double, int32_t, uint32_t, int32_t, int32_t) override { return uint32_t{}; }
    void SetPDFParameter(uint32_t, uint32_t, uint32_t) override {}
    int32_t GetDestinationCode() override { return int32_t{}; }
    void* GetDestinationWindow() override { return nullptr; }
    void SetOpenDocumentValue(uint32_t) override {}
    uint32_t SetDestinationForReport(void*, void*, int32_t, const char16_t* name) override {
        return Record(u"SetDestinationForReport", name);
    }
    void LinkReportImages(void* value, double a, double b, double c, double d) override {
        std::u16string text = value ? static_cast<const char16_t*>(value) : u"";
        for (const double real : {a, b, c, d}) text += u" " + Decimal((long long)real);
        Record(u"LinkReportImages", text.c_str());
    }
    uint32_t BeginNestedJob(void*, void*, uint32_t, uint32_t) override { return uint32_t{}; }
    uint32_t PopJob() override { return uint32_t{}; }
    const char16_t* GetLastFileName() override { return nullptr; }
    CXError* GetErrorObject() override { return nullptr; }
    uint32_t CreateNestedJob(void*, void*, uint32_t, uint32_t, uint32_t) override { return uint32_t{}; }
    void SetReportValue1(uint32_t) override {}
    void EmptyOperation4() override {}
    void SetReportValue2(uint32_t) override {}
    uint32_t GetDestinationValue() override { return uint32_t{}; }
    void SetPageFlowMode() override {}
    void EmptyOperation5(uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void GetParameter(cabi::ValueCell*, uint32_t) override {}
    uint32_t SetParameterBinary(uint32_t, const void*) override { return uint32_t{}; }
    uint32_t SetParameterText(uint32_t, const char16_t*) override { return uint32_t{}; }
    uint32_t SetParameterInteger(uint32_t, int32_t) override { return uint32_t{}; }
    void DeletingDestructor(uint32_t) override {}
    uint32_t SetPreviewOptions(uint32_t, uint32_t) override { return uint32_t{}; }
    uint32_t GetObjectKind() override { return uint32_t{}; }
    uint32_t GetObjectLevel() override { return uint32_t{}; }
    uint32_t GetComponentNumber() override { return uint32_t{}; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}

protected:
    static std::u16string Decimal(long long n) {
        const std::string digits = std::to_string(n);
        return std::u16string(digits.begin(), digits.end());
    }
    uint32_t Record(const char16_t* operation, const char16_t* text) {
        lines.push_back({operation, text ? text : u""});
        return refuse.count(lines.back().text) ? 0 : 1;
    }
};
