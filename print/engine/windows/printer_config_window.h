// PrinterConfigWindow: the printer configuration window. Plane 1 lists the
// printer definitions and the default one (new, change, delete, default,
// confirm, cancel); plane 2 edits one definition (name, connection, port,
// URL or file, printer type; store, back).
#pragma once
#include <cstdint>
#include <string>

#include "frame/text/xstring.h"
#include "print/engine/string_array.h"
#include "print/engine/windows/window_runner.h"

namespace print {

class PrintController;
class PrinterDefinitionList;
struct PrinterDefinition;

class PrinterConfigWindow final : public WindowRunner {
public:
    // `printerTypes`: one type a line, each name before its first tab.
    PrinterConfigWindow(PrintController* job, PrinterDefinitionList& definitions, const char16_t* printerTypes);
    ~PrinterConfigWindow() override;

    // 1 when the window runs; `doneEvent` is signalled when it has ended.
    uint32_t Open(HWND parent, cabi::VMWindowObject* vm);
    HANDLE DoneEvent() const { return ownDoneEvent_; }
    uint32_t Cancelled() const { return cancelled_; }
    int32_t ChosenIndex() const { return chosenIndex_; }

private:
    void OnEvent(const char16_t* element, uint32_t code) override;

    void ShowFirstPlane();
    void FillPrinterList(int32_t row);
    void ShowDefaultPrinter();
    void FillDefinitionFields(const PrinterDefinition* definition);
    // The row picked in "ListeImprimante" when it names a definition; -1 else.
    int32_t SelectedDefinitionRow();
    void NewDefinition();
    void ChangeDefinition();
    void DeleteDefinition();
    void MakeDefault();
    void StoreDefinition();
    void LeavePlane2();
    void ConfirmWindow();
    void CancelWindow();

    PrintController* job_;
    HANDLE ownDoneEvent_;
    uint32_t cancelled_ = 0;
    CXString printerTypes_;
    PrinterDefinitionList& definitions_;
    int32_t editIndex_ = -1;
    CXStringArray typeList_;
    int32_t chosenIndex_ = -1;
};

}  // namespace print
