// razora-vm --compile: its command line, how it reads source files and how
// it prints the errors the VM's list holds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "vm/compile_services/compile_vm.h"
#include "vm/host/host_options.h"
#include "vm/host/source_compiler.h"
#include "vm/host/source_text.h"

namespace {

bool Parse(std::vector<const char*> args, vm::HostOptions& options, std::string& error) {
    // The parser gets an argv as main would, with the program's name first. The vector is taken by
    // value, so the insertion leaves the caller's row as it was.
    args.insert(args.begin(), "razora-vm");
    return vm::ParseHostOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(CompileCommand, CommandLines) {
    // The compile, mode and files columns are compared for accepted rows alone; in a refused row
    // they have no effect, and a non-empty error text is required instead.
    struct Row {
        std::vector<const char*> args;
        bool accepted;
        bool compile;
        uint32_t mode;
        size_t files;
    };
    // Modes 0 to 3 are the accepted range, with 0 when none is given. Without --compile, exactly
    // one file is accepted and --mode is refused.
    const Row rows[] = {
        {{"--compile", "a.qln"}, true, true, 0, 1},
        {{"--lib", "L", "--compile", "--mode", "2", "a.qln", "b.qln"}, true, true, 2, 2},
        {{"--mode", "3", "--compile", "a.qln"}, true, true, 3, 1},
        {{"--compile"}, false, true, 0, 0},
        {{"--compile", "--mode", "4", "a.qln"}, false, true, 0, 0},
        {{"--compile", "--mode", "12", "a.qln"}, false, true, 0, 0},
        {{"--compile", "--mode"}, false, true, 0, 0},
        {{"--compile", "--tables", "a.qln"}, false, true, 0, 1},
        {{"--mode", "1", "script.calls"}, false, false, 1, 1},
        {{"script.calls"}, true, false, 0, 1},
        {{"a.calls", "b.calls"}, false, false, 0, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.args.size() << " " << row.args.back());
        vm::HostOptions options;
        std::string error;
        EXPECT_EQ(Parse(row.args, options, error), row.accepted) << error;
        if (!row.accepted) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(options.compile, row.compile);
        EXPECT_EQ(options.mode, row.mode);
        EXPECT_EQ(options.files.size(), row.files);
    }
}

TEST(CompileCommand, JobCounts) {
    struct Row {
        std::vector<const char*> args;
        bool accepted;
        unsigned jobs;
    };
    // The count is decimal, so "08" gives 8, and runs from 1 to 64 with 1 as the default. Trailing
    // characters, a missing value and a count without --compile are refused.
    const Row rows[] = {
        {{"--compile", "a.qln"}, true, 1},
        {{"--jobs", "1", "--compile", "a.qln"}, true, 1},
        {{"--compile", "--jobs", "64", "a.qln", "b.qln"}, true, 64},
        {{"--compile", "--jobs", "08", "a.qln"}, true, 8},
        {{"--compile", "--jobs", "0", "a.qln"}, false, 0},
        {{"--compile", "--jobs", "65", "a.qln"}, false, 0},
        {{"--compile", "--jobs", "100", "a.qln"}, false, 0},
        {{"--compile", "--jobs", "-2", "a.qln"}, false, 0},
        {{"--compile", "--jobs", "3x", "a.qln"}, false, 0},
        {{"--compile", "a.qln", "--jobs"}, false, 0},
        {{"--jobs", "2", "script.calls"}, false, 0},
    };
    for (const Row& row : rows) {
        // Reads the second argument, so each row needs at least two.
        SCOPED_TRACE(::testing::Message() << row.args.size() << " " << row.args[1]);
        vm::HostOptions options;
        std::string error;
        EXPECT_EQ(Parse(row.args, options, error), row.accepted) << error;
        if (!row.accepted) continue;
        EXPECT_EQ(options.jobs, row.jobs);
    }
}

TEST(CompileCommand, SourcesAreUtf8WhenValidElseCodePage1252) {
    struct Row {
        const char* what;
        std::string bytes;
        std::u16string text;
    };
    // One bad sequence decides for the whole text: in C3 A9 74 E9 the first two bytes would be a
    // valid é, but the final E9 starts a sequence that never ends, so all four are read as code
    // page 1252 and give "Ã©té". A hex escape swallows any hex digits after it, so a new row must
    // not put a letter from a to f directly behind one.
    const Row rows[] = {
        {"ASCII", "x = 1\r\n", u"x = 1\r\n"},
        {"UTF-8", "r\xC3\xA9sultat = \"\xE2\x82\xAC\"", u"résultat = \"€\""},
        {"UTF-8 with its mark", "\xEF\xBB\xBFx = \xC3\xA9", u"x = é"},
        {"code page 1252", "r\xE9sultat = \"\x80\"", u"résultat = \"€\""},
        {"broken UTF-8 is code page 1252", "\xC3\xA9t\xE9", u"Ã©té"},
        {"a last byte of code page 1252", "x\xE9", u"xé"},
        {"a continuation byte first", "\xA9x", u"©x"},
        {"code page 1252 keeps the mark's bytes", "\xEF\xBB\xBFx\xE9y", u"ï»¿xéy"},
        {"a lone mark", "\xEF\xBB\xBF", u""},
        {"empty", "", u""},
        {"a NUL byte", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(vm::SourceText(row.bytes), row.text);
    }
    // Ten megabytes of one line convert whole.
    const std::string line(10 << 20, 'a');
    // Each ASCII byte becomes one UTF-16 unit, so the 10485760 bytes must give as many units.
    EXPECT_EQ(vm::SourceText(line).size(), line.size());
}

TEST(CompileCommand, WatchUnitsLoseTheFilesLastLineEnd) {
    struct Row {
        std::u16string text, dropped;
    };
    // One line end goes at most: a closing \r\n counts as one, so "x\r\n\r\n" keeps its first
    // pair, whereas in "\n\r" the \r is a line end by itself and the \n stays.
    for (const Row& row : {Row{u"x\r\n", u"x"}, Row{u"x\n", u"x"}, Row{u"x\r", u"x"}, Row{u"x\r\n\r\n", u"x\r\n"},
                           Row{u"x", u"x"}, Row{u"", u""}, Row{u"\n\r", u"\n"}}) {
        std::u16string text = row.text;
        vm::DropLastLineEnd(text);
        EXPECT_EQ(text, row.dropped);
    }
}

TEST(CompileCommand, ErrorLinesFollowTheErrorsPositionAndCategory) {
    vm::VMErrorList& errors = vm::CompileErrors();
    struct Row {
        // positionKind sets how much of the position is printed: 2 gives line and column, 1 the
        // line, 0 neither. Levels 2, 1 and 0 print as error, warning and information.
        uint32_t positionKind, level, code;
        cabi::ElementPosition at;
        const char16_t* text;
        const char* line;
    };
    // The position's first number is the column and its second the line, both counted from 0 and
    // printed from 1: {4, 0, 7, 0} prints as 1:5 and {0, 9, 1, 9} as 10:1. The last two numbers do
    // not show in the output.
    const Row rows[] = {
        {2, 2, 3, {4, 0, 7, 0}, u"La chaîne n'a pas de \" final.",
         "f.qln:1:5: error 3: La chaîne n'a pas de \" final.\n"},
        {1, 2, 2, {0, 2, 0, 2}, u"Ligne incomplète", "f.qln:3: error 2: Ligne incomplète\n"},
        {0, 2, 55, {-1, -1, -1, -1}, u"Syntaxe", "f.qln: error 55: Syntaxe\n"},
        {2, 1, 12, {0, 9, 1, 9}, u"attention", "f.qln:10:1: warning 12: attention\n"},
        {1, 0, 37, {0, 0, 0, 0}, u"note", "f.qln:1: information 37: note\n"},
    };
    for (const Row& row : rows) {
        cabi::IProgramElement* error = errors.NewError();
        error->SetWordI(row.positionKind);
        error->SetKindFromLevel(row.level);
        error->SetWordH(row.code);
        error->SetPosition(&row.at);
        error->SetName(row.text);
        std::ostringstream out;
        vm::PrintCompileError("f.qln", *error, out);
        EXPECT_EQ(out.str(), row.line);
        // The element goes back to the list that made it, after the printer has read it, so errors
        // do not pile up from row to row.
        errors.DeleteObject(error);
    }
}

}  // namespace
