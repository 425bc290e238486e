// The printer configuration window, each case a run of the scripted user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abi/vm_window_object.h"
#include "frame/errors/xerror.h"
#include "platform/window/message_box_flags.h"
#include "print/engine/settings/printer_definitions.h"
#include "print/engine/settings/registered_printer_settings.h"
#include "print/engine/windows/printer_config_window.h"
#include "print/engine/windows/printer_types.h"
#include "print/engine/print_vm_objects.h"
#include "vm/binding/vm_host.h"
#include "vm/page_object/page_object.h"
#include "tests/print/windows/window_fixture.h"

namespace {

using print::PrinterDefinition;
using print::PrinterDefinitionList;

// Lines end in CR LF or a bare LF, one line is blank, and Mono has no tab after its name. Sorted
// below the message in row 1, the names take rows 2 to 4, so picking row 3 means Mono.
constexpr char16_t kTypes[] = u"Zebra\tZ1\r\n\r\nAlpha\tA\nMono\n";

// What remains of a run once the window object is gone. The chosen index counts from 0, while the
// rows picked in the scripts count from 1; -1 means that no definition was chosen.
struct Outcome {
    uint32_t opened;
    uint32_t cancelled;
    int32_t chosen;
    std::vector<std::u16string> log;
};

class ConfigWindowTest : public printtest::WindowTest {
protected:
    // Definitions are appended in call order, so the first one defined is index 0 and row 1 of the
    // list. The list takes ownership of each.
    void Define(const char16_t* name, int32_t connection, const char16_t* type, int32_t isDefault = 0) {
        auto definition = std::make_unique<PrinterDefinition>();
        definition->name = name;
        definition->connection = connection;
        definition->printerType = type;
        definition->isDefault = isDefault;
        definitions.Append(std::move(definition));
    }
    // Plays one script against a new window and returns what it left. The script is set before the
    // window opens, and every script here ends with a step that closes the window, because the
    // wait below has no other way out.
    Outcome Run(const char16_t* script, const char16_t* window = u"VX_Config") {
        vm::SetWindowScript(window, script);
        CXError error;
        cabi::VMWindowObject* vm = print::RequestVmWindowObject(&error);
        Outcome outcome{};
        {
            // The inner scope destroys the window object before the VM object it was opened with
            // is released. The results are therefore read inside the scope.
            print::PrinterConfigWindow config(&job, definitions, kTypes);
            outcome.opened = config.Open(nullptr, vm);
            // The wait pumps messages so that the window can work on this thread meanwhile. It is
            // skipped when nothing opened.
            if (outcome.opened) print::WaitWithMessagePump(config.DoneEvent(), -1);
            outcome.cancelled = config.Cancelled();
            outcome.chosen = config.ChosenIndex();
        }
        if (vm) vm->Release();
        outcome.log = vm::LastWindowLog(window);
        return outcome;
    }

    PrinterDefinitionList definitions;
};

TEST_F(ConfigWindowTest, AnEmptyListOpensOnPlaneTwoAndBackCancels) {
    // With no definitions there is no list to go back to, so the back button of plane two cancels
    // the whole window.
    const Outcome out = Run(u"press Annule2 18");
    EXPECT_EQ(out.opened, 1u);
    EXPECT_EQ(out.cancelled, 1u);
    EXPECT_EQ(out.chosen, -1);
    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{u"Aucune imprimante n'est définie : créez-en une."});
    EXPECT_EQ(platform::window::MessageBoxRecords()[0].caption, u"Configuration des imprimantes");
    EXPECT_TRUE(Logged(out.log, u"code Plan1"));
    EXPECT_TRUE(Logged(out.log, u"code Plan2"));
    // The types: row 1 the message, then the names before their tabs, sorted.
    std::vector<std::u16string> rows;
    // The prefix is 20 characters long with its trailing space, so substr(20) leaves just the
    // row's text.
    for (const std::u16string& line : out.log)
        if (line.rfind(u"add ComboImprimante ", 0) == 0) rows.push_back(line.substr(20));
    EXPECT_EQ(rows, (std::vector<std::u16string>{u"(aucun type d'imprimante)", u"Alpha", u"Mono", u"Zebra"}));
    EXPECT_TRUE(std::any_of(out.log.begin(), out.log.end(),
                            [](const std::u16string& line) { return line.rfind(u"WM_CLOSE 1040398 ", 0) == 0; }));
}

