/*
 * Writes compiled code blocks into real buffers and checks them, partly byte by byte and partly
 * through a separate Python decoder whose text report is searched. A test fills a CodeBlockContent
 * and passes it to WriteCodeBlock with an emitter, which adds the code bytes that follow the
 * header. Names go through the name table, which chains the uses of a name by position. The last
 * tests leave the fixture aside and work with buffers of chosen capacity, to see what a full
 * buffer does and how slots are patched.
 */
#include "compiler/codegen/code_block.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/compile_buffers.h"
#include "compiler/codegen/error_table.h"
#include "compiler/codegen/name_table.h"
#include "compiler/types/typed_value.h"
#include "frame/streams/memory_stream.h"
#include "tests/compiler/codegen/block_decoder.h"

using namespace compiler;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Gives each test its own growable buffers and type stream. The buffers end with Release but the
// stream with delete, so TearDown must keep the two apart. reported_ collects the codes that
// WriteCodeBlock passes to its reporter.
class CodeBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (CodeBuffer** b : {&buffers_.code, &buffers_.names, &buffers_.auxiliaryA, &buffers_.auxiliaryB})
            *b = CodeBuffer::Create(kCompileBufferCapacity, true);
        buffers_.typeStream = new CXMemoryStream;
    }
    void TearDown() override {
        for (CodeBuffer* b : {buffers_.code, buffers_.names, buffers_.auxiliaryA, buffers_.auxiliaryB}) b->Release();
        delete buffers_.typeStream;
    }

    std::vector<uint8_t> Block() const {
        return {buffers_.code->Data(), buffers_.code->Data() + buffers_.code->Used()};
    }
    std::string Decoded() const { return DecodeBlock(buffers_.code->Data(), buffers_.code->Used()); }

    int32_t Write(CodeBlockContent& content, const CodeEmitter& emit) {
        return WriteCodeBlock(buffers_, content, emit, [this](uint32_t code) { reported_.push_back(code); });
    }

    CompileBuffers buffers_;
    std::vector<uint32_t> reported_;
};

// Emits `count` code bytes 0x11, 0x12, ...
CodeEmitter Bytes(uint32_t count) {
    // The count is captured by value because the emitter outlives this call.
    return [count](CompileBuffers& b, CodeBlockContent&, uint32_t) {
        for (uint32_t i = 0; i < count; ++i) EmitU8(*b.code, 0x11 + i);
        return 1;
    };
}

