#include "frame/errors/error_items.h"

namespace frame {
namespace {

using enum ItemValue;

constexpr ItemKind kItemKinds[] = {
    {1, Text, u"EIT_SRCFILE : <%s>"},
    {2, Text, u"EIT_DSTFILE : <%s>"},
    {3, Text, u"EIT_USERNAME : <%s>"},
    {4, Text, u"EIT_HELPFILE : <%s>"},
    {5, Text, u"EIT_PATHVXD : <%s>"},
    {6, Text, u"EIT_LOGICALTABLENAME : <%s>"},
    {7, Text, u"EIT_ITEMNAME : <%s>"},
    {8, Text, u"EIT_PATHDAT : <%s>"},
    {9, Text, u"EIT_PATHIDX : <%s>"},
    {10, Text, u"EIT_PATHMEM : <%s>"},
    {11, Text, u"EIT_LINKNAME : <%s>"},
    {12, Number64, u"EIT_RECNUM : <%I64d>"},
    {13, Text, u"EIT_ODBCCODE : <%s>"},
    {14, Text, u"EIT_ODBCDESCRIPTION : <%s>"},
    {15, Number, u"EIT_BASECODE : <%d>"},
    {16, Number, u"EIT_NATIVECODE : <%d>"},
    {17, Number, u"EIT_ADOCODE : <%d>"},
    {18, Text, u"EIT_BASEMESSAGE : <%s>"},
    {19, Text, u"EIT_NATIVEMESSAGE : <%s>"},
    {20, Text, u"EIT_ADOMESSAGE : <%s>"},
    {21, Object, u"EIT_DATAACCESS : <%p>"},
    {22, Text, u"EIT_INFOCLIENT : <%s>"},
    {23, Text, u"EIT_INFOSERVEUR : <%s>"},
    {24, Text, u"EIT_PILEQN :\r\n%s"},
    {25, Text, u"EIT_DATEHEURE : %s"},
    {26, Text, u"EIT_LOCKINFO : %s"},
    {27, Text, u"EIT_CORRIGE_ETAT : %s"},
    {28, Text, u"EIT_INFOCS : <%s>"},
    {29, NumberNoDump, u""},
    {30, Number, u"EIT_XINFO : <%d>"},
    {31, Text, u"EIT_COMPOSANT :\r\n%s"},
};

static_assert(sizeof(kItemKinds) / sizeof(kItemKinds[0]) == 31);

}  // namespace

const ItemKind* FindItemKind(uint32_t kind) {
    if (kind < 1 || kind > 31) return nullptr;
    return &kItemKinds[kind - 1];
}

}  // namespace frame
