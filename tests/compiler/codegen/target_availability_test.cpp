/*
 * Holds the availability check to fixed tables: a target record and an element's bit word go in,
 * and an answer of 0, 100 or 200 comes out with any error objects. The reports leave by two roads.
 * Refusals gather in the caller's out slot, while warnings about superseded elements go at once to
 * the error list, which is wrapped here so that a test can read what was added. Target, reporter
 * and list are linked by plain pointers, and a filled slot has to be released before it is used
 * again. The tables of message codes and superseded names are also checked directly.
 */
#include "compiler/codegen/target_availability.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/superseded_elements.h"
#include "compiler/service/compile_error_list.h"
#include "compiler/symbols/program_element.h"

using namespace compiler;

namespace {

// The service's list, remembering every object handed to AddError.
class RecordingList final : public cabi::ICompileErrorList {
public:
    // The inner list is borrowed, so it has to outlive this wrapper.
    explicit RecordingList(cabi::ICompileErrorList* inner) : inner_(inner) {}
    uint32_t GetObjectKind() override { return inner_->GetObjectKind(); }
    uint32_t GetObjectLevel() override { return inner_->GetObjectLevel(); }
    uint32_t GetComponentNumber() override { return inner_->GetComponentNumber(); }
    // The spare entries do nothing here and are not passed on to the inner list.
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    uint32_t HasErrors() override { return inner_->HasErrors(); }
    uint32_t HasErrorsAlso() override { return inner_->HasErrorsAlso(); }
    cabi::IProgramElement* NewError() override { return inner_->NewError(); }
    // The pointer is noted before the inner list sees it and whatever that list answers. No
    // reference is taken.
    int32_t AddError(cabi::IProgramElement* error) override {
        added.push_back(error);
        return inner_->AddError(error);
    }
    // Both sides are emptied together, since a pointer kept in the record could outlast the object
    // it points to.
    void ClearErrors() override {
        added.clear();
        inner_->ClearErrors();
    }
    uint32_t Query12() override { return inner_->Query12(); }
    void Spare13() override {}
    void Spare14() override {}
    void Spare15() override {}
    cabi::IProgramElement* NewErrorWith(int32_t line, uint32_t code, const char16_t* insert,
                                        const char16_t* message) override {
        return inner_->NewErrorWith(line, code, insert, message);
    }
    void DeleteObject(cabi::IProgramElement* object) override { inner_->DeleteObject(object); }
    void Spare18() override {}
    const char16_t* FirstErrorText() override { return inner_->FirstErrorText(); }

    // Borrowed pointers in the order of the AddError calls; a test reads the size as the number of
    // reports made at once.
    std::vector<cabi::IProgramElement*> added;

private:
    cabi::ICompileErrorList* inner_;
};

class TargetAvailabilityTest : public ::testing::Test {
protected:
    // Links reporter, target and list by address, which holds because all three are members of the
    // same fixture. The target code, flags and options are left to each test.
    void SetUp() override {
        reporter_.list = &recording_;
        reporter_.runTimeErrors = false;
        target_.reporter = &reporter_;
        position_.line = 3;
        position_.endLine = 3;
        position_.column = 5;
        position_.endColumn = 9;
    }
    // Releases the list left by the last check of a test; a loop that fills the slot several times
    // has to release the earlier ones itself.
    void TearDown() override {
        if (slot_) slot_->Release();
    }

