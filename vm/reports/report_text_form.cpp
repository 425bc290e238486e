/*
 * Reads a report written as lines of keys and values into the builder's descriptors, and later
 * feeds those descriptors to a report builder to get the encoded description. Tables map plain
 * keys to a kind and an offset, so one routine stores them all, while the lines that begin a part,
 * a sort item or a procedure are handled in the parse loop. Descriptors hold raw pointers to texts
 * and fonts owned by the parsed report, so that object must outlive any build. Parsing collects
 * errors instead of stopping at the first, and gives a result only when there are none.
 */
#include "vm/reports/report_text_form.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "abi/report_builder.h"
#include "platform/gdi/gdi_records.h"
#include "vm/binding/utf8_text.h"
#include "vm/procedures/compiled_form.h"
#include "vm/procedures/procedure_syntax.h"
#include "vm/reports/project_reports.h"

namespace vm {

namespace {

// Events are 0x50000 + n.
constexpr uint32_t kEventBase = 0x50000;

// Decides how many tokens a key takes and how they are read: Rect takes 4 reals, Record 8 whole
// numbers, Font a face, a height and a weight, and the other kinds a single token.
enum class Kind : uint8_t { U16, U32, U64, F64, Text, Rect, Record, Font };

// Ties a key of the text form to a byte offset in the descriptor its table describes. Set writes
// through that offset with a cast, so the kind must match the member's real type.
struct Field {
    const char* key;
    Kind kind;
    size_t offset;
};

// The key is the member's own name, so renaming a descriptor member also changes the text form
// that reports are written in.
#define F(kind, type, member) {#member, Kind::kind, offsetof(type, member)}

using cabi::BlockDescriptor;
using cabi::ControlDescriptor;
using cabi::ElementDescriptor;
using cabi::ReportDescriptor;

// The report's name and sort items are absent here because the "report" and "sortItem" lines
// supply them.
const Field kReportFields[] = {
    F(U64, ReportDescriptor, uniqueId), F(Text, ReportDescriptor, connectionKind),
    F(Text, ReportDescriptor, sourceName), F(Text, ReportDescriptor, sourceText2),
    F(Text, ReportDescriptor, browsedItem), F(U32, ReportDescriptor, sourceWord),
    F(U32, ReportDescriptor, selectionOnly), F(Text, ReportDescriptor, secondText),
    F(Text, ReportDescriptor, fifthConnectionText), F(U32, ReportDescriptor, descriptionCode),
    F(U32, ReportDescriptor, reportKind), F(U32, ReportDescriptor, fixedWidthWord), F(U32, ReportDescriptor, sourceKind),
    F(U32, ReportDescriptor, viewParameterWord), F(U32, ReportDescriptor, textFileWord), F(U32, ReportDescriptor, wordH3),
    F(U32, ReportDescriptor, fitToWidth), F(U32, ReportDescriptor, databaseManagerWord), F(U32, ReportDescriptor, wordH1),
    F(U32, ReportDescriptor, minimumBoundWord), F(U32, ReportDescriptor, maximumBoundWord),
    F(U32, ReportDescriptor, pageEndStick), F(U32, ReportDescriptor, textD1Flag),
    F(U32, ReportDescriptor, reserveHiddenFooter), F(Text, ReportDescriptor, textD1),
    F(Text, ReportDescriptor, sortMessage), F(Text, ReportDescriptor, groupNames), F(U32, ReportDescriptor, paperFormat),
    F(F64, ReportDescriptor, leftMargin), F(F64, ReportDescriptor, rightMargin), F(F64, ReportDescriptor, topMargin),
    F(F64, ReportDescriptor, bottomMargin), F(F64, ReportDescriptor, pageHeight), F(F64, ReportDescriptor, pageWidth),
    F(F64, ReportDescriptor, horizontalSpacing), F(F64, ReportDescriptor, verticalSpacing),
    F(U32, ReportDescriptor, portrait), F(F64, ReportDescriptor, furtherLengthY), F(F64, ReportDescriptor, furtherLengthX),
    F(U32, ReportDescriptor, labelCount), F(U32, ReportDescriptor, labelCopies), F(U32, ReportDescriptor, wordT1),
    F(U32, ReportDescriptor, furtherWord), F(U32, ReportDescriptor, descriptionLimit), F(U32, ReportDescriptor, pageByPage),
    F(U32, ReportDescriptor, modifiableFlags), F(Text, ReportDescriptor, savedDescriptionPath),
    F(U32, ReportDescriptor, descriptionResolution),
};

// Shared by blocks and controls. "type" is spelled out because its key differs from the member's
// name. For rect and recordJ the offset goes unused: Set puts their values in the part's storage,
// and BuildDescription fills the pointers.
const Field kElementFields[] = {
    F(U64, ElementDescriptor, uniqueId), F(Rect, ElementDescriptor, rect), {"type", Kind::U16, offsetof(ElementDescriptor, typeCode)},
    F(Text, ElementDescriptor, displayedItem), F(U32, ElementDescriptor, layoutWordA),
    F(F64, ElementDescriptor, layoutPair), F(U16, ElementDescriptor, layoutHalfWord),
    F(U32, ElementDescriptor, transparent), F(U32, ElementDescriptor, layoutWordC),
    F(U32, ElementDescriptor, backgroundColour), F(Text, ElementDescriptor, image), F(U16, ElementDescriptor, halfWordG),
    F(U16, ElementDescriptor, halfWordH), F(Record, ElementDescriptor, recordJ), F(U32, ElementDescriptor, visible),
    F(U32, ElementDescriptor, extensible), F(U32, ElementDescriptor, layoutWordD), F(F64, ElementDescriptor, layoutValueE),
    F(F64, ElementDescriptor, layoutValueF),
};

const Field kBlockFields[] = {
    F(Record, BlockDescriptor, recordK), F(U32, BlockDescriptor, wordC), F(U32, BlockDescriptor, wordD),
    F(U32, BlockDescriptor, wordG), F(U32, BlockDescriptor, wordA), F(U32, BlockDescriptor, breakKey),
    F(U32, BlockDescriptor, wordE), F(U32, BlockDescriptor, wordF),
};

const Field kControlFields[] = {
    F(U32, ControlDescriptor, multiline), F(U16, ControlDescriptor, subKind), F(U32, ControlDescriptor, type24Word1),
    F(U32, ControlDescriptor, type24Word2), F(U32, ControlDescriptor, valueKind), F(Text, ControlDescriptor, displayMask),
    F(U32, ControlDescriptor, layoutWordP), F(U32, ControlDescriptor, horizontalAlignment),
    F(U32, ControlDescriptor, verticalAlignment), F(Font, ControlDescriptor, font), F(U32, ControlDescriptor, textColour),
    F(Text, ControlDescriptor, caption), F(U32, ControlDescriptor, altitude),
    F(U32, ControlDescriptor, controlTransparent), F(U32, ControlDescriptor, controlBackground),
    F(U32, ControlDescriptor, size), F(U32, ControlDescriptor, currencyEnabled), F(U16, ControlDescriptor, memoryCurrency),
    F(U16, ControlDescriptor, displayCurrency), F(U32, ControlDescriptor, roundingOption),
    F(Text, ControlDescriptor, linkedControlName), F(Text, ControlDescriptor, url), F(Text, ControlDescriptor, secondText),
    F(U32, ControlDescriptor, calculationOption), F(U32, ControlDescriptor, blankWhenZero),
    F(U32, ControlDescriptor, optionWord), F(Text, ControlDescriptor, groupNames),
    F(U16, ControlDescriptor, extensionHalf1), F(U16, ControlDescriptor, extensionHalf2),
    F(U64, ControlDescriptor, extensionValue), F(U16, ControlDescriptor, extensionByteWord),
    F(U32, ControlDescriptor, layoutWordQ), F(U32, ControlDescriptor, type28Selector),
    F(Text, ControlDescriptor, type28Text), F(Font, ControlDescriptor, type28Font),
    F(U32, ControlDescriptor, type28Background), F(U32, ControlDescriptor, type28TextColour),
    F(U32, ControlDescriptor, type28WordA), F(U32, ControlDescriptor, type28WordB),
};

#undef F

// The model's defaults where they are not 0.
ElementDescriptor DefaultElement() {
    ElementDescriptor d{};
    d.typeCode = 4;
    d.layoutWordA = 1;
    d.transparent = 1;
    d.visible = 1;
    d.extensible = 1;
    d.layoutWordD = 1;
    return d;
}

}  // namespace

// Owns what the element's descriptor points to. Fonts are in a deque because adding at its end
// leaves earlier fonts where they are, whereas a vector could move them and break the pointers
// already stored.
struct ElementPart {
    ElementDescriptor d = DefaultElement();
    cabi::LayoutRect rect{};
    cabi::LayoutRecord record{};
    std::deque<LOGFONTW> fonts;
};

struct BlockPart {
    ElementPart element;
    BlockDescriptor d{};
    cabi::LayoutRecord recordK{};
};

struct ControlPart {
    ElementPart element;
    ControlDescriptor d{};
};

// A procedure of the element begun last: the part it belongs to (the
// report, or the index of a block or control) and its event.
struct ProcedurePart {
    enum class Owner : uint8_t { Report, Block, Control } owner = Owner::Report;
    size_t index = 0;
    uint32_t event = 0;
    int line = 0;  // the line of "procedure"
    std::u16string text;
};

// texts owns the strings the descriptors point to. It has to stay a container that does not move
// its elements when it grows: a short string may keep its characters inside the string object, so
// moving it would change the address c_str() gave.
struct ReportText {
    ReportDescriptor report{};
    std::vector<ProcedurePart> procedures;
    std::deque<BlockPart> blocks;
    std::deque<ControlPart> controls;
    std::deque<std::u16string> texts;
    std::deque<cabi::SourceItemDescriptor> sortItems;
};

namespace {

// The words of a line's value: single words or quoted texts.
bool Tokens(std::string_view rest, std::vector<std::string>& out, std::string& why) {
    size_t i = 0;
    while (i < rest.size()) {
        if (rest[i] == ' ' || rest[i] == '\t') {
            ++i;
            continue;
        }
        // A "#" begins a remark only where a token could start: in a#b it is part of the word, and
        // between quotes it is plain text.
        if (rest[i] == '#') break;
        std::string token;
        if (rest[i] == '"') {
            ++i;
            bool closed = false;
            while (i < rest.size()) {
                char c = rest[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < rest.size()) c = rest[i++];
                token += c;
            }
            if (!closed) return why = "a text is not closed", false;
        } else {
            while (i < rest.size() && rest[i] != ' ' && rest[i] != '\t') token += rest[i++];
        }
        // An empty quoted text is pushed too, so "" counts as a value and can clear a text field.
        out.push_back(token);
    }
    return true;
}

// Base 0 accepts decimal, hexadecimal and octal: 0x10 is 16 and 010 is 8. A minus sign is taken
// off first and applied by wrapping, so -1 comes out as 64 bits of ones, and a caller that narrows
// it gets -1 in its own width.
bool Number(const std::string& token, uint64_t& out) {
    if (token.empty()) return false;
    char* end = nullptr;
    const bool negative = token[0] == '-';
    // strtoull sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would reject a good number.
    errno = 0;
    const unsigned long long value = std::strtoull(token.c_str() + negative, &end, 0);
    if (*end || errno) return false;
    out = negative ? uint64_t(-int64_t(value)) : uint64_t(value);
    return true;
}

// The whole token must be used up, so "12mm" is refused. strtod reads the decimal sign of the
// current C locale.
bool Real(const std::string& token, double& out) {
    char* end = nullptr;
    out = std::strtod(token.c_str(), &end);
    return !token.empty() && !*end;
}

// Sets one field from its tokens; false with the reason when they do not fit.
// Where a part keeps what its descriptor points to.
struct Storage {
    cabi::LayoutRect* rect = nullptr;
    cabi::LayoutRecord* record = nullptr;
    std::deque<LOGFONTW>* fonts = nullptr;
};

// target must be the descriptor whose table the field came from, since the offset means nothing in
// another one. A record can be left partly filled on failure; this has no effect, because a single
// error keeps the parse from giving a result.
bool Set(const Field& field, uint8_t* target, const Storage& storage, ReportText& text,
         const std::vector<std::string>& tokens, std::string& why) {
    const size_t wanted = field.kind == Kind::Rect ? 4 : field.kind == Kind::Record ? 8 : field.kind == Kind::Font ? 3 : 1;
    if (tokens.size() != wanted) return why = "\"" + std::string(field.key) + "\" takes " + std::to_string(wanted) + " value" + (wanted > 1 ? "s" : ""), false;
    uint8_t* at = target + field.offset;
    uint64_t word = 0;
    double real = 0;
    switch (field.kind) {
        case Kind::U16:
        case Kind::U32:
        case Kind::U64:
            if (!Number(tokens[0], word)) return why = "\"" + tokens[0] + "\" is not a number", false;
            // Narrowing keeps the low bits, which is what lets -1 fill a 16-bit or 32-bit field
            // with ones.
            if (field.kind == Kind::U16) *reinterpret_cast<uint16_t*>(at) = uint16_t(word);
            if (field.kind == Kind::U32) *reinterpret_cast<uint32_t*>(at) = uint32_t(word);
            if (field.kind == Kind::U64) *reinterpret_cast<uint64_t*>(at) = word;
            return true;
        case Kind::F64:
            if (!Real(tokens[0], real)) return why = "\"" + tokens[0] + "\" is not a real", false;
            *reinterpret_cast<double*>(at) = real;
            return true;
        case Kind::Text:
            // The descriptor receives only a pointer, so the converted text is first stored in the
            // report. When a key is given twice, the field points to the later text and the
            // earlier one merely stays in the deque.
            text.texts.push_back(Utf16(tokens[0].data(), int(tokens[0].size())));
            *reinterpret_cast<const char16_t**>(at) = text.texts.back().c_str();
            return true;
        case Kind::Rect: {
            // The four sides are read into a local array first, so a bad one leaves the stored
            // rectangle as it was.
            double sides[4];
            for (int i = 0; i < 4; ++i)
                if (!Real(tokens[size_t(i)], sides[i])) return why = "\"" + tokens[size_t(i)] + "\" is not a real", false;
            *storage.rect = {sides[0], sides[1], sides[2], sides[3]};
            return true;
        }
        case Kind::Record: {
            for (int i = 0; i < 8; ++i) {
                if (!Number(tokens[size_t(i)], word)) return why = "\"" + tokens[size_t(i)] + "\" is not a number", false;
                storage.record->words[i] = uint32_t(word);
            }
            return true;
        }
        case Kind::Font: {
            uint64_t height = 0, weight = 0;
            if (!Number(tokens[1], height) || !Number(tokens[2], weight)) return why = "a font is a face, a height and a weight", false;
            LOGFONTW font{};
            // A negative height survives the trip: -11 is wrapped to 64 bits by Number and becomes
            // -11 again here. GDI takes a negative lfHeight as a character height and a positive
            // one as a cell height.
            font.lfHeight = int32_t(height);
            font.lfWeight = int32_t(weight);
            const std::u16string face = Utf16(tokens[0].data(), int(tokens[0].size()));
            // The font starts zeroed and lfFaceName has 32 units, so copying at most 31 keeps a
            // closing zero; a longer face name is cut.
            std::memcpy(font.lfFaceName, face.c_str(), std::min<size_t>(face.size(), 31) * 2);
            storage.fonts->push_back(font);
            *reinterpret_cast<const LOGFONTW**>(at) = &storage.fonts->back();
            return true;
        }
    }
    return false;
}

const Field* Find(const Field* fields, size_t count, std::string_view key) {
    for (size_t i = 0; i < count; ++i)
        if (key == fields[i].key) return &fields[i];
    return nullptr;
}

// Takes the count from the array's type, so a table can gain or lose rows without a number to keep
// in step.
template <size_t N>
const Field* Find(const Field (&fields)[N], std::string_view key) {
    return Find(fields, N, key);
}

}  // namespace

// Plain keys apply to the part begun last, so line order carries meaning: "report" first, then a
// "block", then the controls that belong to it. A bad line is recorded and skipped. Errors are not
// sorted by line, since procedure texts are checked after the loop has finished.
ParsedReport ParseReportText(std::string_view source) {
    ParsedReport parsed;
    // Allocated on its own and shared, so the texts and fonts that descriptors point to keep their
    // addresses when the result is returned.
    auto text = std::make_shared<ReportText>();
    ReportDescriptor& r = text->report;
    // What a report has when no line sets these fields; the other fields start at zero, and a key
    // read later overwrites the value here.
    r.reportKind = 1;
    r.fitToWidth = 1;
    r.portrait = 1;
    r.labelCopies = 1;
    r.paperFormat = 2;
    r.reserveHiddenFooter = 1;
    r.descriptionLimit = 2047;
    enum class Part { None, Report, Block, Control } current = Part::None;
    int number = 0;
    ProcedurePart* body = nullptr;  // the procedure whose lines are being read
    for (size_t start = 0; start < source.size();) {
        // A last line without a line break makes find return npos, and min cuts that to the size.
        // For "ab\ncd" the second line runs from 3 to 5, then start becomes 6 and the loop ends.
        const size_t end = std::min(source.find('\n', start), source.size());
        std::string_view line = source.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // While a procedure is open its lines bypass the tokenizer, so quotes, "#" and words such
        // as "block" stay part of its text. It closes at a line that holds just "end" after any
        // leading blanks.
        if (body) {
            const size_t first = line.find_first_not_of(" \t");
            if (first != std::string_view::npos && line.substr(first) == "end") {
                body = nullptr;
                continue;
            }
            if (!body->text.empty()) body->text += u'\n';
            body->text += Utf16(line.data(), int(line.size()));
            continue;
        }
        std::vector<std::string> tokens;
        std::string why;
        if (!Tokens(line, tokens, why)) {
            parsed.errors.push_back({number, why});
            continue;
        }
        if (tokens.empty()) continue;
        const std::string key = tokens[0];
        tokens.erase(tokens.begin());
        auto error = [&](const std::string& message) { parsed.errors.push_back({number, message}); };
        if (key == "procedure") {
            uint64_t event = 0;
            // The limit keeps the number within the low 16 bits, so adding it to the base cannot
            // alter the upper part: 15 becomes 0x5000F, and 0xFFFF becomes 0x5FFFF.
            if (tokens.size() != 1 || !Number(tokens[0], event) || event > 0xFFFF) {
                error("\"procedure\" takes an event number");
                continue;
            }
            if (current == Part::None) {
                error("\"procedure\" before \"report\"");
                continue;
            }
            ProcedurePart part;
            part.owner = current == Part::Report  ? ProcedurePart::Owner::Report
                         : current == Part::Block ? ProcedurePart::Owner::Block
                                                  : ProcedurePart::Owner::Control;
            // A block or control becomes current only as it is appended, so the list is not empty
            // here and its last entry is the current part.
            part.index = current == Part::Block ? text->blocks.size() - 1 : current == Part::Control ? text->controls.size() - 1 : 0;
            part.event = kEventBase + uint32_t(event);
            part.line = number;
            text->procedures.push_back(std::move(part));
            // This points into a vector, which is sound only because no procedure is added while
            // one is open: the body branch above takes the lines until "end" resets the pointer.
            body = &text->procedures.back();
            continue;
        }
        if (key == "sortItem") {
            uint64_t ascending = 0;
            // Accepted only while the report itself is current, so sort items have to come before
            // the first block.
            if (current != Part::Report || tokens.size() < 2 || tokens.size() > 3 || !Number(tokens[1], ascending)) {
                error("\"sortItem\" takes, in the report, an item or expression, 1 or 0 (ascending) and a link path");
                continue;
            }
            cabi::SourceItemDescriptor item{};
            text->texts.push_back(Utf16(tokens[0].data(), int(tokens[0].size())));
            item.name = text->texts.back().c_str();
            item.word = uint32_t(ascending);
            // A link path left out is stored as an empty text, so item.text is not null.
            const std::string link = tokens.size() == 3 ? tokens[2] : std::string();
            text->texts.push_back(Utf16(link.data(), int(link.size())));
            item.text = text->texts.back().c_str();
            text->sortItems.push_back(item);
            continue;
        }
        if (key == "report" || key == "block" || key == "control") {
            if (tokens.size() != 1) {
                error("\"" + key + "\" takes a name");
                continue;
            }
            text->texts.push_back(Utf16(tokens[0].data(), int(tokens[0].size())));
            const char16_t* name = text->texts.back().c_str();
            if (key == "report") {
                // Reading goes on as if the line were good, so the lines after it are still
                // checked; the recorded error is enough to withhold the result.
                if (current != Part::None) error("a second report");
                current = Part::Report;
                r.name = name;
            } else if (current == Part::None) {
                error("\"" + key + "\" before \"report\"");
            } else if (key == "block") {
                current = Part::Block;
                text->blocks.emplace_back();
                text->blocks.back().element.d.name = name;
            } else if (text->blocks.empty()) {
                error("\"control\" before any block");
            } else {
                current = Part::Control;
                text->controls.emplace_back();
                ControlPart& c = text->controls.back();
                c.element.d.name = name;
                // A control joins the last block begun: after two "block" lines its index is 1.
                // The defaults that follow are set before the control's own lines are read, so
                // those lines can replace them.
                c.d.blockIndex = uint32_t(text->blocks.size() - 1);
                c.d.valueKind = 0xFFFFFFFFu;
                c.d.horizontalAlignment = 1;
                c.d.verticalAlignment = 4;
                c.d.controlTransparent = 1;
                c.d.controlBackground = 0xFFFFFF;
                c.d.type24Word2 = 0x12000000;
            }
            continue;
        }
        std::string why2;
        const Field* field = nullptr;
        uint8_t* own = nullptr;
        Storage storage;
        if (current == Part::Control) {
            ControlPart& c = text->controls.back();
            storage = {&c.element.rect, &c.element.record, &c.element.fonts};
            // The part's own table is searched before the shared element table. The field and the
            // descriptor it belongs to are chosen together, because the offset is valid only in
            // that descriptor.
            if ((field = Find(kControlFields, key))) own = reinterpret_cast<uint8_t*>(&c.d);
            else if ((field = Find(kElementFields, key))) own = reinterpret_cast<uint8_t*>(&c.element.d);
        } else if (current == Part::Block) {
            BlockPart& b = text->blocks.back();
            storage = {&b.element.rect, &b.element.record, &b.element.fonts};
            if ((field = Find(kBlockFields, key))) {
                own = reinterpret_cast<uint8_t*>(&b.d);
                // Block keys write records to recordK, while element keys keep the element's own
                // record, so recordK and recordJ do not overwrite each other.
                storage.record = &b.recordK;
            } else if ((field = Find(kElementFields, key))) {
                own = reinterpret_cast<uint8_t*>(&b.element.d);
            }
        } else if (current == Part::Report) {
            if ((field = Find(kReportFields, key))) own = reinterpret_cast<uint8_t*>(&r);
        } else {
            error("\"" + key + "\" before \"report\"");
            continue;
        }
        if (!field) {
            error("unknown key \"" + key + "\"");
            continue;
        }
        if (!Set(*field, own, storage, *text, tokens, why2)) error(why2);
    }
    // The source ended inside a procedure; the error names the line where it began, as there is no
    // closing line to point to.
    if (body) parsed.errors.push_back({body->line, "a procedure without \"end\""});
    // Procedures are parsed here only to find errors; what is kept is their text.
    for (const ProcedurePart& part : text->procedures) {
        procedures::SyntaxError syntax;
        if (!procedures::ParseProcedure(part.text, syntax)) parsed.errors.push_back({part.line + syntax.line, syntax.message});
    }
    if (current == Part::None && parsed.errors.empty()) parsed.errors.push_back({number ? number : 1, "no \"report\" line"});
    if (parsed.errors.empty()) parsed.text = text;
    return parsed;
}

// Drives the builder in a fixed order: the report, the blocks, the controls that refer to those
// blocks by index, then the finish. An empty result means that the builder refused something or
// produced no data.
std::vector<uint8_t> BuildDescription(const ReportText& source, cabi::ReportBuilderInterface& builder) {
    // Works on a copy so that pointers can be set without changing the parsed report, which may be
    // built again. Text and font pointers are copied as they are and still lead into source, so
    // source must live until the build ends.
    ReportText text = source;
    // Each sort item carries the compiled sorting procedure of its text.
    std::vector<const cabi::SourceItemDescriptor*> sortItems;
    // Holds the compiled bytes until the builder has finished, because the sort items only point
    // to them.
    std::deque<std::vector<uint8_t>> codes;
    for (cabi::SourceItemDescriptor& item : text.sortItems) {
        // An item and an expression take the same path: the text Total is compiled as "RENVOYER
        // Total".
        codes.push_back(procedures::CompiledForm(u"RENVOYER " + std::u16string(item.name ? item.name : u"")));
        item.data = codes.back().empty() ? nullptr : codes.back().data();
        item.length = uint32_t(codes.back().size());
        sortItems.push_back(&item);
    }
    const cabi::SourceItemList list{int32_t(sortItems.size()), sortItems.data()};
    if (!sortItems.empty()) text.report.sourceItems = &list;
    std::vector<uint8_t> out;
    // When the report itself is refused, nothing more is asked of the builder, not even to finish.
    if (!builder.BeginReport(&text.report)) return out;
    bool built = true;
    for (BlockPart& b : text.blocks) {
        // Set now and not while parsing, because these pointers must lead to the rectangles and
        // records of this copy.
        b.element.d.rect = &b.element.rect;
        b.element.d.recordJ = &b.element.record;
        b.d.element = &b.element.d;
        b.d.recordK = &b.recordK;
        // After the first refusal the test stops at built, so no further part is handed over. The
        // finish call below is still made, but its output is then dropped.
        built = built && builder.AddBlock(&b.d);
    }
    for (ControlPart& c : text.controls) {
        c.element.d.rect = &c.element.rect;
        c.element.d.recordJ = &c.element.record;
        c.d.element = &c.element.d;
        built = built && builder.AddControl(&c.d);
    }
    cabi::DescriptionOut description{};
    builder.FinishReport(&description);
    if (built && description.data) out.assign(description.data, description.data + description.length);
    // The bytes were copied into the result, so the builder's buffer is released whether or not it
    // was used; free accepts null, which covers a build without data.
    std::free(description.data);
    return out;
}

std::u16string ReportTextName(const ReportText& text) { return text.report.name ? text.report.name : u""; }

// Turns each procedure's owner into the element identifier that event lookups use. This waits
// until parsing is over because a part's uniqueId line may come after its procedure. The stored
// indexes are valid only for the report that was parsed with them.
std::vector<ReportProcedure> ReportTextProcedures(const ReportText& text) {
    std::vector<ReportProcedure> out;
    for (const ProcedurePart& part : text.procedures) {
        ReportProcedure procedure;
        switch (part.owner) {
            case ProcedurePart::Owner::Report: procedure.element = text.report.uniqueId; break;
            case ProcedurePart::Owner::Block: procedure.element = text.blocks[part.index].element.d.uniqueId; break;
            case ProcedurePart::Owner::Control: procedure.element = text.controls[part.index].element.d.uniqueId; break;
        }
        procedure.event = part.event;
        procedure.text = part.text;
        out.push_back(std::move(procedure));
    }
    return out;
}

}  // namespace vm
