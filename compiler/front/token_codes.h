// The one table of token and node codes. A node carries the code of the
// token that introduced its form; the second list holds the codes that only
// nodes carry. The grammar declares its tokens by these names (a build-time
// check compares the numbers), the scanner and the tree dump read them here.
#pragma once
#include <cstdint>

// X(code, name, meaning)
#define VERBIX_TOKEN_CODES(X)                                                     \
    X(0, kEnd, "end of input")                                                    \
    X(258, kMarkerDynamic, "marker of dynamic code")                              \
    X(259, kMarkerEditor, "marker of editor code")                                \
    X(260, kMarkerWatch, "marker of a watch expression")                          \
    X(261, kMarkerExternal, "marker of external-language code")                   \
    X(262, kLineEnd, "line end")                                                  \
    X(263, kComment, "comment")                                                   \
    X(264, kName, "name")                                                         \
    X(265, kColonName, ":name")                                                   \
    X(266, kDoubleColonName, "::name")                                            \
    X(267, kInteger, "integer literal")                                           \
    X(268, kHexInteger, "hexadecimal literal")                                    \
    X(269, kReal, "real literal")                                                 \
    X(270, kString, "string literal")                                             \
    X(271, kLeftParen, "( ; call, grouped expression, loop count")                \
    X(272, kRightParen, ") ; list of values")                                     \
    X(273, kLeftBracket, "[ ; index, += [ ]")                                     \
    X(274, kDoubleLeftBracket, "[[ ; substring")                                  \
    X(275, kRightBracket, "] ; string extraction")                                \
    X(276, kLeftBrace, "{ ; indirection")                                         \
    X(277, kRightBrace, "}")                                                      \
    X(278, kPlusAssign, "+=")                                                     \
    X(279, kMinusAssign, "-=")                                                    \
    X(280, kIncrement, "++")                                                      \
    X(281, kDecrement, "--")                                                      \
    X(282, kTildeEqual, "~= almost equal")                                        \
    X(283, kDoubleTilde, "~~ flexible equal")                                     \
    X(284, kBracketEqual, "[= starts with")                                       \
    X(285, kShiftRight, ">>")                                                     \
    X(286, kNotEqual, "<>")                                                       \
    X(287, kLessEqual, "<=")                                                      \
    X(288, kGreaterEqual, ">=")                                                   \
    X(289, kLess, "< ; attribute statement")                                      \
    X(290, kGreater, ">")                                                         \
    X(291, kEqual, "=")                                                           \
    X(292, kPlus, "+")                                                            \
    X(293, kMinus, "-")                                                           \
    X(296, kSlash, "/")                                                           \
    X(297, kStar, "* ; index or case pattern")                                    \
    X(298, kAmpersand, "& address")                                               \
    X(299, kDoubleColon, "::")                                                    \
    X(300, kColon, ":")                                                           \
    X(301, kComma, ",")                                                           \
    X(302, kSemicolon, ";")                                                       \
    X(303, kDot, ". member")                                                      \
    X(304, kDoubleDot, ".. property")                                             \
    X(306, kObject, "objet ; object type")                                        \
    X(308, kStructure, "structure")                                               \
    X(309, kClass, "classe")                                                      \
    X(310, kConstructor, "Constructeur")                                          \
    X(311, kDestructor, "Destructeur")                                            \
    X(312, kDynamic, "dynamique")                                                 \
    X(313, kStatic, "statique")                                                   \
    X(314, kNew, "allouer ; allocation")                                          \
    X(315, kDelete, "libérer")                                                    \
    X(316, kProcedure, "PROCEDURE")                                               \
    X(317, kFunction, "FONCTION")                                                 \
    X(318, kFin, "FIN")                                                           \
    X(319, kSans, "sans")                                                         \
    X(320, kSigne, "signe")                                                       \
    X(321, kUnsigned, "unsigned")                                                 \
    X(322, kElse, "SINON ; else clause")                                          \
    X(323, kIf, "SI ; condition, case comparison")                                \
    X(324, kThen, "ALORS ; block ended by an else clause")                        \
    X(325, kLoop, "BOUCLE")                                                       \
    X(326, kWhile, "TANTQUE")                                                     \
    X(327, kFor, "POUR")                                                          \
    X(328, kBreak, "SORTIR")                                                      \
    X(329, kContinue, "CONTINUER")                                                \
    X(330, kGoto, "GOTO")                                                         \
    X(331, kBoolean, "booléen")                                                   \
    X(332, kInt, "int ; as a node kUnsignedInteger")                              \
    X(333, kEntier, "entier")                                                     \
    X(334, kEntier55, "entier_55")                                                \
    X(338, kRealType, "réel")                                                     \
    X(339, kReal55, "réel_55")                                                    \
    X(340, kCurrency, "monétaire")                                                \
    X(341, kFixed, "fixe ; fixed string")                                         \
    X(342, kAsciiz, "ASCIIZ")                                                     \
    X(343, kPascal, "Pascal")                                                     \
    X(344, kStringType, "chaîne")                                                 \
    X(345, kCharacter, "caractère")                                               \
    X(346, kArray, "tableau")                                                     \
    X(349, kOf, "de ; also D' and the contextual FROM")                           \
    X(350, kOn, "sur ; a sur b")                                                  \
    X(351, kBy, "par")                                                            \
    X(352, kIs, "est ; declaration")                                              \
    X(353, kAnd, "ET")                                                            \
    X(354, kOr, "OU")                                                             \
    X(355, kNot, "PAS")                                                           \
    X(358, kTo, "A ; range")                                                      \
    X(359, kAn, "un")                                                             \
    X(360, kOctet, "octet")                                                       \
    X(361, kComposite, "composé")                                                 \
    X(362, kGlobal, "GLOBAL")                                                     \
    X(363, kLocal, "LOCAL ; local array")                                         \
    X(364, kPublic, "PUBLIC")                                                     \
    X(365, kPrivate, "PRIVÉ")                                                     \
    X(366, kProtected, "PROTÉGÉ")                                                 \
    X(367, kConstant, "CONSTANT")                                                 \
    X(368, kResult, "RENVOYER ; RENVOYER = e, RETOUR = e")                        \
    X(369, kReturn, "RETOUR")                                                     \
    X(372, kSwitch, "SELON ; switch statement or choice by index")                \
    X(373, kCase, "CAS ; case clause and case value")                             \
    X(374, kOther, "AUTRE")                                                       \
    X(375, kStop, "STOP")                                                         \
    X(377, kAutomation, "Automation")                                             \
    X(380, kWhen, "QUAND")                                                        \
    X(381, kException, "EXCEPTION")                                               \
    X(382, kExtern, "EXTERNE")                                                    \
    X(383, kModulo, "modulo")                                                     \
    X(384, kVirtual, "VIRTUAL")                                                   \
    X(385, kInherits, "hérite")                                                   \
    X(386, kStep, "STEP ; the step word")                                         \
    X(392, kLong, "long")                                                         \
    X(394, kShort, "short")                                                       \
    X(395, kCourt, "court ; short integer")                                       \
    X(396, kDouble, "double")                                                     \
    X(412, kIn, "DANS")                                                           \
    X(413, kDo, "FAIRE")                                                          \
    X(415, kAll, "TOUT ; FOR EACH")                                               \
    X(416, kAvec, "AVEC")                                                         \
    X(417, kWith, "with")                                                         \
    X(418, kWhere, "WHERE")                                                       \
    X(420, kMarkerValue, "marker value")                                          \
    X(421, kMarkerAt, "marker value @")                                           \
    X(422, kMarkerDollar, "marker value $")                                       \
    X(456, kDebugCompile, "_DBG_CPL_")                                            \
    X(461, kAndThen, "_ET_")                                                      \
    X(462, kOrElse, "_OU_")                                                       \
    X(465, kInStrict, "_DANS_")                                                   \
    X(466, kCompare, "<=> exchange")                                              \
    X(469, kUnicode, "UNICODE")                                                   \
    X(470, kAnsi, "ANSI")                                                         \
    X(471, kQuestion, "? conditional value")                                      \
    X(472, kUnterminatedMultiLine, "multi-line string without end")               \
    X(473, kNumericType, "numérique")                                             \
    X(474, kNumeric, "numeric literal")                                           \
    X(475, kByte, "character code literal")                                       \
    X(476, kHexByte, "hexadecimal character code literal")                        \
    X(478, kIfTarget, "#SI")                                                      \
    X(479, kEndTarget, "#FIN")                                                    \
    X(480, kTarget, "CIBLE")                                                      \
    X(481, kLineDirective, "#LIGNE")                                              \
    X(482, kMultiLineStart, "multi-line string start")                            \
    X(483, kMultiLineLine, "multi-line string line ; as a node kMultiLineString") \
    X(484, kMultiLineEnd, "multi-line string end")                                \
    X(485, kElseIfTarget, "#SINONSI")                                             \
    X(486, kMarkerQuestion, "marker value ?")                                     \
    X(487, kError, "ERREUR")                                                      \
    X(489, kElement, "ELEMENT")                                                   \
    X(490, kLine, "LIGNE ; rows of")                                              \
    X(491, kRow, "ROW")                                                           \
    X(492, kSelectedFr, "SELECTIONNEE ; selected rows")                           \
    X(493, kSelected, "SELECTED")                                                 \
    X(494, kSeparatedFr, "SEPAREE ; separated parts of a string")                 \
    X(495, kPosition, "POSITION ; positions in a string")                         \
    X(496, kEachFr, "CHAQUE")                                                     \
    X(497, kEach, "EACH")                                                         \
    X(499, kSeparated, "SEPARATED")                                               \
    X(501, kSystemFr, "système ; system integer")                                 \
    X(502, kSystem, "system")                                                     \
    X(503, kAction, "#ACTION")                                                    \
    X(504, kAssociative, "associatif ; associative array")                        \
    X(505, kAssociativeFeminine, "associative")                                   \
    X(506, kToStrict, "_A_")                                                      \
    X(507, kStepStrict, "_PAS_")

