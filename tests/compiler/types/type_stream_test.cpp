// The stored forms of types and symbol tables, judged by decode_types.py,
// an independent decoder, and read back by the C++ reader.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "compiler/symbols/access_rights.h"
#include "compiler/symbols/scope_read_factory.h"
#include "compiler/symbols/symbol_table.h"
#include "compiler/types/array_description.h"
#include "compiler/types/typed_value.h"
#include "compiler/types/value_cell_form.h"
#include "frame/streams/memory_stream.h"
#include "tests/compiler/types/type_describer.h"
#include "tests/support/python_judge.h"

using namespace compiler;
using typetest::Describe;

namespace {

std::string Bytes(CXMemoryStream& stream) { return typetest::Hex(stream.GetBuffer(), stream.GetLength()); }

// Sends all the forms to one run of the script and expects one line back for each, in the same
// order. A bad exit status is recorded but does not stop the caller.
std::vector<std::string> Decode(const std::vector<std::string>& hexes) {
    std::vector<std::string> arguments{"decode"};
    arguments.insert(arguments.end(), hexes.begin(), hexes.end());
    judge::Run run = judge::RunPythonFile("tests/compiler/types/decode_types.py", arguments);
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Takes two digits per byte and ignores an odd one at the end. The rewind lets the caller read at
// once.
void FromHex(CXMemoryStream& stream, const std::string& hex) {
    for (size_t i = 0; i + 1 < hex.size(); i += 2) stream.WriteByte(uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    stream.Seek(0, 0);
}

// Remembers what the reader could not resolve.
class RecordingFactory : public ScopeReadFactory {
public:
    // The return value decides whether reading goes on: with answer left false, an unknown code
    // makes the read fail.
    bool ReportUnknown(uint16_t code, const char16_t* argument) override {
        reported.push_back(code);
        if (argument) names.push_back(argument);
        return answer;
    }
    std::vector<uint16_t> reported;
    std::vector<std::u16string> names;
    bool answer = false;
};

// Stands for a class tied to a scope. Qualifier and owner name are what the writer joins to
// Projet.Client.
struct BoundClass : ScopeOwner {
    uint32_t Refresh(uint32_t) override { return 0; }
    const char16_t* OwnerName() const override { return u"Client"; }
    const char16_t* Qualifier() const override { return u"Projet"; }
};

class TypeStreamTest : public ::testing::Test {
protected:
    // The two members of code 8 make Base 8 bytes long, a figure that the size checks on derived
    // structures rely on. The factory must know both scopes before a read, since bases and classes
    // are stored by name.
    void SetUp() override {
        base_ = new ClassScope(u"Base");
        base_->AddStructureMember(u"Id", TypeDesc(8, 0));
        base_->AddStructureMember(u"Code", TypeDesc(8, 0));
        klass_ = new ClassScope(u"Client");
        factory_.Know(base_);
        factory_.Know(klass_);
    }

    // A structure with every kind of section.
    ClassScope* MakeStructure() {
        auto* table = new ClassScope(u"Fiche");
        table->kind = 3;
        table->headerWords[0] = 7;
        table->headerWords[1] = 9;
        table->AddBase(base_, access::kProtected, 0);
        table->AddMember(u"Nom", access::kPublic, 8, TypeDesc(16, 10));
        table->AddMember(u"Compte", access::kPublic | access::kStatic, 0, TypeDesc(8, 0));
        TypeDesc self;
        // Refers to the table without counting it. A counted reference from the table's own member
        // would form a cycle and the table would never be freed.
        self.SetSelfReference(0x1024, table);
        table->AddMember(u"Suivant", access::kPrivate, 30, self);
        // The method kind sits in the upper 16 bits. The reader has to recognise it there to set
        // the table's constructor again.
        table->AddMethod(u"Ouvre", access::kPublic, 1, 2, kConstructorKind << 16);
        table->AddMethod(u"Ferme", access::kProtected, 3, 4, 5);
        CXValue max(42);
        table->AddConstant(u"Max", access::kPublic, max);
        CXValue title;
        CXValue::SetType18(&title, u"\u00C9t\u00E9");
        table->AddConstant(u"Titre", access::kPublic, title);
        return table;
    }

    // Writes the type, has the decoder judge it, reads it back: the three
    // descriptions agree.
    void RoundTrip(const TypeDesc& type, const std::string& expected, uint32_t flags = 0) {
        // Only the C++ half is checked at once. The bytes and the expected text are queued in
        // step, and the decoder sees them when the test calls JudgeAll, which must therefore come
        // last.
        CXMemoryStream stream;
        ASSERT_TRUE(type.Write(stream, flags, nullptr)) << expected;
        written.push_back(Bytes(stream));
        descriptions.push_back(expected);
        stream.Seek(0, 0);
        TypeDesc back;
        ASSERT_TRUE(back.Read(stream, flags, factory_, nullptr)) << expected;
        // A reader that stops early would still describe this type correctly, but would leave
        // whatever follows in a larger stream misaligned.
        EXPECT_EQ(stream.GetPosition(), stream.GetLength()) << expected;
        EXPECT_EQ(Describe(back, nullptr), expected);
    }

    void JudgeAll() {
        std::vector<std::string> decoded = Decode(written);
        // Fatal, because the loop indexes both lists by the same number.
        ASSERT_EQ(decoded.size(), descriptions.size());
        for (size_t i = 0; i < decoded.size(); ++i) EXPECT_EQ(decoded[i], descriptions[i]) << written[i];
    }

    // Reports only whether the read succeeded; bytes left over are not noticed.
    bool ReadHex(const std::string& hex, TypeDesc& out, uint32_t flags = 0) {
        CXMemoryStream stream;
        FromHex(stream, hex);
        return out.Read(stream, flags, factory_, nullptr);
    }

    ClassScope* base_ = nullptr;
    ClassScope* klass_ = nullptr;
    RecordingFactory factory_;
    std::vector<std::string> written, descriptions;
};

TEST_F(TypeStreamTest, EveryFormRoundTripsAndDecodes) {
    // These types have no word or description to show, so the expected text is the code in
    // decimal: 0x1020 gives 4128 and 0x4025 gives 16421.
    for (uint16_t code : {0, 1, 8, 12, 14, 17, 18, 20, 24, 27, 31, 32, 50, 53, 54, 55, 65, 70, 0x1020, 0x4025})
        RoundTrip(TypeDesc(code, 0), std::to_string(code));
    RoundTrip(TypeDesc(13, 0x2606), "13:9734");
    RoundTrip(TypeDesc(21, 10), "21:10");
    RoundTrip(TypeDesc(22, 10), "22:10");
    RoundTrip(TypeDesc(23, 3), "23:3");
    // Describe prints 16 as 19 and 110 as 18, so these rows match whichever code of the pair is
    // rebuilt.
    RoundTrip(TypeDesc(16, 0), "19");
    RoundTrip(TypeDesc(16, 12), "19:12");
    RoundTrip(TypeDesc(19, 0), "19");
    RoundTrip(TypeDesc(19, 10), "19:10");
    RoundTrip(TypeDesc(28, 0), "28");
    RoundTrip(TypeDesc(28, 64), "28:64");
    RoundTrip(TypeDesc(110, 0), "18");

    TypeDesc array;
    auto* dims = new ArrayDescription();
    dims->elementType.SetPlain(19, 5);
    dims->dimensionCount = 2;
    dims->dimensions = {3, 4};
    array.SetCounted(34, dims);
    RoundTrip(array, "A34[3,4]<19:5>");
    TypeDesc local;
    auto* localArray = new ArrayDescription();
    localArray->elementType.SetPlain(8, 0);
    localArray->flags = 1;
    local.SetCounted(0x1022, localArray);
    RoundTrip(local, "A4130[]<8>f1");
    // Changes the description that the descriptor already holds. The same array, now with one
    // dimension and code 34, covers the flag in the second form without a new object.
    localArray->dimensionCount = 1;
    localArray->dimensions[0] = 6;
    local.code = 34;
    RoundTrip(local, "A34[6]<8>f1");

    TypeDesc assoc;
    auto* keyed = new AssocArrayDescription();
    // Shares the two-dimensional array built above, so the element is itself a type with a
    // description and the forms must nest.
    keyed->elementType.Assign(array);
    keyed->keyType = 8;
    keyed->options = 5;
    assoc.SetCounted(62, keyed);
    RoundTrip(assoc, "H<A34[3,4]<19:5>,8,V18:0000,5>");

    TypeDesc object;
    object.SetCounted(37, klass_);
    RoundTrip(object, "N37(Client)");
    object.code = 0x1025;
    RoundTrip(object, "N4133(Client)");
    RoundTrip(TypeDesc(72, 0), "N72()");

    TypeDesc structure;
    structure.SetCounted(36, MakeStructure());
    // The expected text comes from the table in memory before it is written, which makes the
    // original the reference for both decoder and reader.
    RoundTrip(structure, "S36{" + typetest::DescribeTable(*static_cast<SymbolTable*>(structure.Description())) + "}");
    structure.code = 0x1024;
    RoundTrip(structure, "S4132{" + typetest::DescribeTable(*static_cast<SymbolTable*>(structure.Description())) + "}");
    JudgeAll();
}

// Pins the layout of the stored table, which round trips cannot do: a writer and reader that
// changed together would still agree with each other.
TEST_F(TypeStreamTest, StructureTableFieldsAndOrder) {
    TypeDesc structure;
    ClassScope* table = MakeStructure();
    structure.SetCounted(36, table);
    EXPECT_EQ(table->instanceSize, 8u + 4 + 4);  // Base, a unicode string, the self reference
    // The static member Compte counts here and adds nothing to the 16 bytes of an instance.
    EXPECT_EQ(table->staticSize, 4u);
    CXMemoryStream stream;
    ASSERT_TRUE(structure.Write(stream, 0, nullptr));
    const std::string hex = Bytes(stream);
    // Low bytes come first: 2400 is code 36, 5600 is 86 and 5200 is 82. Eight zero bytes follow
    // before the next mark, 18 bytes in all.
    EXPECT_EQ(hex.substr(0, 36), "2400c1a1560052000000000000000000c1a2");  // mark, 86, 82, reserved, header
    // 4388 is 0x1124, that is 0x1024 with 0x100 added. The reader must take the bit off again, as
    // the check on 0x1024 further down shows.
    EXPECT_NE(hex.find("2411"), std::string::npos) << "the self reference is written as 4388";
    const size_t methods = hex.find("c1a6"), constants = hex.find("c1a5");
    ASSERT_NE(methods, std::string::npos);
    // Methods come before constants although their mark is the higher one, so the marks do not
    // give the order.
    EXPECT_LT(methods, constants);
    EXPECT_EQ(hex.substr(hex.size() - 4), "1a1c");

    stream.Seek(0, 0);
    TypeDesc back;
    ASSERT_TRUE(back.Read(stream, 0, factory_, nullptr));
    auto* read = static_cast<SymbolTable*>(back.Description());
    EXPECT_EQ(read->members[2]->type.code, 0x1024);
    EXPECT_EQ(read->members[2]->type.Description(), read);
    EXPECT_EQ(read->RefCount(), 1) << "the self reference does not keep the table alive";
    EXPECT_EQ(read->instanceSize, table->instanceSize);
    EXPECT_EQ(read->baseSize, 8u);
    EXPECT_EQ(read->constructor, read->methods[0].get());
    // The base is the very object the factory knows, not a copy rebuilt from the stream.
    EXPECT_EQ(read->bases[0]->base, base_);
}

TEST_F(TypeStreamTest, HeaderSizesReplaceTheComputedOnes) {
    TypeDesc structure;
    ClassScope* table = new ClassScope(u"Taille");
    structure.SetCounted(36, table);
    table->AddMember(u"A", access::kPublic, 0, TypeDesc(8, 0));
    // The one member takes 4 bytes, so a reader that adds up members would arrive at 4. Getting
    // 100 back proves that the stored size wins.
    table->instanceSize = 100;
    CXMemoryStream stream;
    ASSERT_TRUE(structure.Write(stream, 0, nullptr));
    stream.Seek(0, 0);
    TypeDesc back;
    ASSERT_TRUE(back.Read(stream, 0, factory_, nullptr));
    EXPECT_EQ(static_cast<SymbolTable*>(back.Description())->instanceSize, 100u);
    EXPECT_EQ(static_cast<SymbolTable*>(back.Description())->baseSize, 0u);
}

TEST_F(TypeStreamTest, BoundStructureGoesByName) {
    TypeDesc structure;
    auto* bound = new ClassScope(u"Interne");
    BoundClass owner;
    bound->boundClass = &owner;
    structure.SetCounted(36, bound);
    CXMemoryStream stream;
    ASSERT_TRUE(structure.Write(stream, 0, nullptr));
    // The scope's own name, Interne, must not appear; the stored name comes from the owner.
    EXPECT_EQ(Decode({Bytes(stream)}), std::vector<std::string>{"N36(Projet.Client)"});
    auto* known = new ClassScope(u"Projet.Client");
    factory_.Know(known);
    stream.Seek(0, 0);
    TypeDesc back;
    ASSERT_TRUE(back.Read(stream, 0, factory_, nullptr));
    EXPECT_EQ(back.Description(), known);
    // The owner is declared after the structure and so is destroyed before it. Unlinking it here
    // keeps the scope from pointing at a dead object during its own destruction.
    bound->boundClass = nullptr;
}

TEST_F(TypeStreamTest, OlderVersionsReadFieldByField) {
    judge::Run run = judge::RunPythonFile("tests/compiler/types/decode_types.py", {"build"});
    ASSERT_EQ(run.status, 0);
    std::istringstream in(run.out);
    int tables = 0;
    // Each line from the script holds a form in hex, a tab and the expected description.
    for (std::string line; std::getline(in, line); ++tables) {
        const size_t tab = line.find('\t');
        TypeDesc back;
        ASSERT_TRUE(ReadHex(line.substr(0, tab), back)) << line.substr(tab + 1);
        EXPECT_EQ(Describe(back, nullptr), line.substr(tab + 1));
    }
    // With no lines at all the loop would pass without checking anything, hence the count.
    EXPECT_EQ(tables, 6);
}

TEST_F(TypeStreamTest, RefusedAndUnknownCodesGoToTheFactory) {
    std::vector<uint16_t> codes = {15, 29, 30, 33, 200, 0x2000};
    for (uint16_t c = 38; c <= 49; ++c) codes.push_back(c);
    for (uint16_t code : codes) {
        TypeDesc back;
        // The stream holds just the two bytes of the code, so a refusal cannot be blamed on
        // damaged contents.
        CXMemoryStream stream;
        stream.WriteUInt16(code);
        stream.Seek(0, 0);
        EXPECT_FALSE(back.Read(stream, 0, factory_, nullptr)) << code;
    }
    // Comparing the whole list proves that each code was reported exactly once and in reading
    // order.
    EXPECT_EQ(factory_.reported, codes);
    factory_.answer = true;
    TypeDesc back;
    // c800 is 200, one of the codes refused above; only the factory's answer differs.
    EXPECT_TRUE(ReadHex("c800", back));
}

TEST_F(TypeStreamTest, NamedClassesAndDotNet) {
    TypeDesc back;
    // 37 "Inconnu": no such class.
    EXPECT_FALSE(ReadHex("2500490000", back));
    // 72 "X": skipped without flags bit 0, reported with it.
    EXPECT_TRUE(ReadHex("480058000000", back));
    EXPECT_EQ(back.code, 72);
    EXPECT_FALSE(ReadHex("480058000000", back, 1));
    // The single entry also shows that neither the failed lookup for 37 nor the first read of 72
    // went through ReportUnknown.
    EXPECT_EQ(factory_.reported, std::vector<uint16_t>{72});
    EXPECT_EQ(factory_.names, std::vector<std::u16string>{u"X"});
    // 4388 outside a structure has nothing to refer to.
    EXPECT_FALSE(ReadHex("2411", back));
}

TEST_F(TypeStreamTest, DamagedFormsFail) {
    // Numbers are stored low byte first. In the sixth row 5700 is code 87 and ff000000 a length of
    // 255, with only two bytes behind it.
    const char* damaged[] = {
        "0d00",                    // numeric without its word
        "22000b",                  // 11 dimensions
        "2200020100",              // dimensions cut short
        "5700",                    // a block without its length
        "5700030000002210",        // a block length below 4
        "5700ff0000002210",        // a block past the data
        "5700060000000100",        // an inner code that no block holds
        "25004100",                // a name without its NUL
        "3e0001000000",            // an associative array without its block
    };
    for (const char* hex : damaged) {
        TypeDesc back;
        EXPECT_FALSE(ReadHex(hex, back)) << hex;
    }
}

TEST_F(TypeStreamTest, ValueCellLengthsAreChecked) {
    // A cell is a two-byte code, a four-byte length and the data. Too long a length is cut for
    // code 8, while 19 needs more than one byte but no closing NUL.
    struct Case {
        const char* hex;
        bool read;
    } cases[] = {
        {"1000" "01000000" "41", false}, {"6e00" "00000000", false}, {"1300" "01000000" "00", false},
        {"1300" "00000000", false},      {"1300" "04000000" "41004200", true},
        {"0800" "ff000000" "2a000000", true},  // cut to what remains
        {"0d00" "04000000" "00000000", false},
    };
    for (const Case& c : cases) {
        CXMemoryStream stream;
        FromHex(stream, c.hex);
        CXValue value;
        EXPECT_EQ(ReadValueCell(stream, value), c.read) << c.hex;
    }
    CXMemoryStream stream;
    // 6e00 is code 110, which becomes a value of type 18; the six bytes are two letters and their
    // NUL.
    FromHex(stream, "6e00" "06000000" "410042000000");
    CXValue value;
    ASSERT_TRUE(ReadValueCell(stream, value));
    EXPECT_EQ(value.Type(), 18);
    const char16_t* text = nullptr;
    CXValue::nGetString(&value, &text);
    EXPECT_EQ(std::u16string(text), u"AB");
}

TEST_F(TypeStreamTest, TableReaderRefusals) {
    TypeDesc structure;
    ClassScope* table = MakeStructure();
    structure.SetCounted(36, table);
    CXMemoryStream stream;
    ASSERT_TRUE(structure.Write(stream, 0, nullptr));
    const std::string good = Bytes(stream);
    // Overwrites hex digits in a fresh copy, so each case differs from the good form in one place.
    // The position counts bytes, hence the doubling: byte 2 is the table mark, bytes 4 and 6 the
    // two versions.
    auto patched = [&](size_t byte, const char* with) {
        std::string hex = good;
        hex.replace(byte * 2, std::strlen(with), with);
        return hex;
    };
    TypeDesc back;
    EXPECT_FALSE(ReadHex(patched(4, "5000"), back)) << "version 80";
    EXPECT_FALSE(ReadHex(patched(6, "5700"), back)) << "oldest version 87";
    // The reader accepts 86 as oldest version and refuses 87, which puts the limit at the version
    // that the writer itself stores.
    EXPECT_TRUE(ReadHex(patched(6, "5600"), back)) << "oldest version 86";
    EXPECT_FALSE(ReadHex(patched(2, "c2a1"), back)) << "table mark";
    EXPECT_FALSE(ReadHex(good.substr(0, good.size() - 4) + "1a1d", back)) << "end mark";
    // Drops a single byte, so that half of the end mark is missing.
    EXPECT_FALSE(ReadHex(good.substr(0, good.size() - 2), back)) << "cut short";
    // The base's access byte with a bit the access bytes never carry.
    const size_t baseName = good.find("42006100730065000000");
    ASSERT_NE(baseName, std::string::npos);
    // The name takes 20 digits, four letters and a NUL at two bytes each, so the access byte is
    // the next two digits.
    EXPECT_FALSE(ReadHex(good.substr(0, baseName + 20) + "84" + good.substr(baseName + 22), back));
}

TEST_F(TypeStreamTest, TableCannotBeItsOwnBase) {
    // "Base" read again, naming itself as its base: the factory answers the
    // scope it knows, which the new table must not reach.
    auto* loop = new ClassScope(u"Boucle");
    factory_.Know(loop);
    TypeDesc holder;
    holder.SetCounted(36, loop);
    CXMemoryStream stream;
    ClassScope writer(u"Boucle");
    // A counted object is destroyed with its last reference, and writer is a local, so it holds
    // one reference for itself.
    writer.AddRef();
    writer.AddBase(loop, access::kPublic, 0);
    ASSERT_TRUE(writer.WriteTable(stream, 0));
    writer.bases.clear();
    stream.Seek(0, 0);
    // Reads into the same scope that the factory returns for the name Boucle. Accepting it would
    // make the base chain endless, and the refusal must leave the list of bases empty.
    EXPECT_FALSE(loop->Read(stream, 0, factory_));
    EXPECT_TRUE(loop->bases.empty());
}

TEST_F(TypeStreamTest, TypedValueForm) {
    TypedValue holder;
    holder.index = 3;
    holder.flags = 2;
    holder.type.SetPlain(16, 8);
    CXMemoryStream stream;
    ASSERT_TRUE(holder.Write(stream));
    // Index in four bytes, flags in one, then the type. Code 16 appears as 4f00, which is 79,
    // followed by its length 8.
    EXPECT_EQ(Bytes(stream), "03000000" "02" "4f00" "08000000");
}

}  // namespace
