#include "compiler/resolve/member_access_check.h"

namespace compiler {
namespace {

// The reports of one rule, by entry group; 0: the rule gives none there.
enum class Rule { PrivateByInheritance, ProtectedByInheritance, Private, Protected, Constant, NotGlobal, Global };

struct AccessRule {
    Rule rule;
    uint32_t member, method, constant;
};

// In rule order: the first rule that applies gives the report.
constexpr AccessRule kAccessRules[] = {
    {Rule::PrivateByInheritance, 1014, 1023, 1028},  // restricted by a private inheritance
    {Rule::ProtectedByInheritance, 1013, 1022, 1027},  // restricted by a protected inheritance
    {Rule::Private, 1009, 1016, 1025},  // private
    {Rule::Protected, 1008, 1015, 1024},  // protected
    {Rule::Constant, 1010, 1010, 1010},  // constant member
    {Rule::NotGlobal, 1012, 1021, 0},     // '::' on an entry that is not global
    {Rule::Global, 1011, 1020, 1026},  // ':' on a global entry
};

bool Applies(Rule rule, const MemberAccess& a) {
    const bool inherited = (a.bits & access_bit::kByInheritance) != 0;
    switch (rule) {
        case Rule::PrivateByInheritance: return inherited && (a.bits & access_bit::kPrivate);
        case Rule::ProtectedByInheritance: return inherited;
        case Rule::Private: return (a.bits & access_bit::kPrivate) != 0;
        case Rule::Protected: return (a.bits & access_bit::kProtected) != 0;
        case Rule::Constant: return (a.bits & access_bit::kConstant) != 0;
        case Rule::NotGlobal: return a.scopeOperator && !a.global;
        case Rule::Global: return !a.scopeOperator && a.global;
    }
    return false;
}

uint32_t ReportOf(const AccessRule& rule, uint32_t entryKind) {
    switch (entryKind) {
        case 2: case 5: return rule.method;
        case 3: return rule.constant;
        default: return rule.member;
    }
}

}  // namespace

uint32_t MemberAccessReport(const MemberAccess& access) {
    for (const AccessRule& rule : kAccessRules)
        if (Applies(rule.rule, access)) return ReportOf(rule, access.entryKind);
    return 0;
}

}  // namespace compiler
