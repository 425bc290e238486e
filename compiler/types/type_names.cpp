#include "compiler/types/type_names.h"

#include "compiler/messages/message_block.h"
#include "compiler/types/type_codes.h"
#include "compiler/types/type_desc.h"
#include "compiler/types/type_description.h"
#include "compiler/types/type_table.h"
#include "frame/text/xstring.h"

namespace compiler {
namespace {

void AppendMessage(CXString& out, uint32_t id) {
    CXString text;
    if (id && sGetMessageText(id, text)) out.Append(text.GetText());
}

// The description's name, or the message when it has none.
void AppendScopeName(CXString& out, const TypeDesc& desc, uint32_t fallback) {
    const TypeDescription* description = desc.Description();
    const char16_t* name = description ? description->Name() : nullptr;
    if (name && *name) out.Append(name);
    else AppendMessage(out, fallback);
}

void AppendDynamic(CXString& out) {
    out.AppendChar(u' ');
    AppendMessage(out, kDynamicSuffixMessage);
}

}  // namespace

void sTypeCodeName(CXString& out, uint32_t code) {
    out.Empty();
    const uint32_t base = code == type::kText ? type::kString : code & 0xFF;
    if (base > type::kLastNamedCode) return;
    AppendMessage(out, kTypeRows[base].messageId);
}

void sTypeDisplayName(CXString& out, const TypeDesc& desc) {
    const uint16_t code = type::WithoutMarker(desc.code);
    out.Empty();
    switch (code) {
        case type::kStructure: return AppendScopeName(out, desc, kStructureNameMessage);
        case type::kObject: return AppendScopeName(out, desc, kClasslessObjectMessage);
        case type::kDynamicStructure:
            AppendScopeName(out, desc, kStructureNameMessage);
            return AppendDynamic(out);
        case type::kDynamicObject:
            AppendScopeName(out, desc, kClasslessObjectMessage);
            return AppendDynamic(out);
        case type::kClasslessObject: return AppendMessage(out, kClasslessObjectMessage);
        default: return sTypeCodeName(out, code & 0xFF);
    }
}

}  // namespace compiler