    // The order of these two members matters: recording_ is built from list_.Inner(), so list_
    // must be constructed before it and destroyed after it.
    CompileErrorList list_;
    RecordingList recording_{list_.Inner()};
    ErrorReporter reporter_;
    TargetRecord target_;
    SourceSpan position_;
    // Receives the list of errors from a check and stays null when nothing was reported. The
    // fixture owns the reference.
    cabi::IProgramElement* slot_ = nullptr;
};

// One call of the check and what it must give. A row names either a single target in targetCode,
// or several as bits in targetFlags with targetCode at 0.
struct Case {
    const char* what;
    uint32_t targetCode, targetFlags, options, kind, word, storedProcedure;
    // Stated apart from the code because the two can differ: the last row answers 200 with no
    // error at all, as 'Nom' has no entry among the superseded names.
    uint32_t result;
    uint32_t code;              // the one error reported, 0 for none
    // Null where the row does not check the wording.
    const char16_t* text;       // its text
    uint32_t flags;             // its flags, 0 when not forced
};

// Many rows come in pairs that differ in one input. Word 0x2000 is refused under flags 0x201 but
// ignored under 0x1, so it is the 0x200 flag that brings the rule in. Option 4 turns that same
// refusal from 200 into 100 and forces the error's flags. Flags 0x203 with word 0x2200 meet both
// the Linux rule, worth 100 when strict, and the mobile rule, worth 200; the larger answer wins.
const Case kCases[] = {
    {"PHP alone refuses a PHP-less property", 5, 0, 0, kElementProperty, 0x20000000, 0, 200, 830,
     u"La propri\u00E9t\u00E9 'Nom' est interdite en PHP.", 0},
    {"several targets skip properties", 0, 64, 0, kElementProperty, 0x20000000, 0, 0, 0, nullptr, 0},
    {"strict targets check properties", 0, 64, 4, kElementProperty, 0x20000000, 0, 200, 830, nullptr, 0},
    {"desktop Linux", 0, 0x201, 0, kElementFunction, 0x2000, 0, 200, 816,
     u"La fonction 'Nom' est interdite en Dravix Linux.", 0},
    {"desktop Linux, strict", 0, 0x201, 4, kElementFunction, 0x2000, 0, 100, 816, nullptr, 0x80000020},
    {"desktop alone ignores Linux", 0, 0x1, 0, kElementFunction, 0x2000, 0, 0, 0, nullptr, 0},
    {"desktop", 1, 0, 0, kElementFunction, 0x4, 0, 200, 816, u"La fonction 'Nom' est interdite en Dravix.", 0},
    {"constants only warn", 1, 0, 0, kElementConstant, 0x4, 0, 200, 821, nullptr, 0},
    {"stored procedure", 1, 0, 0, kElementVariable, 0x8000, 1, 200, 859, nullptr, 0},
    {"stored procedure bit off", 1, 0, 0, kElementVariable, 0x8000, 0, 0, 0, nullptr, 0},
    {"user macro-code", 1, 0, 2, kElementFunction, 0x80, 0, 200, 839, nullptr, 0},
    {"user report", 1, 0, 1, kElementFunction, 0x80, 0, 200, 816,
     u"La fonction 'Nom' est interdite en VXEtat Utilisateur.", 0},
    {"target 2 checks nothing", 2, 0, 0, kElementFunction, 0xFFFFFFBF, 0, 0, 0, nullptr, 0},
    {"mobile", 3, 0, 0, kElementFunction, 0x200, 0, 200, 816, u"La fonction 'Nom' est interdite en Dravix Razora.", 0},
    {"mobile among several", 0, 2, 0, kElementConstant, 0x200, 0, 200, 821, nullptr, 0},
    {"web refuses a browser-only element", 4, 0, 0, kElementFunction, 0x18, 0, 200, 816,
     u"La fonction 'Nom' est interdite en Ostrel.", 0},
    {"browser element in server code", 4, 0, 0, kElementFunction, 0x8, 0, 200, 819, nullptr, 0},
    {"web Linux", 0, 0x180, 0, kElementVariable, 0x400, 0, 200, 823, nullptr, 0},
    {"web Linux, strict", 0, 0x180, 4, kElementVariable, 0x400, 0, 100, 823, nullptr, 0x80000020},
    {"web without web Linux", 0, 0x80, 0, kElementVariable, 0x400, 0, 0, 0, nullptr, 0},
    {"PHP browser element", 5, 0, 0, kElementFunction, 0x8, 0, 200, 819, nullptr, 0},
    {"browser refuses a server element", 6, 0, 0, kElementProperty, 0x10000000, 0, 200, 836, nullptr, 0},
    {"browser refuses a browser-only web element", 6, 0, 0, kElementFunction, 0x18, 0, 200, 816, nullptr, 0},
    {"the worst of several targets", 0, 0x203, 4, kElementFunction, 0x2200, 0, 200, 816, nullptr, 0},
    {"removed and not in the table", 1, 0, 0, kElementFunction, 0x40, 0, 200, 0, nullptr, 0},
};

TEST_F(TargetAvailabilityTest, TargetRulesAndTheirModes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each row starts from an empty list, because the loop ends by expecting a listed count of
        // zero.
        recording_.ClearErrors();
        target_.targetCode = c.targetCode;
        target_.targetFlags = c.targetFlags;
        target_.options = c.options;
        // Without this release and reset, a row that expects no error would find the list of the
        // row before.
        if (slot_) slot_->Release();
        slot_ = nullptr;
        EXPECT_EQ(CheckElementAvailability(target_, c.kind, 0, 0, c.word, c.storedProcedure, u"Nom", &position_, &slot_),
                  c.result);
        if (!c.code) {
            EXPECT_EQ(slot_, nullptr);
            continue;
        }
        ASSERT_NE(slot_, nullptr);
        // The slot is typed as a plain element but holds a list. The cast checks nothing, hence
        // the null test before it.
        auto* errors = static_cast<ElementList*>(slot_);
        // Every rule that refuses reports; the first one's error comes first.
        ASSERT_EQ(errors->Count(), c.targetFlags == 0x203 ? 2 : 1);
        cabi::IProgramElement* error = errors->At(0);
        EXPECT_EQ(error->GetWordH(), c.code);
        if (c.text) {
            EXPECT_EQ(std::u16string(error->GetName()), c.text);
        }
        if (c.flags) {
            EXPECT_EQ(error->GetKindWord(), c.flags);
        }
        EXPECT_EQ(list_.ListedCount(), 0u) << "reports wait in the request's list";
    }
}