// Node codes share one number range with the token codes. They fill its gaps, as 294 and 295 do
// between kMinus, 293, and kSlash, 296, and run on from 508 to 513 after the last token code, 507.
// A new number must be absent from both lists: a repeated one still compiles, but FindCode would
// then return only one of the two rows. To give a token's number a second name as a node, use
// VERBIX_SECOND_MEANINGS, which makes a constant but no row. Each line but the last needs its
// closing backslash, or the list ends there.
#define VERBIX_NODE_CODES(X)                                                    \
    X(294, kUnaryPlus, "unary +")                                               \
    X(295, kUnaryMinus, "unary -")                                              \
    X(305, kAssignment, "assignment")                                           \
    X(307, kQualifiedObject, "qualified object type")                           \
    X(335, kInteger55, "entier_55 type")                                        \
    X(336, kUnsigned55, "entier_55 sans signe type")                            \
    X(337, kSignedInteger, "signed integer type")                               \
    X(347, kDynamicArray, "dynamic array type")                                 \
    X(348, kFixedArray, "static or fixed array type")                           \
    X(356, kInterval, "chained comparison")                                     \
    X(357, kEqualInterval, "comparison with an interval")                       \
    X(370, kResultStatement, "RENVOYER e")                                      \
    X(371, kReturnStatement, "RETOUR e")                                        \
    X(376, kStopIf, "STOP SI e")                                                \
    X(378, kNamedType, "name de type")                                          \
    X(379, kDynamicAutomation, "Automation dynamique")                          \
    X(387, kValueMode, "parameter passed by value")                             \
    X(388, kLocalMode, "LOCAL parameter")                                       \
    X(389, kConstantMode, "CONSTANT parameter")                                 \
    X(390, kParameterMode, "parameter mode")                                    \
    X(391, kStarArgument, "* argument")                                         \
    X(393, kLongUnsigned, "entier long sans signe type")                        \
    X(398, kExternNames, "EXTERNE names")                                       \
    X(399, kExternText, "EXTERNE text")                                         \
    X(400, kLabel, "label")                                                     \
    X(401, kClassObject, "dynamic object type, class allocation")               \
    X(402, kQuotedClassObject, "allocation by quoted class name")               \
    X(403, kQualifiedDynamic, "qualified dynamic object type")                  \
    X(404, kMemberDeclaration, "member declaration")                            \
    X(405, kScopeStep, "member scope group, :name step")                        \
    X(406, kPath, "access path")                                                \
    X(407, kLiteral, "literal")                                                 \
    X(408, kOperand, "operand")                                                 \
    X(409, kElseIf, "SINON SI")                                                 \
    X(410, kThenBlock, "condition block ended by FIN")                          \
    X(411, kThenLine, "condition statements on one line")                       \
    X(414, kSubstring, "substring of one expression")                           \
    X(467, kBreakSwitch, "SORTIR SELON")                                        \
    X(477, kSizedType, "name sur size")                                         \
    X(488, kErrorException, "CAS EXCEPTION")                                    \
    X(500, kElementInParentheses, "ELEMENT ( path ) de")                        \
    X(508, kElements, "ELEMENT path, path de")                                  \
    X(509, kElementsInParentheses, "ELEMENT ( path ), path de")                 \
    X(510, kLines, "LIGNE path de")                                             \
    X(511, kSelectedLines, "LIGNE SELECTIONNEE path, path de")                  \
    X(512, kSeparatedParts, "chaîne path, path de")                             \
    X(513, kPositions, "POSITION path, path de")

