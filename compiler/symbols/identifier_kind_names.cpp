#include "compiler/symbols/identifier_kind_names.h"

#include <algorithm>
#include <iterator>

#include "compiler/messages/message_block.h"
#include "frame/text/xstring.h"

namespace compiler {
namespace {

struct KindPhrase {
    uint8_t first;
    uint8_t last;
    uint32_t message;  // 0: none
    const char16_t* definite;
    const char16_t* indefinite;
    const char16_t* indefiniteArticle;
    const char16_t* definiteArticle;
};

#define UNE u"une ", u"la "
#define UN u"un ", u"le "
#define UN_L u"un ", u"l'"
#define UNE_L u"une ", u"l'"
#define NONE nullptr, nullptr

constexpr KindPhrase kPhrases[] = {
    {2, 4, 3251, u"la constante Quenlo", u"une constante Quenlo", UNE},
    {5, 6, 3253, u"la constante", u"une constante", UNE},
    {7, 7, 3255, u"le type", u"un type", UN},
    {8, 8, 3257, u"la variable locale", u"une variable locale", UNE},
    {9, 11, 3259, u"la variable globale", u"une variable globale", UNE},
    {12, 12, 0, u"la composante", u"une composante", NONE},
    {13, 14, 3261, u"la fonction Quenlo", u"une fonction Quenlo", UNE},
    {15, 16, 3263, u"la proc\u00E9dure", u"une proc\u00E9dure", UNE},
    {17, 21, 3265, u"la m\u00E9thode", u"une m\u00E9thode", UNE},
    {22, 23, 3267, u"la m\u00E9thode globale", u"une m\u00E9thode globale", UNE},
    {24, 25, 3269, u"le fichier NX", u"un fichier NX", UN},
    {26, 28, 3271, u"la rubrique NX", u"une rubrique NX", UNE},
    {29, 29, 3273, u"la liaison NX", u"une liaison NX", UNE},
    {30, 30, 3275, u"la connexion NX", u"une connexion NX", UNE},
    {31, 31, 3277, u"la description de fichier", u"une description de fichier", UNE},
    {32, 32, 3279, u"la description de rubrique", u"une description de rubrique", UNE},
    {33, 33, 3281, u"la description de liaison", u"une description de liaison", UNE},
    {34, 34, 3275, u"la connexion NX", u"une connexion NX", UNE},
    {35, 38, 3283, u"le champ", u"un champ", UN},
    {39, 40, 3285, u"la propri\u00E9t\u00E9", u"une propri\u00E9t\u00E9", UNE},
    {41, 42, 3287, u"la fen\u00EAtre", u"une fen\u00EAtre", UNE},
    {43, 44, 3289, u"la page", u"une page", UNE},
    {45, 45, 3290, u"l'\u00E9tat", u"un \u00E9tat", UN_L},
    {46, 46, 3291, u"la collection", u"une collection", UNE},
    {47, 47, 3292, u"la requ\u00EAte", u"une requ\u00EAte", UNE},
    {48, 48, 3293, u"l'objet", u"un objet", UN_L},
    {49, 49, 3294, u"la structure", u"une structure", UNE},
    {50, 51, 3295, u"le membre", u"un membre", UN},
    {52, 52, 3308, u"le membre global", u"un membre global", UN},
    {53, 53, 3295, u"le membre", u"un membre", UN},
    {54, 54, 3308, u"le membre global", u"un membre global", UN},
    {55, 55, 0, u"le label", u"un label", NONE},
    {56, 58, 0, u"le sous-\u00E9l\u00E9ment", u"un sous-\u00E9l\u00E9ment", NONE},
    {59, 59, 0, u"MoiM\u00EAme", u"MoiM\u00EAme", NONE},
    {60, 60, 0, u"MaFen\u00EAtre", u"MaFen\u00EAtre", NONE},
    {61, 61, 0, u"MaPage", u"MaPage", NONE},
    {62, 62, 0, u"MonEtat", u"MonEtat", NONE},
    {63, 63, 0, u"MonParent", u"MonParent", NONE},
    {64, 64, 0, u"MonChampPopup", u"MonChampPopup", NONE},
    {65, 65, 0, u"MaSource", u"MaSource", NONE},
    {73, 76, 3296, u"la classe", u"une classe", UNE},
    {77, 77, 3297, u"l'instance", u"une instance", UNE_L},
    {79, 79, 3298, u"la d\u00E9claration externe", u"une d\u00E9claration externe", UNE},
    {81, 81, 3298, u"la d\u00E9claration externe", u"une d\u00E9claration externe", UNE},
    {83, 83, 3298, u"la d\u00E9claration externe", u"une d\u00E9claration externe", UNE},
    {84, 85, 3299, u"la constante de classe", u"une constante de classe", UNE},
    {86, 86, 3300, u"l'objet Automation/ActiveX", u"un objet Automation/ActiveX", UN_L},
    {87, 89, 3301, u"le membre Automation/ActiveX", u"un membre Automation/ActiveX", UN},
    {90, 91, 3302, u"la m\u00E9thode Automation/ActiveX", u"une m\u00E9thode Automation/ActiveX", UNE},
    {92, 92, 3303, u"le champ ActiveX", u"un champ ActiveX", UN},
    {93, 93, 3307, u"la variable Quenlo", u"une variable Quenlo", UNE},
    {95, 97, 3305, u"la proc\u00E9dure locale", u"une proc\u00E9dure locale", UNE},
    {101, 101, 3306, u"le composant", u"un composant", UN},
    {102, 103, 3265, u"la m\u00E9thode", u"une m\u00E9thode", UNE},
    {104, 104, 3295, u"le membre", u"un membre", UN},
    {105, 105, 3308, u"le membre global", u"un membre global", UN},
    {106, 107, 3267, u"la m\u00E9thode globale", u"une m\u00E9thode globale", UNE},
    {108, 108, 3259, u"la variable globale", u"une variable globale", UNE},
    {109, 109, 3295, u"le membre", u"un membre", UN},
    {110, 110, 3308, u"le membre global", u"un membre global", UN},
    {112, 113, 3298, u"la d\u00E9claration externe", u"une d\u00E9claration externe", UNE},
    {114, 115, 0, u"l'\u00E9l\u00E9ment", u"un \u00E9l\u00E9ment", NONE},
    {118, 118, 4938, u"la liste de tests", u"une liste de tests", UNE},
    {119, 119, 4939, u"le groupe de tests", u"un groupe de tests", UN},
    {120, 120, 4940, u"le test", u"un test", UN},
    {121, 121, 5042, u"le compteur local", u"un compteur local", UN},
    {123, 123, 3263, u"la proc\u00E9dure", u"une proc\u00E9dure", UNE},
    {126, 126, 5318, u"le trigger NX", u"un trigger NX", UN},
    {127, 127, 5319, u"le groupe NX", u"un groupe NX", UN},
    {128, 128, 0, u"le param\u00E8tre de test", u"un param\u00E8tre de test", UN},
    {129, 129, 3251, u"la constante Quenlo", u"une constante Quenlo", UNE},
    {130, 130, 0, u"MonFichier", u"MonFichier", NONE},
};

#undef UNE
#undef UN
#undef UN_L
#undef UNE_L
#undef NONE

const KindPhrase* FindPhrase(uint32_t kind) {
    kind &= 0x3FFFFFFF;
    const auto* row = std::find_if(std::begin(kPhrases), std::end(kPhrases),
                                   [kind](const KindPhrase& p) { return kind >= p.first && kind <= p.last; });
    return row == std::end(kPhrases) ? nullptr : row;
}

void Phrase(uint32_t kind, CXString& out, bool french, bool definite) {
    const KindPhrase* row = FindPhrase(kind);
    if (!row) {
        out.Empty();
        return;
    }
    CXString text;
    if (row->message && sGetMessageText(row->message, text)) {
        const char16_t* article = definite ? row->definiteArticle : row->indefiniteArticle;
        out = french && article ? article : u"";
        out.Append(text.GetText());
        return;
    }
    out = definite ? row->definite : row->indefinite;
}

}  // namespace

void IdentifierKindIndefinite(uint32_t kind, CXString& out, bool french) { Phrase(kind, out, french, false); }

void IdentifierKindDefinite(uint32_t kind, CXString& out, bool french) { Phrase(kind, out, french, true); }

void IdentifierKindName(uint32_t kind, uint32_t subKind, CXString& out, bool french, ReservedNameLookup reserved) {
    const uint32_t bare = kind & 0x3FFFFFFF;
    if (bare >= 60 && bare <= 65) {
        const char16_t* name = reserved ? reserved(FindPhrase(bare)->definite, french) : nullptr;
        out = name ? name : FindPhrase(bare)->definite;
        return;
    }
    if (bare == 59 || bare == 35) {
        IdentifierKindIndefinite(subKind == 3 ? 35 : 38, out, french);
        return;
    }
    IdentifierKindIndefinite(kind, out, french);
}

}  // namespace compiler