// The same input as the first row of the table, which reports 830. With no slot the answer is
// still 200, and the error does not fall through to the list.
TEST_F(TargetAvailabilityTest, WithoutAnOutSlotOnlyTheAnswer) {
    target_.targetCode = 5;
    EXPECT_EQ(CheckElementAvailability(target_, kElementProperty, 0, 0, 0x20000000, 0, u"Nom", &position_, nullptr),
              200u);
    EXPECT_EQ(list_.ListedCount(), 0u);
}

// Rows are element kinds and columns are variants of the message. A variable refused in a stored
// procedure is kind 2, variant 4, so 859, as in the table of cases. The codes follow no even step,
// so each cell is spelled out.
TEST_F(TargetAvailabilityTest, MessageTable) {
    const uint32_t expected[4][6] = {
        {816, 819, 833, 839, 857, 861}, {821, 826, 834, 840, 858, 862},
        {823, 828, 835, 841, 859, 863}, {830, 831, 836, 842, 860, 864},
    };
    for (uint32_t kind = 0; kind < 4; ++kind)
        for (uint32_t variant = 0; variant < 6; ++variant)
            EXPECT_EQ(UnavailableMessageCode(kind, variant), expected[kind][variant]);
    // A kind past the last row gives 0 rather than a neighbouring code.
    EXPECT_EQ(UnavailableMessageCode(4, 0), 0u);
}

TEST_F(TargetAvailabilityTest, SupersededWarningNamesTheReplacementInTheLanguage) {
    // Hides the Case of the larger table inside this test. The two rows change language and option
    // together: the replacement goes from its French to its English name within the same French
    // sentence, and the flag word changes too.
    struct Case {
        uint32_t language;
        bool warningOption;
        const char16_t* text;
        uint32_t flags;
    } cases[] = {
        {1, false,
         u"'HLitRechercheBloque' est conserv\u00E9 pour compatibilit\u00E9 dans cette version. Utilisez plut\u00F4t "
         u"'HLitRecherchePremier' \u00E0 la place.",
         0x20000002},
        {0, true,
         u"'HLitRechercheBloque' est conserv\u00E9 pour compatibilit\u00E9 dans cette version. Utilisez plut\u00F4t "
         u"'HReadSeekFirst' \u00E0 la place.",
         0x40000002},
    };
    for (const Case& c : cases) {
        recording_.ClearErrors();
        reporter_.language = c.language;
        target_.warningOption = c.warningOption;
        target_.targetCode = 1;
        // Bit 0x2 marks an element that is superseded but still allowed, so the answer is 0 and
        // the slot stays null while the warning goes to the list.
        EXPECT_EQ(CheckElementAvailability(target_, kElementFunction, 0, 0, 0x2, 0, u"HLitRechercheBloque",
                                           &position_, &slot_),
                  0u);
        EXPECT_EQ(slot_, nullptr);
        ASSERT_EQ(recording_.added.size(), 1u) << "listed at once";
        EXPECT_EQ(recording_.added[0]->GetWordH(), 2104u);
        EXPECT_EQ(std::u16string(recording_.added[0]->GetName()), c.text);
        EXPECT_EQ(recording_.added[0]->GetKindWord(), c.flags);
    }
    recording_.ClearErrors();
    // A name without a row still gets a warning, but with code 2108 and a text that offers no
    // replacement.
    WarnSuperseded(target_, u"Inconnue", &position_);
    ASSERT_EQ(recording_.added.size(), 1u);
    EXPECT_EQ(recording_.added[0]->GetWordH(), 2108u);
    EXPECT_EQ(std::u16string(recording_.added[0]->GetName()),
              u"'Inconnue' est conserv\u00E9 pour compatibilit\u00E9 dans cette version.");
    // A superseded element that is not available gets no warning.
    recording_.ClearErrors();
    // 0x6 is 0x2 with 0x4 added. Target 1 refuses on 0x4, and that refusal keeps the warning for
    // 0x2 from being made.
    EXPECT_EQ(CheckElementAvailability(target_, kElementFunction, 0, 0, 0x6, 0, u"Inconnue", &position_, nullptr),
              200u);
    EXPECT_TRUE(recording_.added.empty());
}

