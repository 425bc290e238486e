// Texts compiled through the compiler component as the VM stand-in loads
// it, on the host's compile road: what the VM's error list holds, printed
// as the host prints it.
#include "vm/host/source_compiler.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/system/modules.h"
#include "vm/binding/component_binding.h"
#include "vm/compile_services/compile_vm.h"

namespace {

// Each test gets its own compiler component, object library and compile road. The road is opened
// on the other two, which sets the order of loading in SetUp and the reverse order in TearDown.
class SourceCompilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        compiler_ = vm::ComponentBinding::Load(u"Verbix.DLL", vm::BindOptions{}, &error);
        ASSERT_NE(compiler_, nullptr) << error;
        objectLibrary_ = LoadLibraryW(u"VX120OBJ.DLL");
        ASSERT_NE(objectLibrary_, nullptr);
        road_ = vm::SourceCompiler::Open(*compiler_, objectLibrary_, error);
        ASSERT_NE(road_, nullptr) << error;
    }
    // Runs even when SetUp stopped partway, hence the null checks. The road goes first, since it
    // was opened on the compiler and the library and must not outlive them.
    void TearDown() override {
        road_.reset();
        if (objectLibrary_) FreeLibrary(objectLibrary_);
        if (compiler_) compiler_->Unload();
    }

    // What the host prints for the text; `failed` tells whether an error was listed.
    std::string Compile(const std::u16string& text, uint32_t mode, bool* failed = nullptr) {
        std::ostringstream out;
        // The name "f.qln" is only a label: the text comes from memory, and the label begins the
        // error lines expected below.
        const bool listed = road_->Compile("f.qln", text, mode, out);
        if (failed) *failed = listed;
        return out.str();
    }

    std::unique_ptr<vm::ComponentBinding> compiler_;
    // A plain handle with no owner of its own, so TearDown has to free it by hand.
    HMODULE objectLibrary_ = nullptr;
    std::unique_ptr<vm::SourceCompiler> road_;
};