TEST_F(CodeBlockTest, ProcedureBlockDecodesWithEveryTable) {
    CodeBlockContent content;
    content.request = {u"MaProc", u"Fen\u00eatre", 7, 8, 0x00030000, 0, 0};
    // Typed values {u32 index, mode byte, u16 type code}: an integer, a real, a 10-byte one.
    TypedValue values[3];
    const struct {
        uint32_t index;
        uint8_t flags;
        uint16_t type;
    } typed[] = {{0, 0, 8}, {1, 6, 12}, {5, 0, 10}};
    for (int i = 0; i < 3; ++i) {
        values[i].index = typed[i].index;
        values[i].flags = typed[i].flags;
        values[i].type.SetPlain(typed[i].type, 0);
    }
    // Only pointers to the typed values go into the content, so the array must live until Write
    // returns. The sizes add up in the trailer: 4 + 8 gives the globals' 12, and the one local
    // gives 10.
    content.globals = {{u"g1", 0, 4, &values[0]}, {u"g2", 1, 8, &values[1]}};
    content.locals = {{u"loc", 5, 10, &values[2]}};
    content.parameters = {{1, 0}, {0, 1}};
    content.parameterCount = 2;
    content.optionalCount = 1;
    content.elements = {{9, -2, u"Total", u""}, {20, 0, u"Fiche", u"Champ"}};
    content.calls = {{{1u << 30 | 5, 0, 0, 0}, u"Proc"}, {{3, 4, 5, 6}, u""}};
    content.lines = {{0, 0}, {2, 3}};
    content.endCodeLabel = 4;
    content.errorHandler = 5;
    const CodeEmitter emit = [](CompileBuffers& b, CodeBlockContent&, uint32_t) {
        EmitU8(*b.code, 0x32);
        // A reference takes 8 bytes. Code starts at 90, after the 84-byte header and 6 bytes of
        // marker and length, so behind the byte 0x32 the three uses fall at 91, 99 and 107.
        for (int i = 0; i < 3; ++i) EmitNameReference(*b.code, *b.names, u"Total");
        return 1;
    };
    ASSERT_EQ(Write(content, emit), 1);

    const std::vector<uint8_t> block = Block();
    // Stops here if the block is too short, since the lines below index its first and last bytes.
    ASSERT_GE(block.size(), 88u);
    EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 4), (std::vector<uint8_t>{0xB1, 0x0C, 0x90, 0x01}));
    EXPECT_EQ(block[block.size() - 2], 0xC0);
    EXPECT_EQ(block.back(), 0x1B);

    const std::string out = Decoded();
    EXPECT_THAT(out, Not(HasSubstr("fault")));
    EXPECT_THAT(out, HasSubstr("header words 7 8 196608 handlers 4 5 0"));
    EXPECT_THAT(out, HasSubstr("trailer globals 2 12 locals 1 10 parameters 1 2 options 1"));
    // g2 is variable 1, the parameter entry 0 with mode word 0; g1 has none.
    EXPECT_THAT(out, HasSubstr("global g1 parameter 65535 index 0 mode 0 type 8\n"));
    EXPECT_THAT(out, HasSubstr("global g2 parameter 0 index 1 mode 6 type 12\n"));
    EXPECT_THAT(out, HasSubstr("local loc index 5 mode 0 type 10\n"));
    EXPECT_THAT(out, HasSubstr("element 9 value -2 name"));
    EXPECT_THAT(out, HasSubstr("element 20 names"));
    EXPECT_THAT(out, HasSubstr("call 40000005 name"));
    EXPECT_THAT(out, HasSubstr("call 00000003 4 5 6"));
    EXPECT_THAT(out, HasSubstr("section B yes"));
    // The closing entry 65535 carries the code size: 1 byte and three references of 8 make 25.
    EXPECT_THAT(out, HasSubstr("lines 0:0 2:3 65535:25"));
    EXPECT_THAT(out, HasSubstr("line words 7 8 196608 0"));
    // Three uses in the code, then one in the element table.
    EXPECT_THAT(out, HasSubstr("name \"Total\" uses 91,99,107,"));
    EXPECT_THAT(out, HasSubstr("name \"Fen\u00eatre\" uses"));
    EXPECT_TRUE(content.calls.empty());
}

// InternName returns the position of the name's previous use and stores the new one, with 0 for a
// first use: x at 100, 200 and 300 gives 0, 100 and 200.
TEST_F(CodeBlockTest, ChainLinksAreThePreviousUses) {
    EXPECT_EQ(InternName(*buffers_.names, u"x", 100), 0);
    EXPECT_EQ(InternName(*buffers_.names, u"X", 150), 0);  // case counts
    EXPECT_EQ(InternName(*buffers_.names, u"x", 200), 100);
    EXPECT_EQ(InternName(*buffers_.names, u"x", 300), 200);
    // Two entries, as x and X are distinct, each of 6 bytes, one letter and a zero. The latest use
    // of x, 300, sits 2 bytes into its entry.
    EXPECT_EQ(buffers_.names->Used(), 2 * (6 + 2u));
    EXPECT_EQ(buffers_.names->ReadAt(2), 300u);
    // A null name still takes the 8 bytes of a reference, all of them zero.
    EmitNameReference(*buffers_.code, *buffers_.names, nullptr);
    EXPECT_EQ(buffers_.code->Used(), 8u);
    EXPECT_EQ(buffers_.code->ReadAt(0) | buffers_.code->ReadAt(4), 0u);
}

