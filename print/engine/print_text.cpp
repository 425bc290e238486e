// The print job's text output: direct mode, line-piece mode, skipped lines
// and pages, the page number, links and the text measures. Texts are
// recorded as OpText commands; the job's position follows the measuring
// destination's layout of each recorded text.
#include <algorithm>
#include <string_view>

#include "abi/output_destination.h"
#include "print/engine/control_sequence.h"
#include "print/engine/destination_factory.h"
#include "print/engine/page_command.h"
#include "print/engine/page_opcodes.h"
#include "print/engine/print_controller.h"

namespace print {
namespace {

constexpr uint32_t kHtmlPositionCode = 12356;
// Lines skipped at once: a negative count skips none, and no count runs
// the layout through more lines than this.
constexpr int32_t kMostSkippedLines = 10000;
// SkipPage keeps the vertical position for a destination of one of these kinds.
constexpr int32_t kHtmlTypeKinds[] = {3, 4, 5, 11};
constexpr int32_t kPositionResetKinds[] = {7, 8};

template <size_t N>
bool OneOf(const int32_t (&list)[N], int32_t value) {
    // The list's length comes from its array type, so adding a kind to a list needs no other
    // change.
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The text with every CR LF made LF.
CXString WithLineFeeds(const char16_t* text) {
    // Takes out the CR alone, which leaves the search standing on the LF: "a", CR, LF, "b" becomes
    // "a", LF, "b". A CR or LF on its own stays, and null gives an empty text.
    std::u16string copy(text ? text : u"");
    size_t at = 0;
    while ((at = copy.find(u"\r\n", at)) != std::u16string::npos) copy.erase(at, 1);
    return CXString(copy.c_str(), int32_t(copy.size()));
}

// Start and count are in UTF-16 units and are not checked; callers pass ranges that lie within the
// text.
CXString Part(const CXString& text, int32_t start, int32_t count) {
    return CXString(text.GetText() + start, count);
}

}  // namespace

// Queues one text with the position at which it starts. It does not move the position: callers
// either follow it with AdvanceText or, as EmitLinePieces does, set the position themselves.
uint32_t PrintController::RecordText(const CXString& text, int32_t breakFlag, int32_t lineEnd) {
    PageCommand* command = BeginRecording(OpText, 5);
    if (!command) return 0;
    command->AddText(text);
    command->AddInteger(breakFlag);
    command->AddInteger(lineEnd);
    command->AddReal(positionX_);
    command->AddReal(positionY_);
    FinishRecording();
    return 1;
}

// Moves the job's position past a text by letting the measuring destination lay it out from the
// current position, font and page size. It must come after RecordText, which stores the position
// before the text. The layout may also raise the page number. Without a measuring destination the
// position stays as it was.
void PrintController::AdvanceText(const CXString& text, int32_t breakFlag, int32_t lineEnd) {
    Lock();
    double x = positionX_, y = positionY_;
    int32_t page = pageIndex_;
    const int32_t font = fontNumber_;
    const double width = pageWidth_, height = pageHeight_;
    // The layout works on copies, so the job lock is free during the call and is taken again just
    // to store the results.
    Unlock();
    if (!measuringDestination_) return;
    measuringDestination_->LayoutText(&text, breakFlag, lineEnd, font, width, height, &x, &y, &page, 0, 0);
    Lock();
    positionX_ = x;
    positionY_ = y;
    pageIndex_ = page;
    Unlock();
}

// Changes the job's own font or position. PrintDirect and the text measures use it, while
// line-piece mode parses sequences itself so that they affect single pieces. A sequence without a
// known key changes nothing and gives 0.
uint32_t PrintController::ApplyControlSequence(const char16_t* sequence, int32_t length) {
    const ControlSequence parsed = ParseControlSequence(sequence, length);
    switch (parsed.key) {
        case ControlKey::Font: return SelectFont(parsed.font);
        case ControlKey::Horizontal: return SetHorizontalPosition(parsed.position);
        case ControlKey::Vertical: return SetVerticalPosition(parsed.position);
        case ControlKey::None: return 0;
    }
    return 0;
}

// Opens the document if needed before it looks at closedForInput_. A nonzero settingsWord2_ then
// selects line pieces, and zero selects direct recording.
uint32_t PrintController::PrintTextLine(const char16_t* text, int32_t breakFlag, int32_t lineEnd) {
    if (IsStopped()) return 0;
    EnsureDocumentOpen(nullptr, 0);
    if (Locked(closedForInput_)) return 0;
    const CXString copy = WithLineFeeds(text);
    return Locked(settingsWord2_) ? PrintLinePieces(copy, breakFlag, lineEnd) : PrintDirect(copy, breakFlag, lineEnd);
}

// Records each run between control sequences at once and applies each sequence before the next
// run. A line with a font change between "AB" and "CD" gives two commands, "AB" with line end 0
// and "CD" with the caller's lineEnd, so the line is ended once.
uint32_t PrintController::PrintDirect(const CXString& text, int32_t breakFlag, int32_t lineEnd) {
    const char16_t* units = text.GetText();
    uint32_t done = 1;
    const int32_t rest = CutAtControlSequences(
        units, text.GetLength(),
        [&](int32_t start, int32_t count) {
            // The walk over the text cannot be broken off from here, so after a failed recording
            // done stays 0 and turns the remaining runs and sequences into no-ops.
            if (count == 0 || !done) return;
            const CXString segment = Part(text, start, count);
            done = RecordText(segment, breakFlag, 0);
            if (done) AdvanceText(segment, breakFlag, 0);
        },
        [&](int32_t start, int32_t count) {
            if (done) ApplyControlSequence(units + start, count);
        });
    if (!done) return 0;
    CXString last = Part(text, rest, text.GetLength() - rest);
    // A line end with no text left, as for an empty line, is recorded and laid out as one space.
    if (last.IsEmpty() && lineEnd) last = u" ";
    if (!RecordText(last, breakFlag, lineEnd)) return 0;
    AdvanceText(last, breakFlag, lineEnd);
    return 1;
}

// Line-piece mode: the segments become pieces with their own font and
// position, laid out on a common bottom line when the line ends.
uint32_t PrintController::PrintLinePieces(const CXString& text, int32_t breakFlag, int32_t lineEnd) {
    // Pieces left over from calls without a line end are put out first as a line of their own; the
    // new text then starts at the left.
    if (lineEnd) {
        FlushLine(breakFlag);
        SetHorizontalPosition(0.0);
    }
    const char16_t* units = text.GetText();
    int32_t font = Locked(fontNumber_);
    // -1.0 stands for "no position given": the layout then puts the piece right after the one
    // before it.
    double x = -1.0, y = -1.0;
    const int32_t rest = CutAtControlSequences(
        units, text.GetLength(),
        [&](int32_t start, int32_t count) {
            if (count == 0) return;
            AddLinePiece(Part(text, start, count), x, y, font, 1);
            // A position counts for one piece, while a font stays in force for the pieces after
            // it. With a horizontal 5.0 before "AB" and nothing before "CD", "CD" keeps -1.0 and
            // later lands at 5.0 plus the width of "AB".
            x = y = -1.0;
        },
        [&](int32_t start, int32_t count) {
            const ControlSequence parsed = ParseControlSequence(units + start, count);
            if (parsed.key == ControlKey::Font) font = parsed.font;
            if (parsed.key == ControlKey::Horizontal) x = parsed.position;
            if (parsed.key == ControlKey::Vertical) y = parsed.position;
        });
    // The rest is added even when it is empty, so each call leaves at least one piece to flush.
    AddLinePiece(Part(text, rest, text.GetLength() - rest), x, y, font, 1);
    if (lineEnd) {
        FlushLine(breakFlag);
        SetHorizontalPosition(0.0);
    }
    return 1;
}

// Measures a piece and puts it at the end of the pending line. The line height is that of a single
// "X" in the piece's font, and the box height that of the whole text in the width available.
void PrintController::AddLinePiece(const CXString& text, double x, double y, int32_t font, uint32_t fromPosition) {
    Lock();
    const double positionX = positionX_, width = pageWidth_;
    // The first piece has no predecessor to follow, so it takes the job's position and font for
    // what is missing. LayoutLinePieces relies on this when it starts from the first piece's x and
    // y.
    if (linePieces_.empty()) {
        if (x == -1.0) x = positionX_;
        if (y == -1.0) y = positionY_;
        if (font == -1) font = fontNumber_;
    }
    Unlock();
    LinePiece piece{x, y, font, 0.0, 0.0, text};
    if (measuringDestination_) {
        const CXString line(u"X");
        piece.lineHeight = measuringDestination_->GetTextHeightInWidth(&line, font, width);
    }
    // The room left runs from the piece's start to the page width: with width 19 and x 5 it is 14.
    // A later piece without an x is measured from the job's position, as its own place is not yet
    // known.
    const double available = fromPosition ? width - (x == -1.0 ? positionX : x) : width;
    piece.boxHeight = GetTextBoxHeight(font, text.GetText(), available, fromPosition);
    linePieces_.push_back(std::move(piece));
}

// Turns the pieces' missing positions into real ones. A first pass finds the greatest box height;
// a second runs from left to right, lowers smaller pieces to a common bottom and wraps those that
// pass the page width.
void PrintController::LayoutLinePieces() {
    if (linePieces_.empty()) return;
    double tallest = 0.0;
    size_t tallestIndex = 0;
    for (size_t i = 0; i < linePieces_.size(); ++i)
        if (linePieces_[i].boxHeight > tallest) {
            tallest = linePieces_[i].boxHeight;
            tallestIndex = i;
        }
    const double width = Locked(pageWidth_);
    const double lineStart = linePieces_.front().x;
    double runX = lineStart, runY = linePieces_.front().y;
    for (size_t i = 0; i < linePieces_.size(); ++i) {
        LinePiece& piece = linePieces_[i];
        if (piece.x == -1.0) piece.x = runX;
        else runX = piece.x;
        if (piece.y == -1.0) piece.y = runY;
        else runY = piece.y;
        // With a tallest box of 1.0, a piece of line height 0.4 moves down 0.6. runY was set
        // before this shift, so the next piece on the line does not inherit it.
        if (piece.lineHeight < tallest) piece.y += tallest - piece.lineHeight;
        const double pieceWidth = GetTextWidth(piece.text.GetText(), piece.font);
        // With width 10, a line start of 0 and runX 7, a piece 4 wide would reach 11, so it goes
        // back to 0 and the next piece starts at 4.
        if (runX + pieceWidth > width) {
            piece.x = runX = lineStart;
            if (i != tallestIndex) piece.y += tallest;
            runY = piece.y;
        }
        runX += pieceWidth;
    }
}

// Records the laid-out pieces, each with its own font and position. The value is the caller's
// break flag: when it is zero, a line that passes the page height is not moved to a new page.
void PrintController::EmitLinePieces(int32_t value) {
    Lock();
    const double startX = positionX_, startY = positionY_, height = pageHeight_;
    Unlock();
    double tallest = 0.0;
    for (const LinePiece& piece : linePieces_) tallest = std::max(tallest, piece.lineHeight);
    for (size_t i = 0; i < linePieces_.size(); ++i) {
        LinePiece& piece = linePieces_[i];
        if (piece.font != -1) SelectFont(piece.font);
        SetHorizontalPosition(piece.x);
        if (piece.y + tallest > height && value) {
            // Copied first because the loop changes piece.y itself. With height 28, tallest 1 and
            // pieces at 27.5 and 28.5, the shift of 27.5 brings them to 0 and 1, so their distance
            // is kept on the new page.
            const double shift = piece.y;
            for (size_t k = i; k < linePieces_.size(); ++k) linePieces_[k].y -= shift;
            SkipPage();
        } else {
            SetVerticalPosition(piece.y);
        }
        RecordText(piece.text, value, i + 1 == linePieces_.size() ? 1 : 0);
    }
    SetHorizontalPosition(startX);
    // RecordText does not move the position, so it is set here to one tallest line below the last
    // piece. With no pieces the tallest height is 0.0 and the old position is set again.
    SetVerticalPosition((linePieces_.empty() ? startY : linePieces_.back().y) + tallest);
}

// The order matters: the pieces need real positions before they are recorded, and the list must be
// empty afterwards so that the next piece counts as the first of its line.
void PrintController::FlushLine(int32_t value) {
    LayoutLinePieces();
    EmitLinePieces(value);
    linePieces_.clear();
}

uint32_t PrintController::SkipLines(int32_t count) {
    // A pending line is ended instead of skipping; the count is not used in that case.
    if (!linePieces_.empty()) {
        FlushLine(0);
        return SetHorizontalPosition(0.0);
    }
    // A count of -3 becomes 0 and one of 20000 becomes 10000, for the replay as well as for the
    // layout below.
    count = std::clamp(count, 0, kMostSkippedLines);
    PageCommand* command = BeginRecording(OpSkipLines, 1);
    if (!command) return 0;
    command->AddInteger(count);
    double x = positionX_, y = positionY_;
    int32_t page = pageIndex_;
    const int32_t font = fontNumber_;
    const double width = pageWidth_, height = pageHeight_;
    FinishRecording();
    if (measuringDestination_) measuringDestination_->LineAdvanceStep(count, font, width, height, &x, &y, &page);
    Lock();
    positionX_ = x;
    positionY_ = y;
    pageIndex_ = page;
    Unlock();
    return 1;
}

// Starts a new page for the job's position, with a recorded page break unless the last command is
// a page mode in flow mode. The page index goes up in both cases.
uint32_t PrintController::SkipPage() {
    if (IsStopped()) return 0;
    Lock();
    // The slot or its command can be null, for instance once the print thread has retired the
    // command, so both are tested before the opcode is read.
    PageCommand** last = CommandSlot(CommandEnd() - 1);
    const bool pageMode = pageFlowMode_ && last && *last && (*last)->Opcode() == OpPageMode;
    Unlock();
    if (!pageMode) {
        if (!BeginRecording(OpPageBreak, 0)) return 0;
        FinishRecording();
    }
    cabi::OutputDestination* current = CurrentDestination();
    const int32_t kind = current ? current->GetKind() : 0;
    Lock();
    positionX_ = 0.0;
    if (!OneOf(kHtmlTypeKinds, kind) || (OneOf(kPositionResetKinds, kind) && requestedCode_ == kHtmlPositionCode))
        positionY_ = 0.0;
    ++pageIndex_;
    Unlock();
    return 1;
}

// A number above zero sets the page number; zero or less just asks for it. pageIndex_ counts from
// 0, so setting 5 stores 4 and returns 5.
int32_t PrintController::GetPageNumber(int32_t newNumber) {
    if (IsStopped()) return 0;
    if (newNumber > 0) {
        EnsureDocumentOpen(nullptr, 0);
        if (Locked(closedForInput_)) return 0;
        // Waits with the job lock free, because the print thread needs that lock to get through
        // its commands.
        WaitPrintThread();
        Lock();
        pageCount_ = newNumber;
        if (currentPage_) currentPage_->number = newNumber;
        pageIndex_ = newNumber - 1;
        Unlock();
    }
    return Locked(pageIndex_) + 1;
}

uint32_t PrintController::SetLink(const char16_t* text, const char16_t* target, int32_t value, const char16_t* text3,
                                  const char16_t* text4) {
    PageCommand* command = BeginRecording(OpLink, 5);
    if (!command) return 0;
    const CXString shown(text ? text : u"");
    command->AddText(shown);
    command->AddText(CXString(target ? target : u""));
    command->AddInteger(value);
    command->AddText(CXString(text3 ? text3 : u""));
    command->AddText(CXString(text4 ? text4 : u""));
    FinishRecording();
    // The shown text takes up a line of its own, so the position moves on as after a text with a
    // line end. An empty one is measured as a space.
    AdvanceText(shown.IsEmpty() ? CXString(u" ") : shown, 0, 1);
    return 1;
}

// Measures.

template <typename Measure>
double PrintController::MeasureSegments(const char16_t* text, Measure measure) {
    // Adds up the measures of the runs between control sequences. The sequences are applied to the
    // job itself, so a font change counts for the runs after it and stays set when the measure is
    // done.
    const CXString copy(text ? text : u"");
    const char16_t* units = copy.GetText();
    double total = 0.0;
    const int32_t rest = CutAtControlSequences(
        units, copy.GetLength(),
        [&](int32_t start, int32_t count) {
            if (count) total += measure(Part(copy, start, count));
        },
        [&](int32_t start, int32_t count) { ApplyControlSequence(units + start, count); });
    if (rest < copy.GetLength()) total += measure(Part(copy, rest, copy.GetLength() - rest));
    return total;
}

double PrintController::GetTextWidth(const char16_t* text, int32_t font) {
    if (IsStopped() || !measuringDestination_) return 0.0;
    return MeasureSegments(text, [&](const CXString& segment) {
        // For -1 the font is looked up for each run, so that a font sequence within the text takes
        // effect.
        return measuringDestination_->GetTextWidth(&segment, font == -1 ? Locked(fontNumber_) : font);
    });
}

// The heights of the runs are added together, each measured in the font current at that point and
// in the full page width.
double PrintController::GetTextHeight(const char16_t* text) {
    if (IsStopped() || !measuringDestination_) return 0.0;
    return MeasureSegments(text, [&](const CXString& segment) {
        return measuringDestination_->GetTextHeightInWidth(&segment, Locked(fontNumber_), Locked(pageWidth_));
    });
}

double PrintController::GetTextBoxHeight(int32_t font, const char16_t* text, double width, uint32_t flag) {
    return RefusesInput() ? 0.0 : MeasureTextBox(font, text, width, flag);
}

// Does the measuring without asking whether the job still takes input; GetTextBoxHeight adds that
// test. The text goes through the one member measuredText_, which each call overwrites.
double PrintController::MeasureTextBox(int32_t font, const char16_t* text, double width, uint32_t flag) {
    if (!measuringDestination_) return 0.0;
    measuredText_.Assign(text ? text : u"");
    return measuringDestination_->MeasureTextBlock(font, &measuredText_, int32_t(flag), width, 0.0, 0, nullptr);
}

double PrintController::GetPageWidth(int32_t font) {
    if (IsStopped()) return 0.0;
    const double width = Locked(pageWidth_);
    // A stored width of 0.0 means not known, as after a destination reset, and then the measuring
    // destination is asked. A given font also goes to the destination.
    if (font == -1 && width != 0.0) return width;
    return measuringDestination_ ? measuringDestination_->GetPageWidth(font) : 0.0;
}

double PrintController::GetPageHeight(int32_t font) {
    if (IsStopped()) return 0.0;
    const double height = Locked(pageHeight_);
    if (font == -1 && height != 0.0) return height;
    return measuringDestination_ ? measuringDestination_->GetPageHeight(font) : 0.0;
}

}  // namespace print