TEST_F(ConfigWindowTest, TheFirstStoredDefinitionIsTheDefaultAndConfirmChoosesAndSaves) {
    // Plane two is already showing because the list is empty. Row 3 of the connections is the URL
    // one, Valide2 stores the definition and returns to the list, and Valide1 confirms it. The
    // default button is never pressed, yet the only definition becomes the default.
    const Outcome out = Run(u"type Nom_imprimante Bureau\n"
                            u"pick ListeType 3\n"
                            u"type URL http://imprimante.local/\n"
                            u"pick ComboImprimante 3\n"
                            u"press Valide2 18\n"
                            u"press Valide1 18\n");
    EXPECT_EQ(out.cancelled, 0u);
    EXPECT_EQ(out.chosen, 0);
    ASSERT_EQ(definitions.Count(), 1);
    const PrinterDefinition& stored = *definitions.At(0);
    EXPECT_EQ(std::u16string(stored.name.GetText()), u"Bureau");
    EXPECT_EQ(stored.connection, print::kUrlConnection);
    EXPECT_EQ(std::u16string(stored.url.GetText()), u"http://imprimante.local/");
    EXPECT_EQ(std::u16string(stored.printerType.GetText()), u"Mono");
    EXPECT_EQ(stored.isDefault, 1);
    EXPECT_TRUE(Logged(out.log, u"code ImprimanteDefaut Bureau"));
    // A second list loaded from the store shows that confirming saved the definition and did not
    // just change the one in memory.
    PrinterDefinitionList reread;
    ASSERT_EQ(reread.LoadAll(), 1u);
    ASSERT_EQ(reread.Count(), 1);
    EXPECT_EQ(reread.At(0)->isDefault, 1);
}

// Each case starts from an empty list, hence on plane two, and tries to store an incomplete
// definition. A name with a backslash is refused just like a missing one, and the URL field also
// holds the output file's name, so both connections send the focus there.
TEST_F(ConfigWindowTest, MissingFieldsAreToldAndKeepTheFocus) {
    struct Case {
        const char16_t* script;
        const char16_t* message;
        const char16_t* focus;
    } cases[] = {
        {u"press Valide2 18\nclose", u"Donnez un nom à l'imprimante.", u"focus Nom_imprimante"},
        {u"type Nom_imprimante a\\b\npress Valide2 18\nclose", u"Donnez un nom à l'imprimante.",
         u"focus Nom_imprimante"},
        {u"type Nom_imprimante Web\npick ListeType 3\npress Valide2 18\nclose", u"Donnez l'adresse (URL) de l'imprimante.",
         u"focus URL"},
        {u"type Nom_imprimante Fichier\npick ListeType 4\npress Valide2 18\nclose", u"Donnez le nom du fichier de sortie.",
         u"focus URL"},
    };
    for (const Case& c : cases) {
        // The message records would otherwise add up over the cases, and the count of 2 below
        // would fail from the second case on.
        platform::window::ResetMessageBoxScript();
        const Outcome out = Run(c.script);
        const std::vector<std::u16string> texts = MessageTexts();
        ASSERT_EQ(texts.size(), 2u);  // the empty list's notice first
        EXPECT_EQ(texts[1], c.message);
        EXPECT_TRUE(Logged(out.log, c.focus));
        // Nothing may be stored, also because the next case relies on the list still being empty.
        EXPECT_EQ(definitions.Count(), 0);
        // Closing the window is not cancelling: the flag stays 0 and only the index -1 tells that
        // nothing was chosen.
        EXPECT_EQ(out.cancelled, 0u);  // closed by the user
        EXPECT_EQ(out.chosen, -1);
    }
}