// Short and long names, ASCII or not, are entered as their code page 1252
// bytes and a zero, and found again by those bytes.
TEST_F(CodeBlockTest, NamesOfEveryLengthAreEnteredAsTheirCodePageBytes) {
    const std::u16string longName(100, u'n');
    const struct {
        std::u16string name;
        std::string bytes;
    } rows[] = {
        {u"total", "total"},
        {u"d\u00e9j\u00e0", "d\xe9j\xe0"},
        {std::u16string(63, u'a'), std::string(63, 'a')},
        {std::u16string(64, u'b'), std::string(64, 'b')},
        {longName, std::string(100, 'n')},
        {u"\u00e9" + longName, "\xe9" + std::string(100, 'n')},
    };
    // The rows share one table, so the old end marks where the new entry begins. The second call
    // must find that entry, returning 10 and adding no bytes, or the size check fails.
    for (const auto& row : rows) {
        const uint32_t at = buffers_.names->Used();
        EXPECT_EQ(InternName(*buffers_.names, row.name.c_str(), 10), 0);
        EXPECT_EQ(InternName(*buffers_.names, row.name.c_str(), 20), 10);
        const uint8_t* entry = buffers_.names->Data() + at;
        ASSERT_EQ(buffers_.names->Used() - at, 6 + row.bytes.size() + 1) << row.bytes;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry + 6)), row.bytes);
    }
}

TEST_F(CodeBlockTest, EveryModeFramesItsBlock) {
    struct Case {
        CompileMode mode;
        const char* sectionB;
    };
    for (const Case& c : {Case{CompileMode::DynamicCode, "section B yes"}, Case{CompileMode::Watch, "section B no"},
                          Case{CompileMode::ExternalLanguage, "section B yes"},
                          Case{CompileMode::WatchWithFlag, "section B no"}}) {
        // Zero to three code bytes cover the four remainders, so the padding to a multiple of 4 is
        // exercised in full. Nothing here clears the buffers between turns, while Decoded reads
        // from the first byte.
        for (uint32_t codeBytes = 0; codeBytes < 4; ++codeBytes) {
            CodeBlockContent content;
            content.mode = c.mode;
            ASSERT_EQ(Write(content, Bytes(codeBytes)), 1);
            EXPECT_EQ(buffers_.code->Used() % 4, 0u);
            const std::string out = Decoded();
            EXPECT_THAT(out, Not(HasSubstr("fault"))) << int(c.mode) << " " << codeBytes;
            EXPECT_THAT(out, HasSubstr(c.sectionB));
        }
    }
}

TEST_F(CodeBlockTest, WatchBlocksHaveTheFixedTrailer) {
    CodeBlockContent content;
    content.mode = CompileMode::Watch;
    // This global must leave no trace: the trailer is expected to count none.
    content.globals = {{u"ignored", 0, 4, {}}};
    ASSERT_EQ(Write(content, Bytes(2)), 1);
    const std::string out = Decoded();
    EXPECT_THAT(out, HasSubstr("trailer globals 0 0 locals 0 0 parameters 0 0 options 0"));
    EXPECT_THAT(out, HasSubstr("lines \n"));
}

// The decoder's rules for returns and GOTOs, over hand-made code.
TEST_F(CodeBlockTest, DecoderChecksReturnsAndGotos) {
    struct Case {
        std::vector<uint8_t> code;
        uint32_t endCode;
        const char* listed;  // a listing line, or the fault
    };
    // GOTO targets count from the first operand: in the first such row it is at 1, so 1 + 8 + 0
    // gives 9; in the second it is at 2, and 2 + 8 - 10 gives 0. An offset of 1 leads to 10,
    // inside the instruction that starts at 9, which is a fault. 0x78 goes with a zero first
    // operand and 0x79 with a non-zero one; swapped, both are faults. End code 3 likewise falls
    // among the operand bytes of 0x14.
    const Case cases[] = {
        // Without FIN: the pending forms.
        {{0x06, 0, 0, 0, 0}, 0, "return early"},
        {{0x05, 0x14, 0, 0, 0, 0}, 0, "0 return-value\n"},
        {{0x06, 1, 0, 0, 0}, 0, "fault: pending return at"},
        {{0x05, 0x46}, 0, "fault: pending return with value"},
        // With FIN: at 6, rewritten before it and direct after it.
        {{0x55, 0x14, 0, 0, 0, 0, 0x05}, 6, "6 return-value\n"},
        {{0x14, 1, 0, 0, 0, 0x46, 0x06}, 6, "6 return\n"},
        {{0x06, 0, 0, 0, 0, 0x06}, 5, "fault: return at"},
        {{0x46, 0x46, 0x46}, 2, "drop"},
        {{0x14, 0, 0, 0, 0, 0x46}, 3, "fault: end code at 3"},
        // GOTO: counted from its first operand + 8.
        {{0x78, 0, 0, 0, 0, 0, 0, 0, 0}, 0, "goto 0 -> 9"},
        {{0x46, 0x79, 2, 0, 0, 0, 0xF6, 0xFF, 0xFF, 0xFF}, 0, "goto-leaving 2 -> 0"},
        {{0x78, 0, 0, 0, 0, 1, 0, 0, 0, 0xA3, 1, 0, 0, 0}, 0, "fault: jump at"},
        {{0x79, 0, 0, 0, 0, 0, 0, 0, 0}, 0, "fault: GOTO at"},
        {{0x78, 1, 0, 0, 0, 0, 0, 0, 0}, 0, "fault: GOTO at"},
    };
    for (const Case& c : cases) {
        CodeBlockContent content;
        content.endCodeLabel = c.endCode;
        const CodeEmitter emit = [&c](CompileBuffers& b, CodeBlockContent&, uint32_t) {
            EmitBytes(*b.code, c.code.data(), uint32_t(c.code.size()));
            return 1;
        };
        ASSERT_EQ(Write(content, emit), 1);
        const std::string out =
            judge::RunPythonFile("tests/compiler/codegen/decode_code_block.py", {"--list"},
                                 std::string(reinterpret_cast<const char*>(buffers_.code->Data()), buffers_.code->Used()))
                .out;
        EXPECT_THAT(out, HasSubstr(c.listed)) << c.listed;
        // An expected fault is settled by the line above; a listing must also come from a report
        // free of faults.
        if (std::string(c.listed).rfind("fault", 0) != 0) {
            EXPECT_THAT(out, Not(HasSubstr("fault"))) << out;
        }
    }
}

