// Page commands: the opcode table, the cells of each kind, what deleting a
// command frees and a spare command's storage serving the next one.
#include <gtest/gtest.h>

#include <cstring>

#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"
#include "print/engine/page_command.h"
#include "print/engine/spare_commands.h"
#include "tests/print/destinations/layout_double.h"

namespace print {
namespace {


class CountedOwned final : public OwnedCellObject {
public:
    explicit CountedOwned(int& released) : released_(released) {}
    void Release() override {
        ++released_;
        delete this;
    }

private:
    int& released_;
};

TEST(PageOpcodes, OneRowPerOpcodeInOrder) {
    for (uint32_t op = 0; op < kOpcodeCount; ++op) EXPECT_EQ(kOpcodes[op].opcode, op) << kOpcodes[op].name;
    EXPECT_STREQ(kOpcodes[OpEndDocument].name, "OpEndDocument");
    EXPECT_STREQ(kOpcodes[OpPageBreak].cells, "");
    EXPECT_STREQ(kOpcodes[OpEndDocument].cells, "");
}

TEST(PageCommand, CellsKeepTheirKindsAndValues) {
    PageCommand command(OpLine);
    ASSERT_EQ(command.AllocateArguments(5), 1u);
    const double real = -0.1 + 1e-17;
    CXString text(u"Bonjour");
    EXPECT_EQ(command.AddInteger(-7), 1u);
    EXPECT_EQ(command.AddColour(0xFF00FFu), 1u);
    EXPECT_EQ(command.AddReal(real), 1u);
    EXPECT_EQ(command.AddText(text), 1u);
    CXMemoryStream empty;
    EXPECT_EQ(command.AddBytes(empty), 1u);
    EXPECT_EQ(command.AddInteger(1), 0u) << "every cell is used";
    text = u"changé";

    EXPECT_EQ(command.Cell(0)->Kind(), kCellInteger);
    EXPECT_EQ(int32_t(command.Cell(0)->GetWord()), -7);
    EXPECT_EQ(command.Cell(1)->GetWord(), 0xFF00FFu);
    const double back = command.Cell(2)->GetReal();
    EXPECT_EQ(std::memcmp(&back, &real, sizeof real), 0) << "the 64 bits added come back";
    EXPECT_EQ(std::u16string(command.Cell(3)->GetText()->GetText()), u"Bonjour") << "the cell keeps its own copy";
    CXMemoryStream out;
    command.Cell(4)->ReadBytes(out);
    EXPECT_EQ(out.GetLength(), 0u) << "an empty stream gives an empty cell";
    EXPECT_EQ(command.Cell(5), nullptr);
}

TEST(PageCommand, BytesComeBackRewound) {
    CXMemoryStream in;
    in.Write("RTF!", 4);
    PageCommand command(OpRtfZone);
    command.AllocateArguments(1);
    command.AddBytes(in);
    CXMemoryStream out;
    command.Cell(0)->ReadBytes(out);
    ASSERT_EQ(out.GetLength(), 4u);
    EXPECT_EQ(out.GetPosition(), 0u);
    EXPECT_EQ(std::memcmp(out.GetBuffer(), "RTF!", 4), 0);
}

// Two cells live in the command, three in a block of their own.
TEST(PageCommand, DeletingDropsSharedAndReleasesOwnedObjects) {
    for (uint32_t cells : {2u, 3u}) {
        printtest::LayoutDouble shared;
        int released = 0;
        {
            PageCommand command(OpFlowElement);
            ASSERT_EQ(command.AllocateArguments(cells), 1u);
            EXPECT_EQ(command.AllocateArguments(cells), 0u) << "the cells exist already";
            command.AddSharedObject(&shared);
            command.AddObject(new CountedOwned(released));
            EXPECT_EQ(shared.references, 1);
            EXPECT_EQ(command.Cell(0)->GetObject(), &shared);
            EXPECT_EQ(command.Cell(cells - 1)->Kind(), cells == 2 ? kCellOwned : kCellFree);
        }
        EXPECT_EQ(shared.references, 0) << cells << " cells: exactly one reference dropped";
        EXPECT_EQ(released, 1) << cells;
    }
}

TEST(PageCommand, CommandsWithoutCells) {
    for (uint32_t op : {OpPageBreak, OpEndDocument}) {
        PageCommand command(op);
        EXPECT_EQ(command.CellCount(), 0u);
        EXPECT_EQ(command.AddInteger(1), 0u);
    }
}

// The cell count is no longer taken modulo 256: a polygon of any size keeps
// every point (124 points made 254 cells, 125 wrapped to 0).
TEST(PageCommand, PolygonsOf125PointsAndMoreKeepAllTheirCells) {
    for (uint32_t points : {124u, 125u, 300u}) {
        PageCommand command(OpPolygon);
        const uint32_t cells = 2 * (points + 3);
        ASSERT_EQ(command.AllocateArguments(cells), 1u);
        EXPECT_EQ(command.CellCount(), cells);
        for (uint32_t i = 0; i < cells; ++i) ASSERT_EQ(command.AddReal(i), 1u) << points << " " << i;
        EXPECT_EQ(command.AddReal(0), 0u);
    }
}

// A replayed command whose cells are gone serves the next one fresh: no
// cells, not kept, and it takes new cells of the size asked.
TEST(SpareCommands, AKeptCommandComesBackFreshForTheNextOpcode) {
    for (uint32_t cells : {2u, 3u}) {
        printtest::LayoutDouble shared;
        int released = 0;
        SpareCommands spares;
        PageCommand* first = spares.Take(OpFlowElement);
        ASSERT_NE(first, nullptr);
        first->AllocateArguments(cells);
        first->AddSharedObject(&shared);
        first->AddObject(new CountedOwned(released));
        first->SetKeep();
        first->ReleaseCells();
        EXPECT_EQ(shared.references, 0) << cells;
        EXPECT_EQ(released, 1) << cells;
        spares.Keep(first, first);

        PageCommand* next = spares.Take(OpLine);
        EXPECT_EQ(next, first) << "the storage is reused";
        EXPECT_EQ(next->Opcode(), uint32_t(OpLine));
        EXPECT_EQ(next->CellCount(), 0u);
        EXPECT_FALSE(next->Keep());
        EXPECT_EQ(next->NextReplayed(), nullptr);
        ASSERT_EQ(next->AllocateArguments(5 - cells), 1u);
        EXPECT_EQ(next->Cell(0)->Kind(), kCellFree);
        EXPECT_EQ(next->AddInteger(4), 1u);
        PageCommand* another = spares.Take(OpLine);
        EXPECT_NE(another, next) << "a spare is handed out once";
        delete another;
        delete next;
    }
}

}  // namespace
}  // namespace print
