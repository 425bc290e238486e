#include "frame/component/component_info.h"

#include "abi/component_codes.h"
#include "frame/component/component_descriptor.h"

namespace frame {
namespace {

const char16_t kEmptyText[] = u"";

uintptr_t Pointer(const void* p) { return reinterpret_cast<uintptr_t>(p); }

}  // namespace

uintptr_t AnswerInfo(uint32_t code, uintptr_t arg) {
    const ComponentDescriptor& self = ThisComponent();
    const ComponentInfo* info = self.info;
    if (code == cabi::kInfoNumber) return self.number;
    if (!info) return 0;
    switch (code) {
        case cabi::kInfoCode0: return info->code0;
        case cabi::kInfoCode2: return info->code2;
        case cabi::kInfoCode3: return info->code3;
        case cabi::kInfoExtraText: {
            const char16_t* text = info->extraText[arg == 0 ? 0 : 1];
            return Pointer(text ? text : kEmptyText);
        }
        case cabi::kInfoPropertyKinds: return Pointer(info->propertyKinds);
        case cabi::kInfoKindCount: return info->kindCount;
        case cabi::kInfoFunctions: return Pointer(info->functions);
        case cabi::kInfoFunctionCount: return info->functionCount;
        case cabi::kInfoConstants: return Pointer(info->constants);
        case cabi::kInfoConstantCount: return info->constantCount;
        case cabi::kInfoProperties: return Pointer(info->properties);
        case cabi::kInfoPropertyCount: return info->propertyCount;
        case cabi::kInfoCode25:
        default: return 0;
    }
}

}  // namespace frame