TEST_F(CodeBlockTest, EmptySectionsAreMarkersOnly) {
    CodeBlockContent content;
    ASSERT_EQ(Write(content, Bytes(0)), 1);
    const std::vector<uint8_t> block = Block();
    // The header word at 20 locates the element table; four marker bytes in a row show that no
    // entry lies between them.
    const uint32_t elements = buffers_.code->ReadAt(20);
    EXPECT_EQ(block[elements], 0xCA);
    EXPECT_EQ(block[elements + 1], 0xD1);
    EXPECT_EQ(block[elements + 2], 0x1D);
    EXPECT_EQ(block[elements + 3], 0xAC);
    // No locals: both trailer fields stay 0.
    EXPECT_THAT(Decoded(), HasSubstr("locals 0 0"));
    // The header's element name is the empty name, so the table is never empty.
    EXPECT_NE(buffers_.code->ReadAt(12), 0u);
}

TEST_F(CodeBlockTest, AnonymousRequestsNameTheEmptyElement) {
    // The four values have bit 0 in common and three of them add one higher bit, which must not
    // change the outcome. Position 28 lies in the header, so it is the header that refers to the
    // empty name instead of Proc.
    for (uint32_t word7 : {1u, 257u, 4097u, 65537u}) {
        CodeBlockContent content;
        content.request.elementName = u"Proc";
        content.request.word7 = word7;
        ASSERT_EQ(Write(content, Bytes(1)), 1);
        // Proc is still named in the line table, after the empty name of the header.
        EXPECT_THAT(Decoded(), HasSubstr("name \"\" uses 28,")) << word7;
    }
}

TEST_F(CodeBlockTest, MissingReturnValueIsReportedOutsideProcedures) {
    struct Case {
        uint32_t kind;
        bool returns, everyPath;
        bool reported;
    };
    // The code is due for a block that returns a value but not on every path, unless its kind is
    // 1. Each case after the first alters one of these conditions.
    for (const Case& c : {Case{2, true, false, true}, Case{1, true, false, false}, Case{2, true, true, false},
                          Case{2, false, false, false}}) {
        reported_.clear();
        CodeBlockContent content;
        // The kind sits in the upper half of word5. The report does not stop the block, as Write
        // still returns 1.
        content.request.word5 = c.kind << 16;
        content.returnsValue = c.returns;
        content.valueOnEveryPath = c.everyPath;
        ASSERT_EQ(Write(content, Bytes(1)), 1);
        EXPECT_EQ(reported_ == std::vector<uint32_t>{error::kMissingReturnValue}, c.reported) << c.kind;
    }
}

