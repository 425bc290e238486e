// The chart control protocol between the VM's window engine and the chart
// component, called by slot on both sides.
//
// The window engine's side: the image control a chart draws into
// (ChartControlObject) and the script argument that names a control
// (VMControlArgument and the element behind it); ChartServiceOf asks the
// application object (abi/vm_application_object.h) for the chart
// component's object.
//
// The chart component's side: ChartServiceProxy (pQueryProxy 42),
// ChartService (one per chart manager), ChartControlInterface (one per
// chart, 45 slots) and the series interface (27 slots). Each begins with
// the common head: interface kind (1 proxy, 3 service, 5 control
// interface), 1, the component number 6 and three that do nothing.
#pragma once
#include <cstddef>
#include <cstdint>

#include "abi/vm_application_object.h"
#include "platform/win_types.h"

namespace cabi {

// The VM's image control (kinds 8 and 33) on its window.
class ChartControlObject {
public:
    virtual int32_t AddRef() = 0;
    virtual int32_t Release() = 0;
    virtual HWND WindowHandle() = 0;
    virtual int32_t Width() = 0;
    virtual int32_t Height() = 0;
    virtual uint32_t Kind() = 0;
    // Ends the drawing surface handed out before, if any.
    virtual void ReleaseSurface() = 0;
    // A device context drawing into the control's window.
    virtual HDC DrawingSurface() = 0;
    virtual void Refresh(uint32_t erase, uint32_t update) = 0;
    // The key the chart's persisted parameters are kept under; empty for none.
    virtual const char16_t* PersistenceKey() = 0;
    // The value the series sources read their context from.
    virtual uintptr_t ContextValue() = 0;
};

// The VM object behind a control argument: its control, with a reference.
class VMControlElement {
public:
    virtual int32_t AddRef() = 0;
    virtual int32_t Release() = 0;
    virtual ChartControlObject* Control() = 0;
};

// A script argument of type 57: its object, with a reference.
class VMControlArgument {
public:
    virtual VMControlElement* Object() = 0;
};

// A counted context object the chart keeps (window object, derived one).
class VMContextObject {
public:
    virtual int32_t AddRef() = 0;
    virtual int32_t Release() = 0;
};

class ChartWindowObject;  // abi/chart_sources.h
class ChartDataFiles;

class ChartInterfaceHead {
public:
    virtual uint32_t InterfaceKind() = 0;
    virtual uint32_t AnswerOne() = 0;
    virtual uint32_t ComponentNumber() = 0;
    virtual void Notify1() = 0;
    virtual void Notify2() = 0;
    virtual void Notify3() = 0;
};

// The source record of CreateSeries: its size word (at most sizeof), the
// source kind and its three texts.
struct ChartSourceRecord {
    uint32_t size;
    int32_t kind;
    const char16_t* texts[3];
};
static_assert(sizeof(ChartSourceRecord) == 32);

// The series interface (27 slots): the common head answering 1, 1, 6,
// then the operations below.
class ChartSeriesInterface : public ChartInterfaceHead {
public:
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    virtual uint32_t ReferenceCount() = 0;
    virtual uint32_t Query4() = 0;
    virtual void* BaseObject() = 0;
    virtual uint32_t ToBytes(uint8_t** buffer) = 0;
    virtual void FreeBytes(uint8_t* buffer) = 0;
    virtual const char16_t* GetLegend() const = 0;
    virtual void SetLegend(const char16_t* text) = 0;
    virtual int32_t GetSourceKind() = 0;
    virtual void SetSourceKind(int32_t kind) = 0;
    virtual const char16_t* SourceText1() = 0;
    virtual const char16_t* SourceText2() = 0;
    virtual const char16_t* SourceText3() = 0;
    virtual uint32_t SetSourceTexts(const char16_t* t1, const char16_t* t2, const char16_t* t3) = 0;
    virtual uint32_t GetAutoRefresh() = 0;
    virtual void SetAutoRefresh(uint32_t on) = 0;
    virtual int32_t GetThickness() const = 0;
    virtual void SetThickness(int32_t thickness) = 0;
    virtual uint32_t GetColour() const = 0;
    virtual void SetColour(uint32_t colour) = 0;
};

// What the element interface writes a property into, and reads one from:
// each answers non-zero when it took or gave the value, else sets the
// error word.
class ChartValueSink {
public:
    virtual uint32_t PutInteger(int32_t value) = 0;
    virtual uint32_t PutText(const char16_t* text) = 0;
    virtual uint32_t PutBoolean(uint32_t value) = 0;
    virtual uint32_t PutReal(double value) = 0;
};

class ChartValueSource {
public:
    virtual uint32_t ReadUnsigned(uint32_t* out, uint32_t* error) = 0;   // type 4
    virtual uint32_t ReadText(const char16_t** out, uint32_t* error) = 0;  // type 18
    virtual uint32_t ReadInteger(int32_t* out, uint32_t* error) = 0;      // type 8
    virtual uint32_t ReadBoolean(uint32_t* out, uint32_t* error) = 0;     // type 1
};

// The element interface of a series (39 slots): the VM reads and writes
// the series' properties and values through it. The series interface's
// base object (slot 10) is this interface.
class ChartElementInterface {
public:
    virtual ChartElementInterface* Self() = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    virtual void* BaseObject() = 0;
    virtual const char16_t* GetLegend() const = 0;
    virtual void SetLegend(const char16_t* text) = 0;
    virtual uint32_t Zero7() { return 0; }
    virtual uint32_t Zero8() { return 0; }
    virtual uint32_t Zero9() { return 0; }
    virtual uint32_t Zero10() { return 0; }
    virtual uint32_t Zero11() { return 0; }
    virtual uint32_t Zero12() { return 0; }
    virtual uint32_t Zero13() { return 0; }
    virtual uint32_t Zero14() { return 0; }
    virtual uint32_t Zero15() { return 0; }
    virtual uint32_t Zero16() { return 0; }
    virtual uint32_t Zero17() { return 0; }
    virtual uint32_t Zero18() { return 0; }
    virtual uint32_t Zero19() { return 0; }
    virtual uint32_t Zero20() { return 0; }
    virtual uint32_t Three21() { return 3; }
    virtual uint32_t One22() { return 1; }
    virtual uint32_t Zero23() { return 0; }
    virtual ChartElementInterface* Counted24() = 0;
    virtual uint32_t Zero25() { return 0; }
    virtual void Nothing26() {}
    virtual void Nothing27() {}
    virtual void Nothing28() {}
    virtual void Nothing29() {}
    virtual void Nothing30() {}
    virtual void Nothing31() {}
    virtual void Nothing32() {}
    virtual void Nothing33() {}
    virtual void Nothing34() {}
    virtual void Nothing35() {}
    virtual uint32_t GetProperty(int32_t index, ChartValueSink* sink, uint32_t* error) = 0;
    virtual uint32_t SetProperty(int32_t index, ChartValueSource* source, uint32_t* error) = 0;
    virtual uint32_t GetValueAt(int32_t category, double* value) = 0;
    virtual uint32_t SetValueAt(int32_t category, double value, uint32_t* error) = 0;
};

class ChartControlInterface : public ChartInterfaceHead {
public:
    virtual uint32_t AddRef() = 0;                                                      // 6
    virtual uint32_t Release() = 0;                                                     // 7
    virtual uint32_t ReferenceCount() = 0;                                              // 8
    virtual uint32_t HasChart() = 0;                                                    // 9
    virtual uint32_t OwnsChart() = 0;                                                   // 10
    virtual void DetachChart() = 0;                                                     // 11
    virtual const char16_t* Name() = 0;                                                 // 12
    virtual void SetName(const char16_t* name) = 0;                                     // 13
    virtual uint32_t SetDestinationControl(ChartControlObject* control) = 0;            // 14
    virtual void Spare15() = 0;                                                         // 15
    virtual uint32_t ClearDestination(uint32_t apply) = 0;                              // 16
    virtual uint32_t Draw(ChartWindowObject* window, ChartDataFiles* derived) = 0;       // 17
    virtual uint32_t SetContext(ChartWindowObject* window, ChartDataFiles* derived) = 0;  // 18
    virtual uintptr_t GetTag() = 0;                                                     // 19
    virtual void SetTag(uintptr_t tag) = 0;                                             // 20
    virtual int32_t FindZone(POINT point, RECT* rectangle, int32_t index) = 0;          // 21
    virtual const char16_t* GetText(int32_t index) = 0;                                 // 22
    virtual uint32_t SetText(int32_t index, const char16_t* text) = 0;                  // 23
    virtual uint32_t GetFontRecord(int32_t index, void** record) = 0;                   // 24
    virtual uint32_t SetFontRecord(int32_t index, const void* record) = 0;              // 25
    virtual uint32_t GetAxisSettings(void** record) = 0;                                // 26
    virtual uint32_t SetAxisSettings(const void* record) = 0;                           // 27
    virtual uint32_t GetChartParameters(void** record) = 0;                             // 28
    virtual uint32_t SetChartParameters(const void* record) = 0;                        // 29
    virtual uint32_t GetExtraSettings(void** record) = 0;                               // 30
    virtual uint32_t SetExtraSettings(const void* record) = 0;                          // 31
    virtual ChartSeriesInterface* SeriesAt(int32_t index) = 0;                          // 32
    virtual int32_t SeriesCount() = 0;                                                  // 33
    virtual ChartSeriesInterface* CreateSeries(int32_t index, const ChartSourceRecord* record) = 0;  // 34
    virtual uint32_t ReplaceSeries(int32_t index, ChartSeriesInterface* series) = 0;   // 35
    virtual uint32_t RemoveSeries(ChartSeriesInterface* series) = 0;                    // 36
    virtual uint32_t RemoveSeriesAt(int32_t index) = 0;                                 // 37
    virtual uint32_t RemoveAllSeries() = 0;                                             // 38
    virtual ChartControlInterface* Self() = 0;                                          // 39
    virtual int32_t ClassTypeOf(int32_t type) = 0;                                      // 40
    virtual uint32_t GetLabelFlags(uint32_t* flags, uint32_t count) = 0;                // 41
    virtual uint32_t SetLabelFlags(const uint32_t* flags, uint32_t count) = 0;          // 42
    virtual ChartSeriesInterface* GetLabelSeries() = 0;                                 // 43
    virtual uint32_t ReplaceLabelSeries(ChartSeriesInterface* series) = 0;              // 44
};

class ChartService : public ChartInterfaceHead {
public:
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    virtual uint32_t HasManager() = 0;
    virtual ChartControlInterface* NewChart(const char16_t* baseName, int32_t type) = 0;
    virtual uint32_t ReleaseChartControl(ChartControlInterface* control) = 0;
    virtual ChartControlInterface* ChartControlByName(const char16_t* name) = 0;
    virtual ChartSeriesInterface* NewValueSeries() = 0;
    virtual ChartSeriesInterface* ValueSeriesFromBytes(const uint8_t* image, size_t length,
                                                       const ChartSourceRecord* source, void* context) = 0;
    virtual uint32_t AnswerZero() = 0;
    virtual ChartSeriesInterface* NewLabelSeries() = 0;
    virtual ChartSeriesInterface* LabelSeriesFromBytes(const uint8_t* image, size_t length,
                                                       const ChartSourceRecord* source, void* context) = 0;
};

class ChartServiceProxy : public ChartInterfaceHead {
public:
    virtual void Destroy() = 0;
    virtual uint32_t AnswerZero() = 0;
    virtual ChartService* ChartServiceOf(VMApplicationObject* object, const char16_t* key, uint32_t reg) = 0;
    virtual ChartService* ServiceOf(void* componentObject) = 0;
};

inline constexpr uint32_t kChartServiceProxyId = 42;
// The decorated name the window procedure is exported under:
// LRESULT WndProcChamp(HWND, UINT, WPARAM, LPARAM).
inline constexpr const char* kWndProcChampSymbol = "_Z12WndProcChampP6HWND__jml";

}  // namespace cabi