TEST_F(SourceCompilerTest, SyntaxErrorsWithTheirCodeTextAndPosition) {
    struct Row {
        const char* what;
        std::u16string text;
        uint32_t mode;
        const char* printed;  // empty: no error listed
    };
    // Positions are line:column, both counted from 1. In "x = = 1" the second "=" is the fifth
    // character, hence 1:5; in "s est structure" the error sits on the third word, hence 1:7. The
    // incomplete line is told by its line alone, without a column.
    const Row rows[] = {
        {"POUR without FIN", u"POUR i = 1 A 10\r\n  x = i\r\n", 0,
         "f.qln:1:1: error 22: Il manque le FIN associé à ce POUR.\n"},
        {"TANTQUE without FIN", u"x = 0\r\nTANTQUE x < 1\r\n  x = x + 1\r\n", 0,
         "f.qln:2:1: error 23: Il manque le FIN associé à ce TANTQUE.\n"},
        {"SELON without FIN", u"SELON x\r\n  CAS 1\r\n    y = 1\r\n", 0,
         "f.qln:1:1: error 28: Il manque le FIN associé à ce SELON.\n"},
        {"structure without FIN", u"s est structure\r\n v est entier\r\n", 0,
         "f.qln:1:7: error 38: Il manque le FIN qui marque la fin de déclaration de la structure.\n"},
        {"an incomplete third line", u"x = 1\r\ny = 2\r\nx =\r\n", 0, "f.qln:3: error 2: Ligne incomplète\n"},
        {"a string without its end", u"x = \"abc\r\n", 0, "f.qln:1:5: error 3: La chaîne n'a pas de \" final.\n"},
        {"a word out of place", u"x = = 1\r\n", 0, "f.qln:1:5: error 1: Erreur de syntaxe sur le mot =.\n"},
        {"a keyword out of place", u"x = ALORS\r\n", 0,
         "f.qln:1:5: error 7: 'ALORS' est un mot clé du Quenlo, son utilisation dans ce cas est incorrecte.\n"},
        {"a new keyword", u"ANSI = 1\r\n", 0,
         "f.qln:1:1: error 6: 'ANSI' est un nouveau mot clé du Quenlo. Vous devez renommer les éléments de vos "
         "projets qui se nomment 'ANSI'.\n"},
        {"CAS 1:x", u"SELON x\r\nCAS 1:x\r\nFIN\r\n", 0,
         "f.qln:2:6: error 4: Il faut un espace après le caractère ':'.\n"},
        {"two bad lines: the first", u"x = 1\r\ny = = 2\r\nz = = 3\r\n", 0,
         "f.qln:2:5: error 1: Erreur de syntaxe sur le mot =.\n"},
        {"a statement as a watch", u"SI x ALORS", 1,
         "f.qln:1:1: error 7: 'SI' est un mot clé du Quenlo, son utilisation dans ce cas est incorrecte.\n"},
        {"a statement as a second-form watch", u"x++", 3, "f.qln:1:2: error 1: Erreur de syntaxe sur le mot ++.\n"},
        {"a string across two lines", u"x = \"ab\r\ncd\"\r\n", 0,
         "f.qln:1:5: error 3: La chaîne n'a pas de \" final.\n"},
        {"the same in external-language code", u"x = \"ab\r\ncd\"", 2, ""},
        {"clean dynamic code", u"SI x ALORS\r\n  y = 1\r\nFIN\r\n", 0, ""},
        {"clean dynamic code without its last line end", u"SI x ALORS\r\n  y = 1\r\nFIN", 0, ""},
        {"a clean watch", u"x + 1", 1, ""},
        {"a clean structure", u"s est structure\r\n v est entier\r\nFIN\r\n", 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bool failed = false;
        // The whole output is compared, so an extra line fails the row too: that is how the row
        // with two bad lines shows that only the first is told.
        EXPECT_EQ(Compile(row.text, row.mode, &failed), row.printed);
        // The expected flag is taken from the row itself: a first character other than the
        // terminator means an error is listed.
        EXPECT_EQ(failed, *row.printed != 0);
    }
}

TEST_F(SourceCompilerTest, AnEmptyWatchListsOneSyntaxError) {
    // The first compile's output is dropped and the second one judged, so an error left in the
    // list by the first would show up as a second line.
    Compile(u"", 1);
    const std::string printed = Compile(u"", 1);
    EXPECT_NE(printed.find(": error 1: Erreur de syntaxe sur le mot"), std::string::npos) << printed;
    // The first line end must be the last character. The check above has already made sure that
    // something was printed.
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "one line";
}

TEST_F(SourceCompilerTest, ADynamicTextParsesAloneOrWithItsLineEnd) {
    // The three texts are one with a syntax error, one with a missing FIN and one without fault.
    // On a mismatch the text's length tells which it was.
    for (const char16_t* text : {u"x = 1\r\ny = = 2", u"POUR i = 1 A 2\r\n x = i", u"x = 1"})
        EXPECT_EQ(Compile(text, 0), Compile(std::u16string(text) + u"\r\n", 0)) << std::u16string(text).size();
}

TEST_F(SourceCompilerTest, OversizedTextsAnswerWithoutACrash) {
    struct Row {
        const char* what;
        std::u16string text;
        const char* printed;  // a part of the output
    };
    std::u16string statements;
    // Seven characters a statement, 700,000 in all.
    for (int i = 0; i < 100000; ++i) statements += u"x = 1\r\n";
    // In the nesting row "x = " fills columns 1 to 4, so column 34460 is the 34,456th opening
    // parenthesis, well before the 100,001 are read. The shift 10 << 20 gives 10,485,760
    // characters.
    const Row rows[] = {
        {"100,000 statements pass the parser's stack", statements,
         ": error 5: Erreur interne du compilateur : traitement trop long.\n"},
        {"nesting past the parser's stack", u"x = " + std::u16string(100001, u'(') + u"1" + std::u16string(100001, u')'),
         "f.qln:1:34460: error 5: Erreur interne du compilateur : traitement trop long.\n"},
        {"a 10 MB comment line", u"x = 1 // " + std::u16string(10 << 20, u'a'), ""},
        {"a 10 MB string", u"x = \"" + std::u16string(10 << 20, u'a') + u"\"\r\n", ""},
        {"a 10 MB name", std::u16string(10 << 20, u'x') + u" = 1\r\n", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string printed = Compile(row.text, 0);
        EXPECT_NE(printed.find(row.printed), std::string::npos) << printed;
    }
}

TEST_F(SourceCompilerTest, SyntaxErrorsCarryTheRequestsWords) {
    // A reference to the VM's own list, not a copy: each Compile below is judged by what this list
    // holds afterwards.
    vm::VMErrorList& errors = vm::CompileErrors();
    // This test goes past the road and speaks to the component's compile service directly, as only
    // a request of its own can carry chosen words.
    cabi::ICompileService* service = static_cast<cabi::ICompileService*>(compiler_->Exports().queryProxy(15));
    ASSERT_NE(service, nullptr);
    cabi::ICompileVM* vm = vm::CompileVMInterface();
    // The service is set up with two of the VM's objects, then bound to the VM, and only then
    // asked for a compile object.
    ASSERT_EQ(service->InitForDefaultTarget(vm->GetObjectByNumber(6), vm->GetObjectByNumber(9)), 1u);
    service->BindToVM(vm);
    auto* object = static_cast<cabi::ICompileObject*>(service->CreateObject(5));
    ASSERT_NE(object, nullptr);
    cabi::CompileRequest request{};
    request.size = sizeof request;
    request.elementName = u"Element";
    request.text = u"x = \"abc";
    // Three different values, so that words swapped or dropped on their way to the error would be
    // noticed.
    request.words[0] = 11;
    request.words[1] = 22;
    request.words[2] = 0x30000;
    EXPECT_EQ(object->Compile(&request), 0u);
    EXPECT_EQ(request.result, nullptr);
    ASSERT_EQ(errors.Count(), 1u);
    cabi::IProgramElement* error = errors.At(0);
    EXPECT_EQ(error->GetWordH(), 3u);
    // words[1] is the high half and words[0] the low one: 22 * 2^32 + 11 = 94489280523. The cast
    // comes before the shift, which would otherwise be done in 32 bits.
    EXPECT_EQ(error->GetPair(), int64_t(22) << 32 | 11);
    EXPECT_EQ(error->GetWordG(), 0x30000u);
    EXPECT_EQ(error->GetWordF(), 0u);
    EXPECT_EQ(error->GetWordK(), 0u);
    // Requests that are not well formed list nothing.
    for (uint32_t size : {0u, 64u}) {
        request.size = size;
        EXPECT_EQ(object->Compile(&request), 0u);
        // The list held one error before this loop, so a count of 0 also shows that a refused
        // request still empties it.
        EXPECT_EQ(errors.Count(), 0u);
    }
    // Each field is put right again before the next is spoiled, so that every refusal has a single
    // cause: first the size, then the mode, then the text.
    request.size = sizeof request;
    request.mode = 4;
    EXPECT_EQ(object->Compile(&request), 0u);
    EXPECT_EQ(errors.Count(), 0u);
    request.mode = 0;
    request.text = nullptr;
    EXPECT_EQ(object->Compile(&request), 0u);
    EXPECT_EQ(errors.Count(), 0u);
    // The bindings to the VM are given up while the service is still held, before its last use
    // here.
    service->ReleaseBindings();
    service->Release();
}

}  // namespace
