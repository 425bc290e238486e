#include "compiler/declare/declared_identifier.h"

#include <string>

#include "compiler/front/ast_node.h"
#include "compiler/symbols/string_pool.h"

namespace compiler {

namespace {

constexpr char16_t kBackspace = 8;
constexpr size_t kDigitsStart = 2;
constexpr size_t kDigitCount = 8;
constexpr size_t kNameStart = 18;  // the 19th character
constexpr int64_t kMaxIdentifier = 65534;
constexpr uint32_t kNameList = 264;

}  // namespace

DeclaredIdentifier ParseDeclaredName(const char16_t* text, bool identifierSwitch) {
    const std::u16string_view whole = text ? text : u"";
    // A name too short for the form is taken whole.
    if (whole.size() <= kNameStart || whole[0] != kBackspace) return {whole, -1};
    DeclaredIdentifier out{whole.substr(kNameStart), -1};
    if (identifierSwitch) return out;
    const std::u16string digits(whole.substr(kDigitsStart, kDigitCount));
    const int64_t identifier = nHexToInt64(digits.c_str());
    if (identifier >= 0 && identifier <= kMaxIdentifier) out.identifier = int32_t(identifier);
    return out;
}

const char16_t* NameItemText(const AstNode* item) {
    if (!item) return u"";
    if (item->FormCode() == kNameList && item->child2) return item->child2->GetText();
    return item->GetText();
}

}  // namespace compiler