TEST_F(ConfigWindowTest, ANewDefinitionUnderAnExistingNameAsksFirst) {
    Define(u"Atelier", print::kInfraredConnection, u"");
    Define(u"Bureau", print::kInfraredConnection, u"Zebra", 1);
    // The answers are used in order. The first Valide2 gets No and leaves the entered fields in
    // place, so the second Valide2 needs no retyping; it gets Yes and stores.
    platform::window::QueueMessageBoxAnswer(IDNO);
    platform::window::QueueMessageBoxAnswer(IDYES);
    const Outcome out = Run(u"press Nouveau 32\n"
                            u"type Nom_imprimante atelier\n"
                            u"pick ListeType 1\n"
                            u"pick ComboCOM 2\n"
                            u"press Valide2 18\n"
                            u"press Valide2 18\n"
                            u"press Annule1 18\n");
    EXPECT_EQ(MessageTexts(), (std::vector<std::u16string>{u"Une imprimante porte déjà ce nom. Voulez-vous la remplacer ?",
                                                           u"Une imprimante porte déjà ce nom. Voulez-vous la remplacer ?"}));
    EXPECT_EQ(platform::window::MessageBoxRecords()[0].flags & MB_YESNO, MB_YESNO);
    ASSERT_EQ(definitions.Count(), 2);
    // The name typed as "atelier" matched "Atelier", so names are compared without regard to case.
    // The replacement keeps index 0 and takes the new spelling.
    EXPECT_EQ(std::u16string(definitions.At(0)->name.GetText()), u"atelier");  // overwritten, not added
    EXPECT_EQ(definitions.At(0)->connection, print::kSerialConnection);
    EXPECT_EQ(definitions.At(0)->comPort, 2);
    EXPECT_TRUE(Logged(out.log, u"select ListeImprimante 2"));  // the last row
    EXPECT_EQ(out.cancelled, 1u);  // cancelled: the edits stay
}

// Unlike a new definition, which may replace its namesake after a question, an edited one must not
// take over another's name. There is a plain refusal, and the definition in the list keeps its old
// name.
TEST_F(ConfigWindowTest, ANameTakenByAnotherDefinitionIsRefused) {
    Define(u"Atelier", print::kInfraredConnection, u"Inconnu");
    Define(u"Bureau", print::kInfraredConnection, u"");
    const Outcome out = Run(u"pick ListeImprimante 1\n"
                            u"press Modifier 32\n"
                            u"type Nom_imprimante Bureau\n"
                            u"press Valide2 18\n"
                            u"close");
    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{u"Ce nom est déjà celui d'une autre imprimante."});
    EXPECT_TRUE(Logged(out.log, u"select ComboImprimante 1"));  // a type not offered: row 1
    EXPECT_EQ(std::u16string(definitions.At(0)->name.GetText()), u"Atelier");
}

TEST_F(ConfigWindowTest, DeleteGoesAtOnceAndDefaultMovesOnlyToAnother) {
    Define(u"Atelier", print::kInfraredConnection, u"", 1);
    Define(u"Bureau", print::kInfraredConnection, u"");
    Define(u"Cave", print::kInfraredConnection, u"");
    // The definitions are saved first so that the delete has a stored key to remove.
    ASSERT_EQ(definitions.SaveAll(), 1u);
    // The script moves the default from row 1 to row 2 and deletes row 3. The unknown button and
    // the Valide1 press with code 99 must do nothing: had the latter confirmed, the run would not
    // count as cancelled.
    const Outcome out = Run(u"pick ListeImprimante 1\n"
                            u"press Defaut 32\n"  // already the default: nothing
                            u"pick ListeImprimante 2\n"
                            u"press Defaut 32\n"
                            u"pick ListeImprimante 3\n"
                            u"press Supprimer 32\n"
                            u"press Inconnu 18\n"
                            u"press Valide1 99\n"
                            u"press Annule1 18\n");
    EXPECT_EQ(out.cancelled, 1u);
    ASSERT_EQ(definitions.Count(), 2);
    EXPECT_EQ(definitions.At(0)->isDefault, 0);
    EXPECT_EQ(definitions.At(1)->isDefault, 1);
    // Pressing Defaut on the definition that is already the default must not write the label
    // again, which would make the count 4.
    int defaults = 0;
    for (const std::u16string& line : out.log) defaults += line.rfind(u"code ImprimanteDefaut", 0) == 0;
    EXPECT_EQ(defaults, 3);  // the first fill, the move, the list after the delete
    PrinterDefinitionList reread;
    ASSERT_EQ(reread.LoadAll(), 1u);
    EXPECT_EQ(reread.Count(), 2);  // the key went at once, though cancelled
}

TEST_F(ConfigWindowTest, ConfirmWithoutARowReportsNone) {
    Define(u"Atelier", print::kInfraredConnection, u"");
    // Row -1 clears the selection. Confirming then closes the window without the cancelled flag,
    // so a caller must check the index as well before using a definition.
    const Outcome out = Run(u"pick ListeImprimante -1\npress Valide1 18");
    EXPECT_EQ(out.cancelled, 0u);
    EXPECT_EQ(out.chosen, -1);
}

