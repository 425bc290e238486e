/*
 * Compiles short texts holding EXTERNE statements against files placed in a test root, then checks
 * the code bytes, line records and reports. A test puts its files first, since Compile reads them
 * while it runs. Compile builds a new fixture, points its services at the shared IncludeFiles
 * member and compiles the statement list; the results stay readable in the fixture until the next
 * Compile replaces it. Jump distances of GOTOs are filled in by a separate step, so the test that
 * needs them calls ResolveGotos itself.
 */
#include "compiler/statements/include_statement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abi/program_element.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/service/include_files.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/labels.h"
#include "compiler/statements/statement_compiler.h"
#include "tests/compiler/codegen/code_hex.h"
#include "tests/compiler/declare/declaration_fixture.h"
#include "tests/compiler/front/scanner_fixture.h"
#include "tests/platform/files/file_root_fixture.h"

using namespace compiler;
using compiler::doubles::DeclarationFixture;
using compiler::doubles::Hex;

namespace {

class IncludeStatementTest : public FileRootTest {
protected:
    // Compiles the text with EXTERNE files searched as given, then under \lib.
    void Compile(const std::string& text) {
        // One fixture at a time: each sets up and frees the default allocator.
        fixture.reset();
        fixture = std::make_unique<DeclarationFixture>(text);
        ASSERT_EQ(fixture->syntaxErrors, 0u);
        fixture->services.includes = &files;
        fixture->context = std::make_unique<DynamicCompileContext>(fixture->services, &fixture->source, 0, 0,
                                                                   &fixture->target);
        fixture->context->NoteCodeStart();
        CompileStatementList(*fixture->context, fixture->root->child3, block_kind::kBody);
    }

    std::vector<std::pair<uint32_t, uint32_t>> Lines() const {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const LineRecord& record : fixture->context->Lines().Records()) out.emplace_back(record.line, record.offset);
        return out;
    }

    // Declaration order matters here: files takes the address of keywords, and the fixture's
    // services hold the address of files. Members are destroyed in reverse, so the fixture goes
    // first and the keyword table last.
    scanner_test::KeywordTable keywords;
    IncludeFiles files{&keywords, u"\\lib", u""};
    std::unique_ptr<DeclarationFixture> fixture;
};

TEST_F(IncludeStatementTest, IncludedStatementsCompileInPlaceWithoutLineRecords) {
    PutHostFile("lib/inc.wl", "x est entier\r\nx = 1\r\n");
    Compile("STOP\nEXTERNE \"inc.wl\"\nSTOP");
    EXPECT_EQ(fixture->Reports(), std::vector<uint32_t>{});
    EXPECT_EQ(Hex(*fixture->code), "F0 00 63 00 00 A3 01 00 00 00 9E 00 00 F0 00");
    // The pair {0, 0} comes from NoteCodeStart. The first STOP takes 2 bytes, so EXTERNE starts at
    // 2; the included code takes 3 + 5 + 3 = 11 bytes, so the last STOP starts at 13. The two
    // included lines add no pair of their own.
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{0, 0}, {1, 0}, {2, 2}, {3, 13}};
    EXPECT_EQ(Lines(), expected);
    // The included code's names stay declared for the code after it.
    Compile("EXTERNE \"\\lib\\inc.wl\"\nx = 2");
    EXPECT_EQ(fixture->Reports(), std::vector<uint32_t>{});
    // Skips the 11 bytes of the included declaration and assignment. The store ends in the same
    // index 00 00 as the included one, so both name the same local.
    EXPECT_EQ(Hex(*fixture->code, 11), "A3 02 00 00 00 9E 00 00");
}

TEST_F(IncludeStatementTest, ReportsOfIncludedCodeCarryTheFileAndItsLines) {
    PutHostFile("inc.wl", "STOP\r\nSORTIR\r\n");
    Compile("STOP\nEXTERNE \"\\inc.wl\"");
    ASSERT_EQ(fixture->Reports(), std::vector<uint32_t>{34});
    cabi::IProgramElement* error = fixture->errors.Made().front();
    // rfind with position 0 can match only at the start, so this is a prefix test; the wording
    // after the colon is left open.
    EXPECT_EQ(std::u16string(error->GetName()).rfind(u"Fichier externe '\\inc.wl', ligne 2 :", 0), 0u);
}

// GOTOs are resolved after the body, when the included file's tree is gone.
TEST_F(IncludeStatementTest, GotosOfIncludedCodeResolveAfterTheFile) {
    PutHostFile("lib/jumps.wl", "STOP\r\nGOTO ici\r\nGOTO nulle_part\r\n");
    Compile("ici:\nEXTERNE \"jumps.wl\"");
    ResolveGotos(*fixture->context);
    ASSERT_EQ(fixture->Reports(), std::vector<uint32_t>{11});
    cabi::ElementPosition at{};
    fixture->errors.Made().front()->GetPosition(&at);
    // Both positions count from zero: the unresolved GOTO is on the file's third line, and its
    // label follows the five characters of "GOTO ".
    EXPECT_EQ(at.startLine, 2);
    EXPECT_EQ(at.startColumn, 5);
    // The first jump ends at offset 11 and its distance F5 FF FF FF is -11, which leads back to
    // ici at offset 0. The jump to the unknown label keeps its zero distance.
    EXPECT_EQ(Hex(*fixture->code), "F0 00 78 00 00 00 00 F5 FF FF FF 78 00 00 00 00 00 00 00 00");
}

TEST_F(IncludeStatementTest, SyntaxErrorsAndMissingFiles) {
    PutHostFile("lib/bad.wl", "SI SI\r\n");
    Compile("EXTERNE \"bad.wl\"\nSTOP");
    ASSERT_EQ(fixture->Reports().size(), 1u);
    EXPECT_EQ(std::u16string(fixture->errors.Made().front()->GetName()).rfind(u"Fichier externe 'bad.wl', ligne 1 :", 0), 0u);
    // Compilation goes on after the statement.
    EXPECT_EQ(Hex(*fixture->code).substr(Hex(*fixture->code).size() - 5), "F0 00");

    // A file that includes itself ends at the nesting limit, as a file not found.
    PutHostFile("lib/self.wl", "EXTERNE \"self.wl\"\r\n");
    Compile("EXTERNE \"self.wl\"");
    EXPECT_EQ(fixture->Reports(), std::vector<uint32_t>{31});

    // A path that climbs with parent steps gets the same report as an absent name, and neither
    // leaves a byte of code.
    const char* missing[] = {"EXTERNE \"absent.wl\"", "EXTERNE \"..\\..\\..\\etc\\passwd\""};
    for (const char* text : missing) {
        SCOPED_TRACE(text);
        Compile(text);
        EXPECT_EQ(fixture->Reports(), std::vector<uint32_t>{31});
        EXPECT_EQ(fixture->code->Used(), 0u);
    }
}

}  // namespace