// A name given by its maker is made for a report only, and once.
TEST_F(TargetAvailabilityTest, ADeferredNameIsMadeOnlyForAReport) {
    int made = 0;
    const auto make = [&made] {
        ++made;
        return u"Nom";
    };
    target_.targetCode = 1;
    // 0x200 concerns the mobile target and this is target 1, so nothing is reported and the maker
    // is not called.
    EXPECT_EQ(CheckElementAvailability(target_, kElementFunction, 0, 0, 0x200, 0, DeferredName(make), &position_,
                                       &slot_),
              0u);
    EXPECT_EQ(made, 0);
    // Both bits refuse, 0x4 through a message and 0x40 through the superseded names. Each needs
    // the name, yet the count must stop at 1.
    EXPECT_EQ(CheckElementAvailability(target_, kElementFunction, 0, 0, 0x4 | 0x40, 0, DeferredName(make),
                                       &position_, &slot_),
              200u);
    EXPECT_EQ(made, 1);
    ASSERT_NE(slot_, nullptr);
    EXPECT_EQ(std::u16string(static_cast<ElementList*>(slot_)->At(0)->GetName()),
              u"La fonction 'Nom' est interdite en Dravix.");
}

TEST_F(TargetAvailabilityTest, SupersededTexts) {
    reporter_.language = 1;
    target_.targetCode = 1;
    // The warning object itself, read back through the reporter.
    cabi::IProgramElement* error = nullptr;
    // The lookup ignores case, and the text quotes the name as the caller wrote it.
    ReportSuperseded(target_, u"hassigne", &position_, &error);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetWordH(), 2105u);
    EXPECT_EQ(std::u16string(error->GetName()), u"'hassigne' a \u00E9t\u00E9 renomm\u00E9 en 'HChangeRep'.");
    cabi::IProgramElement* none = nullptr;
    // Unlike WarnSuperseded, this stays silent for a name that has no row.
    ReportSuperseded(target_, u"PasDansLaTable", &position_, &none);
    EXPECT_EQ(none, nullptr);
    // Bit 0x40 leads to the same 2105 error by way of the full check, this time with a refusal of
    // 200.
    EXPECT_EQ(CheckElementAvailability(target_, kElementFunction, 0, 0, 0x40, 0, u"HAssign", &position_, &none), 200u);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetWordH(), 2105u);
}

TEST(SupersededElementsTest, RowsInOrder) {
    EXPECT_EQ(kSupersededRows, 158u);
    EXPECT_EQ(std::u16string(kSupersededElements[0].oldName), u"Ex\u00E9cute");
    EXPECT_EQ(std::u16string(kSupersededElements[157].english), u"GetIdentifier");
    // The search folds case and accents and stops at the first match, so moving rows can change
    // which replacement a name gets. Comparing addresses shows which of several equal rows was
    // taken.
    const SupersededRow* row = FindSuperseded(u"EXECUTE");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, &kSupersededElements[0]) << "accents ignored, the first equal row wins";
    EXPECT_EQ(std::u16string(FindSuperseded(u"SourisPosV")->english), u"MouseYPos");
}

}  // namespace