TEST_F(ConfigWindowTest, AStoreWithoutAConnectionRowIsInfraredWithoutType) {
    // Both lists are left without a selection, and storing falls back to infrared, port 1 and an
    // empty type instead of refusing the definition.
    const Outcome out = Run(u"type Nom_imprimante Poche\npick ListeType -1\npick ComboImprimante -1\n"
                            u"press Valide2 18\npress Valide1 18");
    ASSERT_EQ(definitions.Count(), 1);
    EXPECT_EQ(definitions.At(0)->connection, print::kInfraredConnection);
    EXPECT_EQ(definitions.At(0)->comPort, 1);
    EXPECT_TRUE(definitions.At(0)->printerType.IsEmpty());
    EXPECT_EQ(out.chosen, 0);
}

TEST_F(ConfigWindowTest, TheVgaWindowComesFirstOnAVgaScreen) {
    // The screen setting is changed and the held VM objects are released before Run opens the
    // window. The log is then read under the VGA window's name, so it has content only if that
    // variant opened.
    vm::PrintServiceObjectSettings().projectValue = 1;
    print::ReleaseVmObjects();
    const Outcome out = Run(u"press Annule2 18", u"VX_Config_VGA");
    EXPECT_EQ(out.opened, 1u);
    EXPECT_TRUE(Logged(out.log, u"code Plan2"));
}

TEST_F(ConfigWindowTest, WithoutTheEngineNothingOpens) {
    // Binding null answers false and leaves no engine, so Open must fail and no window may leave a
    // log. The last line checks that an engine can be bound again afterwards.
    ASSERT_FALSE(print::BindWindowEngine(nullptr));
    const Outcome out = Run(u"close");
    EXPECT_EQ(out.opened, 0u);
    EXPECT_TRUE(out.log.empty());
    ASSERT_TRUE(print::BindWindowEngine(&vm::TheVMHost()));
}

TEST_F(ConfigWindowTest, ConfigureSelectsTheChosenDefinition) {
    // The definitions reach the settings only through the store: they are saved from a list of
    // their own, which is gone before the settings are created.
    job.SetDestinationCode(11);
    {
        PrinterDefinitionList stored;
        auto a = std::make_unique<PrinterDefinition>();
        a->name = u"Atelier";
        stored.Append(std::move(a));
        auto b = std::make_unique<PrinterDefinition>();
        b->name = u"Bureau";
        b->printerType = u"Zebra";
        stored.Append(std::move(b));
        ASSERT_EQ(stored.SaveAll(), 1u);
    }
    print::RegisteredPrinterSettings settings(&job);
    vm::SetWindowScript(u"VX_Config", u"pick ListeImprimante 2\npress Valide1 18");
    EXPECT_EQ(settings.Configure(), 1u);
    EXPECT_EQ(settings.SelectedIndex(), 1);
    // The printer name given by the settings is the definition's type, "Zebra", and not its own
    // name, "Bureau".
    EXPECT_EQ(std::u16string(settings.GetPrinterName()), u"Zebra");
    vm::SetWindowScript(u"VX_Config", u"close");  // closed by other means: no printer
    // Closing without a choice still answers 1, but it drops the earlier selection from index 1 to
    // -1. Only the cancel button makes Configure answer 0.
    EXPECT_EQ(settings.Configure(), 1u);
    EXPECT_EQ(settings.SelectedIndex(), -1);
    vm::SetWindowScript(u"VX_Config", u"press Annule1 18");
    EXPECT_EQ(settings.Configure(), 0u);
}

TEST(PrinterTypes, ThePageObjectOfKind44NamesThemAndNoneWithoutIt) {
    print::SetVmInterface(&vm::TheVMHost());
    const CXString types = print::PrinterTypesText();
    EXPECT_EQ(std::u16string(types.GetText() ? types.GetText() : u""), u"PCL 5\tImprimante laser PCL 5 (300 dpi)\r\n");
    // The refusal is undone before the interface is removed, so each of the two empty results has
    // a single cause. The configuration is also back to its defaults for later tests.
    vm::PageObjectConfiguration().refuse = true;
    EXPECT_EQ(print::PrinterTypesText().GetLength(), 0);
    vm::PageObjectConfiguration() = {};
    print::SetVmInterface(nullptr);
    EXPECT_EQ(print::PrinterTypesText().GetLength(), 0);
}

}  // namespace