// Codes with a second meaning as nodes, named for it.
#define VERBIX_SECOND_MEANINGS(X)                                 \
    X(332, kUnsignedInteger, "unsigned integer type")             \
    X(483, kMultiLineString, "multi-line string operand")

namespace compiler::token {

// Turns a row into a constant: the one for 262 becomes an inline constexpr int32_t named kLineEnd
// with the value 262. The meaning is dropped here and is used only for the rows that FindCode
// returns. The semicolon is part of the macro because the rows follow each other with no
// separator. The constants are inline so that the files including this header share one definition
// of each.
#define VERBIX_CODE_CONSTANT(number, name, meaning) inline constexpr int32_t name = number;
// The three lists expand into the same namespace, so a name may occur only once across them; a
// second use is a redefinition and stops the build. Numbers are not checked that way. The
// second-meaning list depends on this: kInt and kUnsignedInteger are both 332, and kMultiLineLine
// and kMultiLineString are both 483. Such a pair compares equal, so only the place where the code
// is read, token or node, tells the meanings apart, and a switch that has both as case labels does
// not compile.
VERBIX_TOKEN_CODES(VERBIX_CODE_CONSTANT)
VERBIX_NODE_CODES(VERBIX_CODE_CONSTANT)
VERBIX_SECOND_MEANINGS(VERBIX_CODE_CONSTANT)
#undef VERBIX_CODE_CONSTANT

struct CodeRow {
    // The key that FindCode sorts and searches by, so no two rows may share it. The values run
    // from 0 to 513 with gaps, which rules out using a code as an index into the rows. The rows
    // are filled by position from the macro's number, name and meaning, so the order of these
    // three fields must match the macro in token_codes.cpp; swapping the two strings would still
    // compile.
    int32_t code;
    // The constant's name as text, made by the preprocessor from the list, with its leading k:
    // code 262 gives "kLineEnd". Renaming a constant therefore changes this text too, and any
    // output that shows it. It is a string literal, so the pointer stays valid for the whole run
    // and must not be freed. For a number with two names this is the one from the token list: 332
    // gives "kInt", not "kUnsignedInteger".
    const char* name;
    // A description for people, also a string literal. Where a code has several uses, the text
    // often gives the token's spelling first and the further uses after a semicolon, as in "SI ;
    // condition, case comparison". That is a habit and not a format to parse: the text for
    // kSemicolon is itself a semicolon, and the part after the separator may describe another
    // spelling, as it does for kOf. Some texts hold accented letters, so a character can take more
    // than one byte, depending on the encoding the program is built with.
    const char* meaning;
};

// The token and node codes by number, one row each; null for a code not in the table.
const CodeRow* FindCode(int32_t code);

}  // namespace compiler::token
