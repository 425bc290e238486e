/*
 * Holds the compiler's vocabulary as three constant tables: keyword spellings with their scanner
 * tokens, reserved identifiers with their kinds, and a French and English spelling for each index.
 * One index space joins them: reserved words own 0 to 27, ordinary keywords 28 to 220, and the
 * number is a position in the bilingual table. The registration functions copy the first two
 * tables into dictionaries, and TranslateWord goes from a dictionary entry's index to a spelling.
 * Static objects elsewhere read these rows while they are constructed, so the rows must stay
 * constant expressions; one set by run-time code could be read too early.
 */
#include "compiler/front/keyword_table.h"

#include "compiler/front/token_codes.h"

namespace compiler {

// Marker keywords carry a token only (index 0); the others follow in index order.
const KeywordRow kKeywordRows[] = {
    {u"_V_X_C_O_M_P_I_L_A_T_I_O_N_D_Y_N_A_M_I_Q_U_E_", token::kMarkerDynamic, 0},
    {u"_V_X_C_O_M_P_I_L_A_T_I_O_N_E_D_I_T_E_U_R_", token::kMarkerEditor, 0},
    {u"_V_X_C_O_M_P_I_L_A_T_I_O_N_W_A_T_C_H_", token::kMarkerWatch, 0},
    {u"_V_X_C_O_M_P_I_L_A_T_I_O_N_L_A_N_G_A_G_E_E_X_T_E_R_N_E", token::kMarkerExternal, 0},
    {u"objet", token::kObject, 28},
    {u"object", token::kObject, 29},
    {u"objets", token::kObject, 30},
    {u"objects", token::kObject, 31},
    {u"structure", token::kStructure, 32},
    {u"classe", token::kClass, 33},
    {u"class", token::kClass, 34},
    {u"Constructeur", token::kConstructor, 35},
    {u"Constructor", token::kConstructor, 36},
    {u"Destructeur", token::kDestructor, 37},
    {u"Destructor", token::kDestructor, 38},
    {u"dynamique", token::kDynamic, 39},
    {u"dynamic", token::kDynamic, 40},
    {u"dynamiques", token::kDynamic, 41},
    {u"statique", token::kStatic, 42},
    {u"static", token::kStatic, 43},
    {u"allouer", token::kNew, 44},
    {u"new", token::kNew, 45},
    {u"lib\u00e9rer", token::kDelete, 46},
    {u"delete", token::kDelete, 47},
    {u"PROCEDURE", token::kProcedure, 48},
    {u"FONCTION", token::kFunction, 49},
    {u"FUNCTION", token::kFunction, 50},
    {u"FIN", token::kFin, 51},
    {u"END", token::kFin, 52},
    {u"sans", token::kSans, 53},
    {u"signe", token::kSigne, 54},
    {u"unsigned", token::kUnsigned, 55},
    {u"SINON", token::kElse, 56},
    {u"ELSE", token::kElse, 57},
    {u"SI", token::kIf, 58},
    {u"IF", token::kIf, 59},
    {u"ALORS", token::kThen, 60},
    {u"THEN", token::kThen, 61},
    {u"BOUCLE", token::kLoop, 62},
    {u"LOOP", token::kLoop, 63},
    {u"TANTQUE", token::kWhile, 64},
    {u"WHILE", token::kWhile, 65},
    {u"POUR", token::kFor, 66},
    {u"FOR", token::kFor, 67},
    {u"SORTIR", token::kBreak, 68},
    {u"BREAK", token::kBreak, 69},
    {u"CONTINUER", token::kContinue, 70},
    {u"CONTINUE", token::kContinue, 71},
    {u"GOTO", token::kGoto, 72},
    {u"bool\u00e9en", token::kBoolean, 73},
    {u"boolean", token::kBoolean, 74},
    {u"bool\u00e9ens", token::kBoolean, 75},
    {u"booleans", token::kBoolean, 76},
    {u"entier", token::kEntier, 77},
    {u"int", token::kInt, 78},
    {u"entiers", token::kEntier, 79},
    {u"r\u00e9el", token::kRealType, 80},
    {u"real", token::kRealType, 81},
    {u"r\u00e9els", token::kRealType, 82},
    {u"reals", token::kRealType, 83},
    {u"mon\u00e9taire", token::kCurrency, 84},
    {u"currency", token::kCurrency, 85},
    {u"mon\u00e9taires", token::kCurrency, 86},
    {u"currencies", token::kCurrency, 87},
    {u"num\u00e9rique", token::kNumericType, 88},
    {u"numeric", token::kNumericType, 89},
    {u"num\u00e9riques", token::kNumericType, 90},
    {u"fixe", token::kFixed, 91},
    {u"fixed", token::kFixed, 92},
    {u"fixes", token::kFixed, 93},
    {u"ASCIIZ", token::kAsciiz, 94},
    {u"Pascal", token::kPascal, 95},
    {u"UNICODE", token::kUnicode, 96},
    {u"ANSI", token::kAnsi, 97},
    {u"cha\u00eene", token::kStringType, 98},
    {u"string", token::kStringType, 99},
    {u"cha\u00eenes", token::kStringType, 100},
    {u"strings", token::kStringType, 101},
    {u"caract\u00e8re", token::kCharacter, 102},
    {u"character", token::kCharacter, 103},
    {u"caract\u00e8res", token::kCharacter, 104},
    {u"characters", token::kCharacter, 105},
    {u"tableau", token::kArray, 106},
    {u"array", token::kArray, 107},
    {u"tableaux", token::kArray, 108},
    {u"arrays", token::kArray, 109},
    {u"de", token::kOf, 110},
    {u"of", token::kOf, 111},
    {u"sur", token::kOn, 112},
    {u"on", token::kOn, 113},
    {u"par", token::kBy, 114},
    {u"by", token::kBy, 115},
    {u"est", token::kIs, 116},
    {u"is", token::kIs, 117},
    {u"sont", token::kIs, 118},
    {u"are", token::kIs, 119},
    {u"ET", token::kAnd, 120},
    {u"AND", token::kAnd, 121},
    {u"OU", token::kOr, 122},
    {u"OR", token::kOr, 123},
    {u"PAS", token::kNot, 124},
    {u"NOT", token::kNot, 125},
    {u"A", token::kTo, 126},
    {u"TO", token::kTo, 127},
    {u"un", token::kAn, 128},
    {u"une", token::kAn, 129},
    {u"des", token::kAn, 130},
    {u"octet", token::kOctet, 131},
    {u"byte", token::kOctet, 132},
    {u"octets", token::kOctet, 133},
    {u"bytes", token::kOctet, 134},
    {u"compos\u00e9", token::kComposite, 135},
    {u"composed", token::kComposite, 136},
    {u"compos\u00e9e", token::kComposite, 137},
    {u"with", token::kWith, 138},
    {u"GLOBAL", token::kGlobal, 139},
    {u"GLOBALE", token::kGlobal, 140},
    {u"GLOBALES", token::kGlobal, 141},
    {u"LOCAL", token::kLocal, 142},
    {u"LOCALE", token::kLocal, 143},
    {u"LOCALES", token::kLocal, 144},
    {u"PUBLIC", token::kPublic, 145},
    {u"PUBLIQUE", token::kPublic, 146},
    {u"PRIV\u00c9", token::kPrivate, 147},
    {u"PRIVATE", token::kPrivate, 148},
    {u"PRIV\u00c9E", token::kPrivate, 149},
    {u"PROT\u00c9G\u00c9", token::kProtected, 150},
    {u"PROTECTED", token::kProtected, 151},
    {u"PROT\u00c9G\u00c9E", token::kProtected, 152},
    {u"CONSTANT", token::kConstant, 153},
    {u"CONSTANTE", token::kConstant, 154},
    {u"RENVOYER", token::kResult, 155},
    {u"RESULT", token::kResult, 156},
    {u"RETOUR", token::kReturn, 157},
    {u"RETURN", token::kReturn, 158},
    {u"SELON", token::kSwitch, 159},
    {u"SWITCH", token::kSwitch, 160},
    {u"CAS", token::kCase, 161},
    {u"CASE", token::kCase, 162},
    {u"AUTRE", token::kOther, 163},
    {u"OTHER", token::kOther, 164},
    {u"AUTRES", token::kOther, 165},
    {u"STOP", token::kStop, 166},
    {u"Automation", token::kAutomation, 167},
    {u"OLE", token::kAutomation, 168},
    {u"QUAND", token::kWhen, 169},
    {u"WHEN", token::kWhen, 170},
    {u"EXCEPTION", token::kException, 171},
    {u"EXTERNE", token::kExtern, 172},
    {u"EXTERN", token::kExtern, 173},
    {u"modulo", token::kModulo, 174},
    {u"VIRTUAL", token::kVirtual, 175},
    {u"VIRTUELLE", token::kVirtual, 176},
    {u"h\u00e9rite", token::kInherits, 177},
    {u"inherits", token::kInherits, 178},
    {u"DANS", token::kIn, 179},
    {u"IN", token::kIn, 180},
    {u"FAIRE", token::kDo, 181},
    {u"DO", token::kDo, 182},
    {u"STEP", token::kStep, 183},
    {u"TOUT", token::kAll, 184},
    {u"TOUS", token::kAll, 185},
    {u"TOUTE", token::kAll, 186},
    {u"ALL", token::kAll, 187},
    {u"AVEC", token::kAvec, 188},
    {u"WHERE", token::kWhere, 189},
    {u"_DBG_CPL_", token::kDebugCompile, 190},
    {u"_DANS_", token::kInStrict, 191},
    {u"_IN_", token::kInStrict, 192},
    {u"_ET_", token::kAndThen, 193},
    {u"_AND_", token::kAndThen, 194},
    {u"_OU_", token::kOrElse, 195},
    {u"_OR_", token::kOrElse, 196},
    {u"#SI", token::kIfTarget, 197},
    {u"#IF", token::kIfTarget, 198},
    {u"#FIN", token::kEndTarget, 199},
    {u"#END", token::kEndTarget, 200},
    {u"#LIGNE", token::kLineDirective, 201},
    {u"#LINE", token::kLineDirective, 202},
    {u"#SINONSI", token::kElseIfTarget, 203},
    {u"#ELSEIF", token::kElseIfTarget, 204},
    {u"#ACTION", token::kAction, 205},
    {u"_A_", token::kToStrict, 206},
    {u"_TO_", token::kToStrict, 207},
    {u"_PAS_", token::kStepStrict, 208},
    {u"_STEP_", token::kStepStrict, 209},
    {u"entier_55", token::kEntier55, 210},
    {u"int_55", token::kEntier55, 211},
    {u"r\u00e9el_55", token::kReal55, 212},
    {u"real_55", token::kReal55, 213},
    {u"long", token::kLong, 214},
    {u"longs", token::kLong, 215},
    {u"court", token::kCourt, 216},
    {u"short", token::kShort, 217},
    {u"courts", token::kCourt, 218},
    {u"double", token::kDouble, 219},
    {u"doubles", token::kDouble, 220},
};
// Comes to 197: 4 marker rows and 193 ordinary keywords. RegisterKeywords and the scanner's folded
// index both loop up to this count, so a new row reaches both. The folded index takes at most 256
// rows, half its slots, which leaves room for 59 more; a row past that would be known to the
// dictionary but not to KeywordToken. A word must not be empty, because an empty spelling marks a
// free slot there, and a token must not be 0, because KeywordToken returns 0 for a word that is no
// keyword. Of two rows with the same folded spelling, the later one wins.
const uint32_t kKeywordRowCount = sizeof(kKeywordRows) / sizeof(kKeywordRows[0]);
// Must equal the number of marker rows at the head of kKeywordRows. It is written by hand, while
// the row counts follow from their arrays, so adding or removing a marker means changing it too.
// The first ordinary keyword, "objet", therefore stands at position 4 with index 28, and the
// distance of 24 holds to the end: "delete" has index 47 and stands at position 23, "doubles" has
// index 220 and stands at position 196. One more marker in front would make that distance 23 but
// leave the indices, and so the translations, unchanged.
const uint32_t kMarkerKeywordCount = 4;

// Each row gives a spelling, its kind and its index in kBilingualRows. The French and English
// spellings of one word share a kind, so code that tests the kind need not know the language:
// "MaPage" and "MyPage" are both 61, with indices 6 and 7. "Null" and "QN" are spelled alike in
// both languages and need one row each. A kind must not be 0, which ReservedLookup returns for a
// name that is not reserved. Index 28 already belongs to the keyword "objet", so a row added here
// cannot simply take the next number; 221, with its pair appended to the bilingual table, is free.
const ReservedRow kReservedRows[] = {
    {u"MoiM\u00eame", 59, 0},
    {u"MySelf", 59, 1},
    {u"VXTouche", 67, 2},
    {u"VXKey", 67, 3},
    {u"MaFen\u00eatre", 60, 4},
    {u"MyWindow", 60, 5},
    {u"MaPage", 61, 6},
    {u"MyPage", 61, 7},
    {u"MonEtat", 62, 8},
    {u"MyReport", 62, 9},
    {u"MonParent", 63, 10},
    {u"MyParent", 63, 11},
    {u"MonChampPopup", 64, 12},
    {u"MyPopupControl", 64, 13},
    {u"Anc\u00eatre", 66, 14},
    {u"Ancestor", 66, 15},
    {u"Ex\u00e9cuteAnc\u00eatre", 122, 16},
    {u"ExecuteAncestor", 122, 17},
    {u"RenvoieVXTouche", 68, 18},
    {u"ReturnVXKey", 68, 19},
    {u"MaSource", 65, 20},
    {u"MySource", 65, 21},
    {u"MesParam\u00e8tres", 124, 22},
    {u"MyParameters", 124, 23},
    {u"MonFichier", 130, 24},
    {u"MyFile", 130, 25},
    {u"Null", 72, 26},
    {u"QN", 100, 27},
};
// Comes to 28, for the indices 0 to 27. Two loops depend on it: RegisterReservedIdentifiers, which
// fills the dictionary, and the construction of kReservedShapes, which notes the shape of each
// word. Both have to cover the same rows, because ReservedLookup asks the shapes first: a word
// present in the dictionary but with its shape not noted could be answered with 0 before the
// dictionary is searched. Taking the count from the array keeps the two in step when a row is
// added.
const uint32_t kReservedRowCount = sizeof(kReservedRows) / sizeof(kReservedRows[0]);

// Indexed by position, so the order is part of the data: a row inserted in the middle would shift
// the translation of all the words after it. A pair is repeated for each spelling that leads to
// it, so "TANTQUE" (64) and "WHILE" (65) both find the same two words. Translating there and back
// need not return the first word: "STEP" (183) gives "PAS" in French, but "PAS" (124) gives "NOT"
// in English. Nor is the result bound to be one keyword: "unsigned" (55) becomes "sans signe", two
// words that the scanner knows separately.
const BilingualRow kBilingualRows[] = {
    {u"MoiM\u00eame", u"MySelf"},  // 0
    {u"MoiM\u00eame", u"MySelf"},  // 1
    {u"VXTouche", u"VXKey"},  // 2
    {u"VXTouche", u"VXKey"},  // 3
    {u"MaFen\u00eatre", u"MyWindow"},  // 4
    {u"MaFen\u00eatre", u"MyWindow"},  // 5
    {u"MaPage", u"MyPage"},  // 6
    {u"MaPage", u"MyPage"},  // 7
    {u"MonEtat", u"MyReport"},  // 8
    {u"MonEtat", u"MyReport"},  // 9
    {u"MonParent", u"MyParent"},  // 10
    {u"MonParent", u"MyParent"},  // 11
    {u"MonChampPopup", u"MyPopupControl"},  // 12
    {u"MonChampPopup", u"MyPopupControl"},  // 13
    {u"Anc\u00eatre", u"Ancestor"},  // 14
    {u"Anc\u00eatre", u"Ancestor"},  // 15
    {u"Ex\u00e9cuteAnc\u00eatre", u"ExecuteAncestor"},  // 16
    {u"Ex\u00e9cuteAnc\u00eatre", u"ExecuteAncestor"},  // 17
    {u"RenvoieVXTouche", u"ReturnVXKey"},  // 18
    {u"RenvoieVXTouche", u"ReturnVXKey"},  // 19
    {u"MaSource", u"MySource"},  // 20
    {u"MaSource", u"MySource"},  // 21
    {u"MesParam\u00e8tres", u"MyParameters"},  // 22
    {u"MesParam\u00e8tres", u"MyParameters"},  // 23
    {u"MonFichier", u"MyFile"},  // 24
    {u"MonFichier", u"MyFile"},  // 25
    {u"Null", u"Null"},  // 26
    {u"QN", u"QN"},  // 27
    {u"objet", u"object"},  // 28
    {u"objet", u"object"},  // 29
    {u"objets", u"objects"},  // 30
    {u"objets", u"objects"},  // 31
    {u"structure", u"structure"},  // 32
    {u"classe", u"class"},  // 33
    {u"classe", u"class"},  // 34
    {u"Constructeur", u"Constructor"},  // 35
    {u"Constructeur", u"Constructor"},  // 36
    {u"Destructeur", u"Destructor"},  // 37
    {u"Destructeur", u"Destructor"},  // 38
    {u"dynamique", u"dynamic"},  // 39
    {u"dynamique", u"dynamic"},  // 40
    {u"dynamiques", u"dynamic"},  // 41
    {u"statique", u"static"},  // 42
    {u"statique", u"static"},  // 43
    {u"allouer", u"new"},  // 44
    {u"allouer", u"new"},  // 45
    {u"lib\u00e9rer", u"delete"},  // 46
    {u"lib\u00e9rer", u"delete"},  // 47
    {u"PROCEDURE", u"PROCEDURE"},  // 48
    {u"FONCTION", u"FUNCTION"},  // 49
    {u"FONCTION", u"FUNCTION"},  // 50
    {u"FIN", u"END"},  // 51
    {u"FIN", u"END"},  // 52
    {u"sans", u"unsigned"},  // 53
    {u"signe", u""},  // 54
    {u"sans signe", u"unsigned"},  // 55
    {u"SINON", u"ELSE"},  // 56
    {u"SINON", u"ELSE"},  // 57
    {u"SI", u"IF"},  // 58
    {u"SI", u"IF"},  // 59
    {u"ALORS", u"THEN"},  // 60
    {u"ALORS", u"THEN"},  // 61
    {u"BOUCLE", u"LOOP"},  // 62
    {u"BOUCLE", u"LOOP"},  // 63
    {u"TANTQUE", u"WHILE"},  // 64
    {u"TANTQUE", u"WHILE"},  // 65
    {u"POUR", u"FOR"},  // 66
    {u"POUR", u"FOR"},  // 67
    {u"SORTIR", u"BREAK"},  // 68
    {u"SORTIR", u"BREAK"},  // 69
    {u"CONTINUER", u"CONTINUE"},  // 70
    {u"CONTINUER", u"CONTINUE"},  // 71
    {u"GOTO", u"GOTO"},  // 72
    {u"bool\u00e9en", u"boolean"},  // 73
    {u"bool\u00e9en", u"boolean"},  // 74
    {u"bool\u00e9ens", u"booleans"},  // 75
    {u"bool\u00e9ens", u"booleans"},  // 76
    {u"entier", u"int"},  // 77
    {u"entier", u"int"},  // 78
    {u"entiers", u"int"},  // 79
    {u"r\u00e9el", u"real"},  // 80
    {u"r\u00e9el", u"real"},  // 81
    {u"r\u00e9els", u"reals"},  // 82
    {u"r\u00e9els", u"reals"},  // 83
    {u"mon\u00e9taire", u"currency"},  // 84
    {u"mon\u00e9taire", u"currency"},  // 85
    {u"mon\u00e9taires", u"currencies"},  // 86
    {u"mon\u00e9taires", u"currencies"},  // 87
    {u"num\u00e9rique", u"numeric"},  // 88
    {u"num\u00e9rique", u"numeric"},  // 89
    {u"num\u00e9riques", u"numeric"},  // 90
    {u"fixe", u"fixed"},  // 91
    {u"fixe", u"fixed"},  // 92
    {u"fixes", u"fixed"},  // 93
    {u"ASCIIZ", u"ASCIIZ"},  // 94
    {u"Pascal", u"Pascal"},  // 95
    {u"UNICODE", u"UNICODE"},  // 96
    {u"ANSI", u"ANSI"},  // 97
    {u"cha\u00eene", u"string"},  // 98
    {u"cha\u00eene", u"string"},  // 99
    {u"cha\u00eenes", u"strings"},  // 100
    {u"cha\u00eenes", u"strings"},  // 101
    {u"caract\u00e8re", u"character"},  // 102
    {u"caract\u00e8re", u"character"},  // 103
    {u"caract\u00e8res", u"characters"},  // 104
    {u"caract\u00e8res", u"characters"},  // 105
    {u"tableau", u"array"},  // 106
    {u"tableau", u"array"},  // 107
    {u"tableaux", u"arrays"},  // 108
    {u"tableaux", u"arrays"},  // 109
    {u"de", u"of"},  // 110
    {u"de", u"of"},  // 111
    {u"sur", u"on"},  // 112
    {u"sur", u"on"},  // 113
    {u"par", u"by"},  // 114
    {u"par", u"by"},  // 115
    {u"est", u"is"},  // 116
    {u"est", u"is"},  // 117
    {u"sont", u"are"},  // 118
    {u"sont", u"are"},  // 119
    {u"ET", u"AND"},  // 120
    {u"ET", u"AND"},  // 121
    {u"OU", u"OR"},  // 122
    {u"OU", u"OR"},  // 123
    {u"PAS", u"NOT"},  // 124
    {u"PAS", u"NOT"},  // 125
    {u"A", u"TO"},  // 126
    {u"A", u"TO"},  // 127
    {u"un", u""},  // 128
    {u"une", u""},  // 129
    {u"des", u""},  // 130
    {u"octet", u"byte"},  // 131
    {u"octet", u"byte"},  // 132
    {u"octets", u"bytes"},  // 133
    {u"octets", u"bytes"},  // 134
    {u"compos\u00e9", u"composed"},  // 135
    {u"compos\u00e9", u"composed"},  // 136
    {u"compos\u00e9e", u"composed"},  // 137
    {u"de", u"with"},  // 138
    {u"GLOBAL", u"GLOBAL"},  // 139
    {u"GLOBALE", u"GLOBAL"},  // 140
    {u"GLOBALES", u"GLOBAL"},  // 141
    {u"LOCAL", u"LOCAL"},  // 142
    {u"LOCALE", u"LOCAL"},  // 143
    {u"LOCALES", u"LOCAL"},  // 144
    {u"PUBLIC", u"PUBLIC"},  // 145
    {u"PUBLIQUE", u"PUBLIC"},  // 146
    {u"PRIV\u00c9", u"PRIVATE"},  // 147
    {u"PRIV\u00c9", u"PRIVATE"},  // 148
    {u"PRIV\u00c9E", u"PRIVATE"},  // 149
    {u"PROT\u00c9G\u00c9", u"PROTECTED"},  // 150
    {u"PROT\u00c9G\u00c9", u"PROTECTED"},  // 151
    {u"PROT\u00c9G\u00c9E", u"PROTECTED"},  // 152
    {u"CONSTANT", u"CONSTANT"},  // 153
    {u"CONSTANTE", u"CONSTANT"},  // 154
    {u"RENVOYER", u"RESULT"},  // 155
    {u"RENVOYER", u"RESULT"},  // 156
    {u"RETOUR", u"RETURN"},  // 157
    {u"RETOUR", u"RETURN"},  // 158
    {u"SELON", u"SWITCH"},  // 159
    {u"SELON", u"SWITCH"},  // 160
    {u"CAS", u"CASE"},  // 161
    {u"CAS", u"CASE"},  // 162
    {u"AUTRE", u"OTHER"},  // 163
    {u"AUTRE", u"OTHER"},  // 164
    {u"AUTRES", u"OTHER"},  // 165
    {u"STOP", u"STOP"},  // 166
    {u"Automation", u"Automation"},  // 167
    {u"OLE", u"OLE"},  // 168
    {u"QUAND", u"WHEN"},  // 169
    {u"QUAND", u"WHEN"},  // 170
    {u"EXCEPTION", u"EXCEPTION"},  // 171
    {u"EXTERNE", u"EXTERN"},  // 172
    {u"EXTERNE", u"EXTERN"},  // 173
    {u"modulo", u"modulo"},  // 174
    {u"VIRTUELLE", u"VIRTUAL"},  // 175
    {u"VIRTUELLE", u"VIRTUAL"},  // 176
    {u"h\u00e9rite", u"inh\u00e9rits"},  // 177
    {u"h\u00e9rite", u"inherits"},  // 178
    {u"DANS", u"IN"},  // 179
    {u"DANS", u"IN"},  // 180
    {u"FAIRE", u"DO"},  // 181
    {u"FAIRE", u"DO"},  // 182
    {u"PAS", u"STEP"},  // 183
    {u"TOUT", u"ALL"},  // 184
    {u"TOUS", u"ALL"},  // 185
    {u"TOUTE", u"ALL"},  // 186
    {u"TOUT", u"ALL"},  // 187
    {u"AVEC", u"WHERE"},  // 188
    {u"AVEC", u"WHERE"},  // 189
    {u"_DBG_CPL_", u"_DBG_CPL_"},  // 190
    {u"_DANS_", u"_IN_"},  // 191
    {u"_DANS_", u"_IN_"},  // 192
    {u"_ET_", u"_AND_"},  // 193
    {u"_ET_", u"_AND_"},  // 194
    {u"_OU_", u"_OR_"},  // 195
    {u"_OU_", u"_OR_"},  // 196
    {u"#SI", u"#IF"},  // 197
    {u"#SI", u"#IF"},  // 198
    {u"#FIN", u"#END"},  // 199
    {u"#FIN", u"#END"},  // 200
    {u"#LIGNE", u"#LINE"},  // 201
    {u"#LIGNE", u"#LINE"},  // 202
    {u"#SINONSI", u"#ELSEIF"},  // 203
    {u"#SINONSI", u"#ELSEIF"},  // 204
    {u"#ACTION", u"#ACTION"},  // 205
    {u"_A_", u"_TO_"},  // 206
    {u"_A_", u"_TO_"},  // 207
    {u"_PAS_", u"_STEP_"},  // 208
    {u"_PAS_", u"_STEP_"},  // 209
    {u"entier_55", u"int_55"},  // 210
    {u"entier_55", u"int_55"},  // 211
    {u"r\u00e9el_55", u"real_55"},  // 212
    {u"r\u00e9el_55", u"real_55"},  // 213
    {u"long", u"long"},  // 214
    {u"longs", u"long"},  // 215
    {u"court", u"short"},  // 216
    {u"court", u"short"},  // 217
    {u"courts", u"short"},  // 218
    {u"double", u"double"},  // 219
    {u"doubles", u"double"},  // 220
};
// Comes to 221, one more than the highest index, 220 for "doubles". Spelling compares an index
// with it before reading a row and returns null for one outside the table; its argument is
// unsigned, so a single comparison covers both ends. A keyword given index 221 without a pair
// appended here would still be recognized by the scanner, but TranslateWord would return null for
// it, the same answer as for an unknown word. New rows therefore go in together: the spelling in
// its own table and the pair at the end of this one.
const uint32_t kBilingualRowCount = sizeof(kBilingualRows) / sizeof(kBilingualRows[0]);

}  // namespace compiler
