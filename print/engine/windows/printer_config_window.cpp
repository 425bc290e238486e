#include "print/engine/windows/printer_config_window.h"

#include <memory>

#include "frame/messages/message_text.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_vm_objects.h"
#include "print/engine/settings/printer_definitions.h"

namespace print {
namespace {

constexpr uint32_t kClickEvent = 32;
constexpr uint32_t kButtonEvent = 18;

constexpr uint32_t kNoTypeRow = 3891;
constexpr uint32_t kNameMissing = 3896;
constexpr uint32_t kNameExists = 3898;
constexpr uint32_t kUrlMissing = 3899;
constexpr uint32_t kFileMissing = 3900;
constexpr uint32_t kNameTaken = 3901;
constexpr uint32_t kNoDefinitions = 3902;

constexpr char16_t kWindow[] = u"VX_Config";
constexpr char16_t kVgaWindow[] = u"VX_Config_VGA";
constexpr char16_t kPlane1[] = u"Plan1";
constexpr char16_t kPlane2[] = u"Plan2";
constexpr char16_t kPrinterList[] = u"ListeImprimante";
constexpr char16_t kDefaultPrinter[] = u"ImprimanteDefaut";
constexpr char16_t kName[] = u"Nom_imprimante";
constexpr char16_t kConnectionList[] = u"ListeType";
constexpr char16_t kShowConnection[] = u"OnSelectType";
constexpr char16_t kPortCombo[] = u"ComboCOM";
constexpr char16_t kUrl[] = u"URL";
constexpr char16_t kTypeCombo[] = u"ComboImprimante";

using Handler = void (PrinterConfigWindow::*)();

bool SameName(const char16_t* a, const char16_t* b) { return CXString(a).EqualsNoCaseText(b) != 0; }

}  // namespace

PrinterConfigWindow::PrinterConfigWindow(PrintController* job, PrinterDefinitionList& definitions,
                                         const char16_t* printerTypes)
    : job_(job), ownDoneEvent_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      printerTypes_(printerTypes ? printerTypes : u""), definitions_(definitions) {}

PrinterConfigWindow::~PrinterConfigWindow() {
    WaitForThread();
    CloseHandle(ownDoneEvent_);
}

uint32_t PrinterConfigWindow::Open(HWND parent, cabi::VMWindowObject* vm) {
    if (!PrepareEngine(VmInterface())) return 0;
    CXError error;
    SetNames(GetProjectValue(&error) ? kVgaWindow : kWindow, kWindow);
    // Held from the start, so that no event comes before the first fill.
    std::lock_guard guard(lock_);
    RunWindow(ownDoneEvent_, vm, parent);
    if (failed_) return 0;
    ShowFirstPlane();
    return 1;
}

void PrinterConfigWindow::OnEvent(const char16_t* element, uint32_t code) {
    struct Route {
        uint32_t code;
        const char16_t* element;
        Handler handler;
    };
    static const Route kRoutes[] = {
        {kButtonEvent, u"Annule1", &PrinterConfigWindow::CancelWindow},
        {kButtonEvent, u"Valide1", &PrinterConfigWindow::ConfirmWindow},
        {kButtonEvent, u"Annule2", &PrinterConfigWindow::LeavePlane2},
        {kButtonEvent, u"Valide2", &PrinterConfigWindow::StoreDefinition},
        {kClickEvent, u"Nouveau", &PrinterConfigWindow::NewDefinition},
        {kClickEvent, u"Modifier", &PrinterConfigWindow::ChangeDefinition},
        {kClickEvent, u"Supprimer", &PrinterConfigWindow::DeleteDefinition},
        {kClickEvent, u"Defaut", &PrinterConfigWindow::MakeDefault},
    };
    for (const Route& route : kRoutes)
        if (route.code == code && SameName(element, route.element)) return (this->*route.handler)();
}

void PrinterConfigWindow::ShowFirstPlane() {
    RunElementCode(kPlane1);
    if (definitions_.Count() > 0) return FillPrinterList(-1);
    ShowMessage(kNoDefinitions, false);
    RunElementCode(kPlane2);
    FillDefinitionFields(nullptr);
}

void PrinterConfigWindow::FillPrinterList(int32_t row) {
    ClearRows(kPrinterList);
    for (int32_t i = 0; i < definitions_.Count(); ++i) AddRow(kPrinterList, definitions_.At(i)->name.GetText());
    SelectRow(kPrinterList, row == -1 ? 1 : row);
    ShowDefaultPrinter();
}

void PrinterConfigWindow::ShowDefaultPrinter() {
    const PrinterDefinition* definition = definitions_.DefaultDefinition();
    RunElementCode(kDefaultPrinter, definition ? definition->name.GetText() : nullptr);
}

void PrinterConfigWindow::FillDefinitionFields(const PrinterDefinition* definition) {
    if (typeList_.Count() == 0) {
        ClearRows(kTypeCombo);
        CXString noType;
        frame::bGetMessageString(kNoTypeRow, noType);
        AddRow(kTypeCombo, noType.GetText());
        // Lines end at any run of CR and LF; a name ends at its first tab.
        const std::u16string types(printerTypes_.GetText() ? printerTypes_.GetText() : u"");
        size_t at = 0;
        while (at < types.size()) {
            const size_t end = types.find_first_of(u"\r\n", at);
            const std::u16string line = types.substr(at, end == std::u16string::npos ? end : end - at);
            if (!line.empty()) typeList_.Add(line.substr(0, line.find(u'\t')).c_str());
            at = end == std::u16string::npos ? types.size() : types.find_first_not_of(u"\r\n", end);
            if (at == std::u16string::npos) break;
        }
        typeList_.SortAscending();
        for (int32_t i = 0; i < typeList_.Count(); ++i) AddRow(kTypeCombo, typeList_.GetAt(i)->GetText());
    }
    if (definition) {
        const int32_t typeRow = FindRow(kTypeCombo, definition->printerType.GetText());
        SelectRow(kTypeCombo, typeRow < 1 ? 1 : typeRow);
        SetElementText(kName, definition->name.GetText());
        if (definition->connection == kSerialConnection) SelectRow(kPortCombo, definition->comPort);
        if (definition->connection == kUrlConnection) SetElementText(kUrl, definition->url.GetText());
        if (definition->connection == kFileConnection) SetElementText(kUrl, definition->file.GetText());
        SelectRow(kConnectionList, definition->connection + 1);
        editIndex_ = definitions_.FindIndexByName(definition->name.GetText());
    } else {
        SelectRow(kTypeCombo, 1);
        SelectRow(kConnectionList, 1);
        SetElementText(kUrl, u"");
        SetElementText(kName, u"");
        SelectRow(kPortCombo, 1);
        editIndex_ = -1;
    }
    RunElementCode(kShowConnection);
}

int32_t PrinterConfigWindow::SelectedDefinitionRow() {
    const int32_t row = SelectedRow(kPrinterList);
    return row >= 1 && row <= definitions_.Count() ? row : -1;
}

void PrinterConfigWindow::NewDefinition() {
    RunElementCode(kPlane2);
    FillDefinitionFields(nullptr);
}

void PrinterConfigWindow::ChangeDefinition() {
    const int32_t row = SelectedDefinitionRow();
    if (row < 0) return;
    RunElementCode(kPlane2);
    FillDefinitionFields(definitions_.At(row - 1));
}

void PrinterConfigWindow::DeleteDefinition() {
    const int32_t row = SelectedDefinitionRow();
    if (row < 0) return;
    definitions_.Remove(row - 1);
    if (definitions_.Count() > 0) return FillPrinterList(-1);
    RunElementCode(kPlane2);
    FillDefinitionFields(nullptr);
}

void PrinterConfigWindow::MakeDefault() {
    const int32_t row = SelectedDefinitionRow();
    if (row < 0) return;
    PrinterDefinition* chosen = definitions_.At(row - 1);
    if (chosen->isDefault) return;
    if (PrinterDefinition* previous = definitions_.DefaultDefinition()) previous->isDefault = 0;
    chosen->isDefault = 1;
    ShowDefaultPrinter();
}

void PrinterConfigWindow::StoreDefinition() {
    const std::u16string name = GetElementText(kName);
    const int32_t kind = SelectedRow(kConnectionList) - 1;
    const std::u16string text = GetElementText(kUrl);
    if (name.empty() || !IsValidDefinitionName(name.c_str())) {
        ShowMessage(kNameMissing, false);
        return FocusElement(kName);
    }
    if ((kind == kUrlConnection || kind == kFileConnection) && text.empty()) {
        ShowMessage(kind == kUrlConnection ? kUrlMissing : kFileMissing, false);
        return FocusElement(kUrl);
    }
    PrinterDefinition* definition = nullptr;
    if (editIndex_ == -1) {
        definition = definitions_.FindByName(name.c_str());
        if (definition && !ShowMessage(kNameExists, true)) return FocusElement(kName);
        if (!definition) {
            definitions_.Append(std::make_unique<PrinterDefinition>());
            definition = definitions_.At(definitions_.Count() - 1);
        }
    } else {
        const int32_t found = definitions_.FindIndexByName(name.c_str());
        if (found >= 0 && found != editIndex_) {
            ShowMessage(kNameTaken, false);
            return FocusElement(kName);
        }
        definition = definitions_.At(editIndex_);
        if (!definition) return;
    }
    definition->name = name.c_str();
    // Without a row of the list the kind is taken as infrared.
    definition->connection = kind >= kSerialConnection && kind <= kFileConnection ? kind : kInfraredConnection;
    const int32_t typeRow = SelectedRow(kTypeCombo);
    const CXString* type = typeRow >= 2 ? typeList_.GetAt(typeRow - 2) : nullptr;
    definition->printerType = type ? type->GetText() : u"";
    definition->url = u"";
    definition->file = u"";
    if (definition->connection == kSerialConnection) {
        const int32_t port = SelectedRow(kPortCombo);
        definition->comPort = port >= 1 ? port : 1;
    }
    if (definition->connection == kUrlConnection) definition->url = text.c_str();
    if (definition->connection == kFileConnection) definition->file = text.c_str();
    if (definitions_.Count() == 1) definition->isDefault = 1;
    RunElementCode(kPlane1);
    FillPrinterList(editIndex_ == -1 ? definitions_.Count() : editIndex_ + 1);
}

void PrinterConfigWindow::LeavePlane2() {
    if (definitions_.Count() == 0) return CancelWindow();
    RunElementCode(kPlane1);
}

void PrinterConfigWindow::ConfirmWindow() {
    cancelled_ = 0;
    definitions_.SaveAll();
    const int32_t row = SelectedRow(kPrinterList);
    chosenIndex_ = row >= 1 ? row - 1 : -1;
    CloseWindow();
}

void PrinterConfigWindow::CancelWindow() {
    cancelled_ = 1;
    CloseWindow();
}

}  // namespace print
