/*
 * Reads the first element of an identifier expression, puts its candidates or an error on the
 * list, and returns the node at which the remaining steps begin. CollectLeadingElement chooses by
 * form code: names and literals go through LookupName, while the colon forms, the object word and
 * the brace form build their single candidate here. A refused element still returns its tail. A
 * null result means that no steps follow, or that the node or its form gave nothing to read.
 */
#include "compiler/resolve/leading_element.h"

#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/front/token_codes.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/resolver_support.h"
#include "compiler/resolve/name_lookup.h"

namespace compiler {
namespace {

constexpr uint32_t kObjectOutsideMethod = 1057;
constexpr uint32_t kIndirectionNotString = 533;
constexpr int32_t kObjectStep = 117;
constexpr int32_t kIndirectionStep = 71;
constexpr int32_t kColonObjectStep = 70;
constexpr int32_t kMemberStep = 51;
constexpr int32_t kGlobalMemberStep = 52;
constexpr char16_t kNameMarker = 0x0008;
constexpr size_t kMarkedNameStart = 18;  // marker, one character, two groups of 8 hexadecimal digits

void Place(AccessPath& path, const SourceSpan* span) { PlaceCurrent(path, span); }

void AddSingle(CandidateList& list, int32_t kind, const char16_t* name, void* object, const SourceSpan* span) {
    AccessPath* path = list.NewCandidate();
    if (!path) return;
    path->AddStep(kind, name, object);
    Place(*path, span);
}

void LeadingName(CodeGenContext& context, CandidateList& list, const AstNode* name) {
    const char16_t* text = name->GetText();
    if (text[0] == kNameMarker) {
        size_t length = 0;
        while (text[length]) ++length;
        // A marked text of 23 units leaves the last 5 as the name; one of 18 or fewer leaves the
        // empty name, so the pointer never passes the terminator.
        text = length > kMarkedNameStart ? text + kMarkedNameStart : u"";
    }
    LookupName(context, list, text, SpanOf(name));
}

// ":name" and "::name", only where an object context exists.
void LookupColonName(CodeGenContext& context, CandidateList& list, const AstNode* name, bool global) {
    // Without an object context the list is left as it was, with no report from here.
    if (!context.Ask(ContextQuestion::ObjectContext)) return;
    AccessPath* path = list.NewCandidate();
    if (!path) return;
    if (global) {
        path->AddStep(kGlobalMemberStep, name->GetText(), nullptr);
        Place(*path, SpanOf(name));
        return;
    }
    // The colon form gives two steps at the same position, 70 and then 51 with the name; the
    // double colon gives the single step 52.
    path->AddStep(kColonObjectStep, u"", nullptr);
    Place(*path, SpanOf(name));
    path->AddStep(kMemberStep, name->GetText(), nullptr);
    Place(*path, SpanOf(name));
}

// A string literal keeps its text as its value.
std::u16string LiteralText(const AstNode& literal) {
    // The leaf's value is preferred to the node's text, which serves only when there is no value.
    const AstLeaf* leaf = literal.GetLeafRaw();
    return leaf && leaf->value ? ValueText(leaf->value->value) : std::u16string(literal.GetText());
}

bool StringTyped(uint16_t code) {
    // The range is tested on the low byte but 50 and 31 on the whole code: 274 (0x112) passes
    // through its low byte 18, while 306 (0x132) fails although its low byte is 50.
    const uint8_t low = uint8_t(code);
    return (low >= 17 && low <= 23) || code == 50 || code == 31;
}

void Indirection(CodeGenContext& context, CandidateList& list, const AstNode* head, const AstNode* expressions) {
    const AstNode* first = expressions ? expressions->child1 : nullptr;
    AstNode* second = expressions ? expressions->child2 : nullptr;
    // A second node with no first child and no leaf counts as absent.
    if (second && !second->child1 && !second->leaf) second = nullptr;
    // With no expression at all the type stays 0, which StringTyped refuses.
    uint16_t type = 0;
    for (const AstNode* expression : {first, static_cast<const AstNode*>(second)}) {
        if (!expression) continue;
        FoldResult folded;
        FoldConstantExpression(context, const_cast<AstNode*>(expression), folded);
        type = folded.type;
    }
    if (!StringTyped(type)) {
        // Without a reporter no error is recorded, but the candidate is still not made.
        if (ErrorReporter* reporter = context.Services().reporter)
            list.SetError(reporter->BuildErrorObject(kIndirectionNotString, nullptr, kLinesAndColumns, SpanOf(head),
                                                     frame::MessageInserts()));
        return;
    }
    AccessPath* path = list.NewCandidate();
    if (!path) return;
    path->AddStep(kIndirectionStep, u"", const_cast<AstNode*>(first));
    path->Current()->auxiliary = second;
    Place(*path, SpanOf(head));
}

}  // namespace

const AstNode* CollectLeadingElement(CodeGenContext& context, CandidateList& list, const AstNode* node) {
    if (!node) return nullptr;
    switch (node->FormCode()) {
        case token::kName:
            if (node->child2) LeadingName(context, list, node->child2);
            return nullptr;
        case token::kPath: {
            const AstNode* head = node->child2;
            if (!head) return nullptr;
            switch (head->FormCode()) {
                case token::kName: LeadingName(context, list, head->child2); break;
                case token::kColonName: LookupColonName(context, list, head->child3, false); break;
                case token::kDoubleColonName: LookupColonName(context, list, head->child3, true); break;
                // An unknown head gives up the whole path, tail included.
                default: return nullptr;
            }
            return node->child3;
        }
        case token::kLeftBrace:
            Indirection(context, list, node->child1, node->child2);
            return node->child3;
        // This form keeps its tail in child2, unlike the path, brace and literal forms, which keep
        // it in child3.
        case token::kObject:
            if (context.Ask(ContextQuestion::ObjectContext)) {
                AddSingle(list, kObjectStep, u"", nullptr, SpanOf(node->child1));
            } else if (ErrorReporter* reporter = context.Services().reporter) {
                list.SetError(reporter->BuildErrorObject(kObjectOutsideMethod, nullptr, kLinesAndColumns,
                                                         SpanOf(node->child1), frame::MessageInserts()));
            }
            // Its tail is resolved, so that a step no reading takes is refused, not dropped.
            return node->child2;
        case token::kLiteral:
            if (node->child2) LookupName(context, list, LiteralText(*node->child2).c_str(), SpanOf(node->child2));
            return node->child3;
        default: return nullptr;
    }
}

}  // namespace compiler
