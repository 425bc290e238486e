#include "compiler/front/keyword_table.h"

namespace compiler {

// Marker keywords carry a token only (index 0); the others follow in index order.
const KeywordRow kKeywordRows[] = {
    {u"_V_X_C_O_M_P_I_L_A_T_I_O_N_D_Y_N_A_M_I_Q_U_E_", 258, 0},
    {u"_V_X_C_O_M_P_I_L_A_T_I_O_N_E_D_I_T_E_U_R_", 259, 0},
    {u"_V_X_C_O_M_P_I_L_A_T_I_O_N_W_A_T_C_H_", 260, 0},
    {u"_V_X_C_O_M_P_I_L_A_T_I_O_N_L_A_N_G_A_G_E_E_X_T_E_R_N_E", 261, 0},
    {u"objet", 306, 28},
    {u"object", 306, 29},
    {u"objets", 306, 30},
    {u"objects", 306, 31},
    {u"structure", 308, 32},
    {u"classe", 309, 33},
    {u"class", 309, 34},
    {u"Constructeur", 310, 35},
    {u"Constructor", 310, 36},
    {u"Destructeur", 311, 37},
    {u"Destructor", 311, 38},
    {u"dynamique", 312, 39},
    {u"dynamic", 312, 40},
    {u"dynamiques", 312, 41},
    {u"statique", 313, 42},
    {u"static", 313, 43},
    {u"allouer", 314, 44},
    {u"new", 314, 45},
    {u"lib\u00e9rer", 315, 46},
    {u"delete", 315, 47},
    {u"PROCEDURE", 316, 48},
    {u"FONCTION", 317, 49},
    {u"FUNCTION", 317, 50},
    {u"FIN", 318, 51},
    {u"END", 318, 52},
    {u"sans", 319, 53},
    {u"signe", 320, 54},
    {u"unsigned", 321, 55},
    {u"SINON", 322, 56},
    {u"ELSE", 322, 57},
    {u"SI", 323, 58},
    {u"IF", 323, 59},
    {u"ALORS", 324, 60},
    {u"THEN", 324, 61},
    {u"BOUCLE", 325, 62},
    {u"LOOP", 325, 63},
    {u"TANTQUE", 326, 64},
    {u"WHILE", 326, 65},
    {u"POUR", 327, 66},
    {u"FOR", 327, 67},
    {u"SORTIR", 328, 68},
    {u"BREAK", 328, 69},
    {u"CONTINUER", 329, 70},
    {u"CONTINUE", 329, 71},
    {u"GOTO", 330, 72},
    {u"bool\u00e9en", 331, 73},
    {u"boolean", 331, 74},
    {u"bool\u00e9ens", 331, 75},
    {u"booleans", 331, 76},
    {u"entier", 333, 77},
    {u"int", 332, 78},
    {u"entiers", 333, 79},
    {u"r\u00e9el", 338, 80},
    {u"real", 338, 81},
    {u"r\u00e9els", 338, 82},
    {u"reals", 338, 83},
    {u"mon\u00e9taire", 340, 84},
    {u"currency", 340, 85},
    {u"mon\u00e9taires", 340, 86},
    {u"currencies", 340, 87},
    {u"num\u00e9rique", 473, 88},
    {u"numeric", 473, 89},
    {u"num\u00e9riques", 473, 90},
    {u"fixe", 341, 91},
    {u"fixed", 341, 92},
    {u"fixes", 341, 93},
    {u"ASCIIZ", 342, 94},
    {u"Pascal", 343, 95},
    {u"UNICODE", 469, 96},
    {u"ANSI", 470, 97},
    {u"cha\u00eene", 344, 98},
    {u"string", 344, 99},
    {u"cha\u00eenes", 344, 100},
    {u"strings", 344, 101},
    {u"caract\u00e8re", 345, 102},
    {u"character", 345, 103},
    {u"caract\u00e8res", 345, 104},
    {u"characters", 345, 105},
    {u"tableau", 346, 106},
    {u"array", 346, 107},
    {u"tableaux", 346, 108},
    {u"arrays", 346, 109},
    {u"de", 349, 110},
    {u"of", 349, 111},
    {u"sur", 350, 112},
    {u"on", 350, 113},
    {u"par", 351, 114},
    {u"by", 351, 115},
    {u"est", 352, 116},
    {u"is", 352, 117},
    {u"sont", 352, 118},
    {u"are", 352, 119},
    {u"ET", 353, 120},
    {u"AND", 353, 121},
    {u"OU", 354, 122},
    {u"OR", 354, 123},
    {u"PAS", 355, 124},
    {u"NOT", 355, 125},
    {u"A", 358, 126},
    {u"TO", 358, 127},
    {u"un", 359, 128},
    {u"une", 359, 129},
    {u"des", 359, 130},
    {u"octet", 360, 131},
    {u"byte", 360, 132},
    {u"octets", 360, 133},
    {u"bytes", 360, 134},
    {u"compos\u00e9", 361, 135},
    {u"composed", 361, 136},
    {u"compos\u00e9e", 361, 137},
    {u"with", 417, 138},
    {u"GLOBAL", 362, 139},
    {u"GLOBALE", 362, 140},
    {u"GLOBALES", 362, 141},
    {u"LOCAL", 363, 142},
    {u"LOCALE", 363, 143},
    {u"LOCALES", 363, 144},
    {u"PUBLIC", 364, 145},
    {u"PUBLIQUE", 364, 146},
    {u"PRIV\u00c9", 365, 147},
    {u"PRIVATE", 365, 148},
    {u"PRIV\u00c9E", 365, 149},
    {u"PROT\u00c9G\u00c9", 366, 150},
    {u"PROTECTED", 366, 151},
    {u"PROT\u00c9G\u00c9E", 366, 152},
    {u"CONSTANT", 367, 153},
    {u"CONSTANTE", 367, 154},
    {u"RENVOYER", 368, 155},
    {u"RESULT", 368, 156},
    {u"RETOUR", 369, 157},
    {u"RETURN", 369, 158},
    {u"SELON", 372, 159},
    {u"SWITCH", 372, 160},
    {u"CAS", 373, 161},
    {u"CASE", 373, 162},
    {u"AUTRE", 374, 163},
    {u"OTHER", 374, 164},
    {u"AUTRES", 374, 165},
    {u"STOP", 375, 166},
    {u"Automation", 377, 167},
    {u"OLE", 377, 168},
    {u"QUAND", 380, 169},
    {u"WHEN", 380, 170},
    {u"EXCEPTION", 381, 171},
    {u"EXTERNE", 382, 172},
    {u"EXTERN", 382, 173},
    {u"modulo", 383, 174},
    {u"VIRTUAL", 384, 175},
    {u"VIRTUELLE", 384, 176},
    {u"h\u00e9rite", 385, 177},
    {u"inherits", 385, 178},
    {u"DANS", 412, 179},
    {u"IN", 412, 180},
    {u"FAIRE", 413, 181},
    {u"DO", 413, 182},
    {u"STEP", 386, 183},
    {u"TOUT", 415, 184},
    {u"TOUS", 415, 185},
    {u"TOUTE", 415, 186},
    {u"ALL", 415, 187},
    {u"AVEC", 416, 188},
    {u"WHERE", 418, 189},
    {u"_DBG_CPL_", 456, 190},
    {u"_DANS_", 465, 191},
    {u"_IN_", 465, 192},
    {u"_ET_", 461, 193},
    {u"_AND_", 461, 194},
    {u"_OU_", 462, 195},
    {u"_OR_", 462, 196},
    {u"#SI", 478, 197},
    {u"#IF", 478, 198},
    {u"#FIN", 479, 199},
    {u"#END", 479, 200},
    {u"#LIGNE", 481, 201},
    {u"#LINE", 481, 202},
    {u"#SINONSI", 485, 203},
    {u"#ELSEIF", 485, 204},
    {u"#ACTION", 503, 205},
    {u"_A_", 506, 206},
    {u"_TO_", 506, 207},
    {u"_PAS_", 507, 208},
    {u"_STEP_", 507, 209},
    {u"entier_55", 334, 210},
    {u"int_55", 334, 211},
    {u"r\u00e9el_55", 339, 212},
    {u"real_55", 339, 213},
    {u"long", 392, 214},
    {u"longs", 392, 215},
    {u"court", 395, 216},
    {u"short", 394, 217},
    {u"courts", 395, 218},
    {u"double", 396, 219},
    {u"doubles", 396, 220},
};
const uint32_t kKeywordRowCount = sizeof(kKeywordRows) / sizeof(kKeywordRows[0]);
const uint32_t kMarkerKeywordCount = 4;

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
const uint32_t kReservedRowCount = sizeof(kReservedRows) / sizeof(kReservedRows[0]);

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
const uint32_t kBilingualRowCount = sizeof(kBilingualRows) / sizeof(kBilingualRows[0]);

}  // namespace compiler