// A code buffer that cannot grow fails the block wherever it runs out, and
// nothing is written past its end (which the address sanitizer sees).
TEST(CodeBufferTest, GrowthFailureFailsTheBlock) {
    // The 84-byte header, the code marker and length, 4 code bytes and the
    // 0x00, the trailer marker, global count and global size: then the
    // local count's placeholder, patched once the locals are written.
    constexpr uint32_t kLocalCountAt = 103;
    // Builds new content for each run, since writing can change it: the call list, for one, is
    // left empty.
    auto content = [] {
        CodeBlockContent content;
        content.locals = {{u"a", 0, 3, {}}, {u"b", 1, 5, {}}};
        return content;
    };
    CompileBuffers buffers;
    buffers.names = CodeBuffer::Create(kCompileBufferCapacity, true);
    buffers.code = CodeBuffer::Create(kCompileBufferCapacity, true);
    CodeBlockContent roomy = content();
    // A first run with room to grow ties the constant to the real layout: the low 16 bits count
    // the two locals, the next 16 hold their sizes 3 + 5. Should the layout move, the test stops
    // here before the small buffers miss their spot.
    ASSERT_EQ(WriteCodeBlock(buffers, roomy, Bytes(4), nullptr), 1);
    ASSERT_EQ(buffers.code->ReadAt(kLocalCountAt), 2u | 8u << 16) << "two locals of 8 bytes";
    buffers.code->Release();
    // In the header; at the local count's placeholder with one byte left.
    for (uint32_t capacity : {64u, kLocalCountAt + 1}) {
        buffers.code = CodeBuffer::Create(capacity, false);
        CodeBlockContent small = content();
        EXPECT_EQ(WriteCodeBlock(buffers, small, Bytes(4), nullptr), 0) << capacity;
        EXPECT_TRUE(buffers.code->GrowthFailed()) << capacity;
        EXPECT_LE(buffers.code->Used(), capacity) << capacity;
        buffers.code->Release();
    }
    buffers.names->Release();
}

// A name table that runs out keeps only whole entries: the names entered
// before are still found, and the lost one leaves none of its bytes.
TEST(CodeBufferTest, FullNameTableKeepsWholeEntries) {
    // The first entry takes 6 + 8 + 1 = 15 of the 24 bytes; xyz needs 10 and only 9 are left,
    // hence -1. Finding a known name needs no room, so its chain goes on from 1 to 3 after the
    // failure.
    CodeBuffer* names = CodeBuffer::Create(24, false);
    ASSERT_EQ(InternName(*names, u"abcdefgh", 1), 0);
    EXPECT_EQ(names->Used(), 15u);
    EXPECT_EQ(InternName(*names, u"xyz", 2), -1);
    EXPECT_TRUE(names->GrowthFailed());
    EXPECT_EQ(names->Used(), 15u);
    EXPECT_EQ(InternName(*names, u"abcdefgh", 3), 1);
    EXPECT_EQ(InternName(*names, u"abcdefgh", 4), 3);
    names->Release();
}

TEST(CodeBufferTest, GrowsByDoublingAndWritesLittleEndian) {
    CodeBuffer* buffer = CodeBuffer::Create(4, true);
    EXPECT_EQ(EmitU16(*buffer, 0x1234), 1);
    EXPECT_EQ(EmitU32Pair(*buffer, 0x89ABCDEF, 0x01234567), 1);
    // Ten bytes do not fit in 4, so the capacity doubles to 8 and then to 16.
    EXPECT_EQ(buffer->Capacity(), 16u);
    const std::vector<uint8_t> bytes(buffer->Data(), buffer->Data() + buffer->Used());
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01}));
    const int64_t slots = buffer->ReserveSlots(2);
    ASSERT_EQ(slots, 10);
    EmitU8(*buffer, 0);
    // The distance runs from the first slot, not from the patched one: the buffer ends at 10 + 8 +
    // 1 = 19, and 19 - 10 gives the 9 found at 14.
    PatchSlotDistance(*buffer, uint32_t(slots), 1);
    PatchSlot(*buffer, uint32_t(slots), 0, 7);
    EXPECT_EQ(buffer->ReadAt(10), 7u);
    EXPECT_EQ(buffer->ReadAt(14), 9u);
    EXPECT_FALSE(buffer->GrowthFailed());
    buffer->Release();
}

}  // namespace
