// The language's grammar: compile units, declarations, statements and
// expressions, each action building its tree. Bison makes the tables at build
// time (tables.m4 emits them with the actions); parser.cpp
// runs them. Conflicts take bison's defaults: shift over reduce, the earlier
// rule between reductions; %expect and %expect-rr lock their counts.
//
// In the actions, P is the parser's Actions, T a token node, N a node with
// children, E an empty node, At sets a node's position.

%require "3.8"
%no-lines
%expect 50

%token kMarkerDynamic 258 "MARKER_DYNAMIC"
%token kMarkerEditor 259 "MARKER_EDITOR"
%token kMarkerWatch 260 "MARKER_WATCH"
%token kMarkerExternal 261 "MARKER_EXTERNAL"
%token kLineEnd 262 "EOL"
%token kComment 263 "COMMENT"
%token kName 264 "IDENT"
%token kColonName 265 "COLONNAME"
%token kDoubleColonName 266 "DCOLONNAME"
%token kInteger 267 "INTEGER"
%token kHexInteger 268 "HEXINT"
%token kReal 269 "REAL"
%token kString 270 "STRING"
%token kLeftParen 271 "("
%token kRightParen 272 ")"
%token kLeftBracket 273 "["
%token kDoubleLeftBracket 274 "[["
%token kRightBracket 275 "]"
%token kLeftBrace 276 "{"
%token kRightBrace 277 "}"
%token kPlusAssign 278 "+="
%token kMinusAssign 279 "-="
%token kIncrement 280 "++"
%token kDecrement 281 "--"
%token kTildeEqual 282 "~="
%token kDoubleTilde 283 "~~"
%token kBracketEqual 284 "[="
%token kShiftRight 285 ">>"
%token kNotEqual 286 "<>"
%token kLessEqual 287 "<="
%token kGreaterEqual 288 ">="
%token kLess 289 "<"
%token kGreater 290 ">"
%token kEqual 291 "="
%token kPlus 292 "+"
%token kMinus 293 "-"
%token kSlash 296 "/"
%token kStar 297 "*"
%token kAmpersand 298 "&"
%token kColon 300 ":"
%token kComma 301 ","
%token kSemicolon 302 ";"
%token kDot 303 "."
%token kDoubleDot 304 ".."
%token kObject 306 "objet"
%token kStructure 308 "structure"
%token kClass 309 "classe"
%token kConstructor 310 "Constructeur"
%token kDestructor 311 "Destructeur"
%token kDynamic 312 "dynamique"
%token kStatic 313 "statique"
%token kNew 314 "allouer"
%token kDelete 315 "liberer"
%token kProcedure 316 "PROCEDURE"
%token kFunction 317 "FONCTION"
%token kFin 318 "FIN"
%token kSans 319 "sans"
%token kSigne 320 "signe"
%token kUnsigned 321 "unsigned"
%token kElse 322 "SINON"
%token kIf 323 "SI"
%token kThen 324 "ALORS"
%token kLoop 325 "BOUCLE"
%token kWhile 326 "TANTQUE"
%token kFor 327 "POUR"
%token kBreak 328 "SORTIR"
%token kContinue 329 "CONTINUER"
%token kGoto 330 "GOTO"
%token kBoolean 331 "booleen"
%token kInt 332 "int"
%token kEntier 333 "entier"
%token kEntier55 334 "entier_55"
%token kRealType 338 "reel"
%token kReal55 339 "reel_55"
%token kCurrency 340 "monetaire"
%token kFixed 341 "fixe"
%token kAsciiz 342 "ASCIIZ"
%token kPascal 343 "Pascal"
%token kStringType 344 "chaine"
%token kCharacter 345 "caractere"
%token kArray 346 "tableau"
%token kOf 349 "de"
%token kOn 350 "sur"
%token kBy 351 "par"
%token kIs 352 "est"
%token kAnd 353 "ET"
%token kOr 354 "OU"
%token kNot 355 "PAS"
%token kTo 358 "A"
%token kAn 359 "un"
%token kOctet 360 "octet"
%token kComposite 361 "compose"
%token kGlobal 362 "GLOBAL"
%token kLocal 363 "LOCAL"
%token kPublic 364 "PUBLIC"
%token kPrivate 365 "PRIVE"
%token kProtected 366 "PROTEGE"
%token kConstant 367 "CONSTANT"
%token kResult 368 "RENVOYER"
%token kReturn 369 "RETOUR"
%token kSwitch 372 "SELON"
%token kCase 373 "CAS"
%token kOther 374 "AUTRE"
%token kStop 375 "STOP"
%token kAutomation 377 "Automation"
%token kWhen 380 "QUAND"
%token kException 381 "EXCEPTION"
%token kExtern 382 "EXTERNE"
%token kModulo 383 "modulo"
%token kVirtual 384 "VIRTUAL"
%token kInherits 385 "herite"
%token kStep 386 "STEP"
%token kLong 392 "long"
%token kShort 394 "short"
%token kCourt 395 "court"
%token kDouble 396 "double"
%token kIn 412 "DANS"
%token kDo 413 "FAIRE"
%token kAll 415 "TOUT"
%token kAvec 416 "AVEC"
%token kWith 417 "with"
%token kWhere 418 "WHERE"
%token kMarkerValue 420 "MARKERVALUE"
%token kDebugCompile 456 "_DBG_CPL_"
%token kAndThen 461 "_ET_"
%token kOrElse 462 "_OU_"
%token kInStrict 465 "_DANS_"
%token kCompare 466 "<=>"
%token kUnicode 469 "UNICODE"
%token kQuestion 471 "?"
%token kUnterminatedMultiLine 472 "MLSTRING_OPEN"
%token kNumericType 473 "numerique"
%token kNumeric 474 "NUMERIC"
%token kByte 475 "CHARCODE"
%token kHexByte 476 "CHARHEX"
%token kIfTarget 478 "#SI"
%token kEndTarget 479 "#FIN"
%token kTarget 480 "CIBLE"
%token kLineDirective 481 "#LIGNE"
%token kMultiLineStart 482 "MLSTRING_START"
%token kMultiLineLine 483 "MLSTRING_LINE"
%token kMultiLineEnd 484 "MLSTRING_END"
%token kElseIfTarget 485 "#SINONSI"
%token kError 487 "ERREUR"
%token kElement 489 "ELEMENT"
%token kLine 490 "LIGNE"
%token kRow 491 "ROW"
%token kSelectedFr 492 "SELECTIONNEE"
%token kSelected 493 "SELECTED"
%token kSeparatedFr 494 "SEPAREE"
%token kPosition 495 "POSITION"
%token kEachFr 496 "CHAQUE"
%token kEach 497 "EACH"
%token kSeparated 499 "SEPARATED"
%token kSystemFr 501 "systeme"
%token kSystem 502 "system"
%token kAction 503 "#ACTION"
%token kAssociative 504 "associatif"
%token kAssociativeFeminine 505 "associative"
%token kToStrict 506 "_A_"
%token kStepStrict 507 "_PAS_"

%%

// Compile units, line ends and comments.

program
    : "MARKER_DYNAMIC" "EOL" { P.s.ResetLineCounter(); } code_unit
    | "MARKER_EDITOR" "EOL" { P.s.ResetLineCounter(); } code_unit
    | "MARKER_WATCH" "EOL" { P.s.ResetLineCounter(); } watch_unit
    | "MARKER_EXTERNAL" "EOL" { P.s.ResetLineCounter(); } external_unit
    ;
code_unit
    : opt_leading_lines opt_proc_header ctor_calls top_statements { P.Root(P.N($2, $3, $4, $1)); }
    ;
watch_unit
    : expr { P.Root($1); }
    ;
external_unit
    : external_statement { P.Root(P.N($1, P.E())); }
    ;
external_statement
    : access_path initializer { $$ = P.N(P.T(token::kAssignment, @2), P.At($1, @1), $2); }
    | access_path "++" { $$ = P.N(P.T(token::kIncrement, @2), P.At($1, @1)); }
    | access_path "--" { $$ = P.N(P.T(token::kDecrement, @2), P.At($1, @1)); }
    | access_path "+=" expr { $$ = P.N(P.T(token::kPlusAssign, @2), P.At($1, @1), P.At($3, @3)); }
    | access_path "-=" expr { $$ = P.N(P.T(token::kMinusAssign, @2), P.At($1, @1), P.At($3, @3)); }
    | access_path { $$ = P.N(P.T(token::kPath, @1), P.At($1, @1)); }
    ;
line_end
    : opt_comment "EOL" { P.LineEnd(@2); } opt_line_ends { $$ = P.N($1, $4); }
    ;
leading_line
    : opt_leading_comment "EOL" { P.LineEnd(@2); } opt_leading_lines { $$ = P.N($1, $4); }
    ;
opt_line_ends
    : %empty { $$ = nullptr; }
    | line_end
    ;
opt_newline
    : %empty
    | opt_comment "EOL"
    ;
opt_leading_lines
    : %empty { $$ = nullptr; }
    | leading_line
    ;
opt_comment
    : %empty { $$ = nullptr; }
    | "COMMENT"
    ;
opt_leading_comment
    : %empty { $$ = nullptr; }
    | "COMMENT"
    ;
statement_end
    : ";" opt_line_ends { $$ = $2; }
    | line_end
    ;

// Procedure header, parameters and constructor calls.

opt_proc_header
    : %empty { $$ = P.E(); }
    | proc_keyword proc_modifiers proc_name "(" opt_params ")" line_end { $$ = P.N($2, P.At($3, @3), $5); }
    ;
proc_keyword
    : "PROCEDURE"
    | "FONCTION"
    ;
proc_name
    : "IDENT" "DCOLONNAME" { $$ = P.N($2, $1); }
    | proc_simple_name { $$ = P.N(P.At($1, @1), P.E()); }
    ;
proc_simple_name
    : "IDENT"
    | name_string
    | "Constructeur" { $$ = P.T(token::kConstructor); }
    | "Destructeur" { $$ = P.T(token::kDestructor); }
    ;
proc_modifiers
    : %empty { $$ = P.E(); }
    | member_scope proc_modifiers { $$ = P.N($1, $2); }
    | "VIRTUAL" proc_modifiers { $$ = P.N(P.T(token::kVirtual), $2); }
    ;
member_scope
    : "PUBLIC" { $$ = P.T(token::kPublic, @1); }
    | "PROTEGE" { $$ = P.T(token::kProtected, @1); }
    | "PRIVE" { $$ = P.T(token::kPrivate, @1); }
    | "GLOBAL" { $$ = P.T(token::kGlobal, @1); }
    | "LOCAL" { $$ = P.T(token::kLocal, @1); }
    ;
decl_scope
    : "GLOBAL" { $$ = P.T(token::kGlobal, @1); }
    | "PUBLIC" { $$ = P.T(token::kPublic, @1); }
    | "LOCAL" { $$ = P.T(token::kLocal, @1); }
    | "PRIVE" { $$ = P.T(token::kPrivate, @1); }
    ;
opt_params
    : %empty { $$ = P.E(); }
    | param_list
    ;
param_list
    : param { $$ = P.N(P.At($1, @1), P.E()); }
    | param "," opt_newline param_list { $$ = P.N(P.At($1, @1), $4); }
    ;
param
    : param_mode "IDENT" opt_default opt_attributes { $$ = P.N(P.At($2, @2), P.E(), $1, P.At($3, @3)); }
    | param_mode "IDENT" "est" { P.s.SetTypeContext(); } opt_article simple_type opt_default opt_attributes
        { $$ = P.N(P.At($2, @2), P.At($6, @6), $1, P.At($7, @7)); P.s.ClearTypeContext(); }
    | "*" { $$ = P.N(nullptr, nullptr, P.N(P.T(token::kStar, @1), P.T(token::kStar)), nullptr); }
    ;
param_mode
    : %empty { $$ = P.N(P.T(token::kParameterMode), P.T(token::kValueMode)); }
    | "CONSTANT" { $$ = P.N(P.T(token::kParameterMode), P.T(token::kConstantMode)); }
    | "LOCAL" { $$ = P.N(P.T(token::kLocalMode), P.T(token::kValueMode)); }
    ;
opt_default
    : %empty { $$ = P.E(); }
    | "=" expr { $$ = $2; }
    ;
ctor_calls
    : %empty { $$ = P.E(); }
    | ctor_call statement_end ctor_calls { $$ = P.N($1, $3); }
    ;
ctor_call
    : "Constructeur" ctor_target "(" opt_args ")" { $$ = P.N(P.At($2, @2), P.At($4, @4)); }
    ;
ctor_target
    : "COLONNAME"
    | "IDENT"
    ;

// Declarations and types.

var_type
    : type_spec opt_init { $$ = P.N(P.At($1, @1), $2); }
    | composite_decl { $$ = P.N($1, P.E()); }
    ;
composite_decl
    : "classe" { P.s.PushBlock(@1, 14); } statement_end member_list "FIN"
        { $$ = P.N(P.T(token::kClass, @1), $4, P.T(token::kFin, @5), $3); P.s.PopBlock(); }
    | "structure" { P.s.PushBlock(@1, 13); } statement_end member_list "FIN"
        { $$ = P.N(P.T(token::kStructure, @1), $4, P.T(token::kFin, @5), $3); P.s.PopBlock(); }
    | "compose" "de" { P.s.PushBlock(@1, 15); } statement_end member_list "FIN"
        { $$ = P.N(P.T(token::kComposite, @1, @2), $5, P.T(token::kFin, @6), nullptr); P.s.PopBlock(); }
    | "compose" "with" { P.s.PushBlock(@1, 15); } statement_end member_list "FIN"
        { $$ = P.N(P.T(token::kComposite, @1, @2), $5, P.T(token::kFin, @6), nullptr); P.s.PopBlock(); }
    ;
member_list
    : %empty { $$ = P.E(); }
    | member statement_end member_list { $$ = P.N($1, $3, $2); }
    ;
member
    : scope_group { $$ = P.N(P.T(token::kScopeStep, @1), $1); }
    | "herite" opt_de "IDENT" { $$ = P.N(P.T(token::kInherits, @1, @3), P.At($3, @3)); }
    | opt_article "objet" "IDENT" { $$ = P.N(P.T(token::kInherits, @1, @3), P.At($3, @3)); }
    | ident_list "est" { P.s.SetTypeContext(); } opt_article type_spec opt_init
        { $$ = P.N(P.T(token::kMemberDeclaration), P.N($1, P.At($5, @5), $6)); P.s.ClearTypeContext(); }
    | "CONSTANT" { P.s.PushBlock(@1, 12); } const_body
        { $$ = P.N(P.T(token::kConstant, @1), P.At($3, @3)); P.s.PopBlock(); }
    ;
opt_de
    : %empty
    | "de"
    ;
scope_group
    : scope_item scope_group { $$ = P.N($1, $2); }
    | scope_item { $$ = P.N($1, P.E()); }
    ;
scope_item
    : member_scope { $$ = P.N($1, P.E()); }
    | member_scope "CONSTANT" { $$ = P.N($1, P.T(token::kConstant, @2)); }
    ;
ident_list
    : "IDENT" "," ident_list { $$ = P.N(P.T(token::kName), P.At($1, @1), $3); }
    | "IDENT" { $$ = P.N(P.T(token::kName), P.At($1, @1), P.E()); }
    ;
type_spec
    : simple_type { $$ = P.At($1, @1); }
    | array_type { $$ = P.At($1, @1); }
    ;
simple_type
    : base_type
    | "entier" "systeme" { $$ = P.N(P.T(token::kSystemFr, @1, @2), nullptr); }
    | "system" "int" { $$ = P.N(P.T(token::kSystemFr, @1, @2), nullptr); }
    | "system" opt_ctor_args_b { $$ = P.N(P.T(token::kObject, @1), P.Text("system"), $2); }
    | "objet" "system" opt_ctor_args_b { $$ = P.N(P.T(token::kObject, @1, @2), P.Text("system"), $3); }
    | sized_type
    | opt_object "Automation" sum_expr { $$ = P.N(P.T(token::kAutomation, @1, @2), $3); }
    | opt_object "Automation" "dynamique" { $$ = P.N(P.T(token::kDynamicAutomation, @1, @3), P.E()); }
    | opt_object type_name opt_ctor_args_b { $$ = P.N(P.T(token::kObject, @1, @2), $2, $3); }
    | opt_object type_qualifier "." type_name opt_ctor_args_b opt_on_ident
        { $$ = P.N(P.T(token::kQualifiedObject, @1, @2), P.N($2, $4), $5, $6); }
    | opt_object type_name "dynamique" opt_on_ident { $$ = P.N(P.T(token::kClassObject, @1, @3), $2, $4); }
    | opt_object type_qualifier "." type_name "dynamique" opt_on_ident
        { $$ = P.N(P.T(token::kQualifiedDynamic, @1, @3), P.N($2, $4), $6); }
    | "objet" "dynamique" { $$ = P.N(P.T(token::kClassObject, @1, @2), P.E()); }
    | opt_object "IDENT" "DCOLONNAME" { $$ = P.N(P.T(token::kDoubleColonName, @2, @3), $2, $3); }
    | opt_object "IDENT" "DCOLONNAME" "dynamique" { $$ = P.N(P.T(token::kColonName, @2, @3), $2, $3); }
    | opt_object "IDENT" opt_de_b simple_type { $$ = P.N(P.T(token::kNamedType, @2), P.At($2, @2), P.At($4, @4)); }
    | opt_object "IDENT" size_clause { $$ = P.N(P.T(token::kSizedType, @2), P.At($2, @2), P.At($3, @3)); }
    ;
opt_on_ident
    : %empty { $$ = nullptr; }
    | "sur" "IDENT" { $$ = $2; }
    ;
type_name
    : "IDENT"
    | name_string
    ;
type_qualifier
    : "IDENT"
    | name_string
    ;
opt_ctor_args_b
    : %empty { $$ = P.E(); }
    | "(" opt_args ")" { $$ = P.At($2, @1, @3); }
    ;
opt_object
    : %empty
    | "objet"
    ;
base_type
    : "booleen" { $$ = P.N(P.T(token::kBoolean, @1), P.E()); }
    | "caractere" { $$ = P.N(P.T(token::kCharacter, @1), P.E()); }
    | "monetaire" { $$ = P.N(P.T(token::kCurrency, @1), P.E()); }
    | "numerique" numeric_precision { $$ = P.N(P.T(token::kNumericType, @1), $2); }
    | "reel" opt_size { $$ = P.N(P.T(token::kRealType, @1), $2); }
    | byte_count "reel" { $$ = P.N(P.T(token::kRealType, @2), $1); }
    | "entier" opt_size { $$ = P.N(P.T(token::kSignedInteger, @1), $2); }
    | "entier" "sans" "signe" { $$ = P.N(P.T(token::kUnsignedInteger, @1), P.E()); }
    | "entier" "sans" "signe" size_clause { $$ = P.N(P.T(token::kUnsignedInteger, @1), $4); }
    | "entier" size_clause "sans" "signe" { $$ = P.N(P.T(token::kUnsignedInteger, @1), $2); }
    | "int" opt_size { $$ = P.N(P.T(token::kSignedInteger, @1), $2); }
    | "unsigned" "int" opt_size { $$ = P.N(P.T(token::kUnsignedInteger, @1), $3); }
    | byte_count "int" { $$ = P.N(P.T(token::kSignedInteger, @2), $1); }
    | byte_count "unsigned" "int" { $$ = P.N(P.T(token::kUnsignedInteger, @2), $1); }
    | "chaine" { $$ = P.N(P.T(token::kStringType, @1), P.E()); }
    | "chaine" string_size { $$ = P.N(P.T(token::kStringType, @1), $2); }
    | "fixe" "chaine" string_size { $$ = P.N(P.T(token::kFixed, @1, @2), $3); }
    | "ASCIIZ" "chaine" string_size { $$ = P.N(P.T(token::kAsciiz, @1, @2), $3); }
    | "Pascal" "chaine" string_size { $$ = P.N(P.T(token::kPascal, @1, @2), $3); }
    | "chaine" "fixe" string_size { $$ = P.N(P.T(token::kFixed, @1, @2), $3); }
    | "chaine" "ASCIIZ" string_size { $$ = P.N(P.T(token::kAsciiz, @1, @2), $3); }
    | "chaine" "Pascal" string_size { $$ = P.N(P.T(token::kPascal, @1, @2), $3); }
    | "UNICODE" "chaine" { $$ = P.N(P.T(token::kUnicode, @1, @2), P.E()); }
    | "UNICODE" "chaine" string_size { $$ = P.N(P.T(token::kUnicode, @1, @2), $3); }
    | "chaine" "UNICODE" { $$ = P.N(P.T(token::kUnicode, @1, @2), P.E()); }
    | "chaine" "UNICODE" string_size { $$ = P.N(P.T(token::kUnicode, @1, @2), $3); }
    ;
numeric_precision
    : %empty { $$ = P.E(); }
    | "(" "*" ")" { $$ = P.At(P.N(P.E(), P.E()), @2); }
    | "(" int_literal ")" { $$ = P.At(P.N($2, P.E()), @2); }
    | "(" int_literal "," int_literal ")" { $$ = P.At(P.N($2, $4), @2, @4); }
    ;
opt_size
    : %empty { $$ = P.E(); }
    | size_clause
    ;
size_clause
    : "sur" sum_expr { $$ = P.At($2, @2); }
    | "sur" sum_expr "octet" { $$ = P.At($2, @2); }
    ;
byte_count
    : int_literal "octet" { $$ = P.N(P.T(token::kOperand), P.At(P.N(P.T(token::kLiteral), $1), @1)); }
    | int_literal "-" "octet" { $$ = P.N(P.T(token::kOperand), P.At(P.N(P.T(token::kLiteral), $1), @1)); }
    ;
string_size
    : "sur" sum_expr { $$ = $2; }
    | "de" sum_expr { $$ = $2; }
    | sum_expr
    ;
sized_type
    : "entier_55" { $$ = P.N(P.T(token::kInteger55, @1), P.E()); }
    | "entier_55" "sans" "signe" { $$ = P.N(P.T(token::kUnsigned55, @1), P.E()); }
    | "entier" "court" { $$ = P.N(P.T(token::kCourt, @2), P.E()); }
    | "short" "int" { $$ = P.N(P.T(token::kCourt, @1), P.E()); }
    | "entier" "long" { $$ = P.N(P.T(token::kLong, @2), P.E()); }
    | "entier" "long" "sans" "signe" { $$ = P.N(P.T(token::kLongUnsigned, @2), P.E()); }
    | "long" "int" { $$ = P.N(P.T(token::kLong, @1), P.E()); }
    | "reel_55" { $$ = P.N(P.T(token::kReal55, @1), P.E()); }
    | "reel" "double" { $$ = P.N(P.T(token::kDouble, @2), P.E()); }
    | "double" "reel" { $$ = P.N(P.T(token::kDouble, @1), P.E()); }
    ;
array_type
    : "tableau" array_dims_of { $$ = P.N(P.T(token::kArray, @1, @2), P.At($2, @2), P.E()); }
    | "tableau" "dynamique" { $$ = P.N(P.T(token::kDynamicArray, @1, @2), P.E(), P.E()); }
    | "dynamique" "tableau" { $$ = P.N(P.T(token::kDynamicArray, @1, @2), P.E(), P.E()); }
    | "tableau" "dynamique" array_dims_of { $$ = P.N(P.T(token::kDynamicArray, @1, @3), P.At($3, @3), P.E()); }
    | "dynamique" "tableau" array_dims_of { $$ = P.N(P.T(token::kDynamicArray, @1, @3), P.At($3, @3), P.E()); }
    | "tableau" "statique" array_dims_of { $$ = P.N(P.T(token::kFixedArray, @1, @3), P.At($3, @3), P.E()); }
    | "statique" "tableau" array_dims_of { $$ = P.N(P.T(token::kFixedArray, @1, @3), P.At($3, @3), P.E()); }
    | "tableau" "fixe" array_dims_of { $$ = P.N(P.T(token::kFixedArray, @1, @3), P.At($3, @3), P.E()); }
    | "fixe" "tableau" array_dims_of { $$ = P.N(P.T(token::kFixedArray, @1, @3), P.At($3, @3), P.E()); }
    | "tableau" "LOCAL" array_dims_of { $$ = P.N(P.T(token::kLocal, @1, @3), P.At($3, @3), P.E()); }
    | "LOCAL" "tableau" array_dims_of { $$ = P.N(P.T(token::kLocal, @1, @3), P.At($3, @3), P.E()); }
    | "associative" "tableau" assoc_array_tail { $$ = P.N(P.T(token::kAssociative, @1, @3), P.At($3, @3), P.E()); }
    | "tableau" "associatif" assoc_array_tail { $$ = P.N(P.T(token::kAssociative, @1, @3), P.At($3, @3), P.E()); }
    ;
assoc_array_tail
    : opt_ctor_args "de" simple_type { $$ = P.N($1, $3); }
    ;
array_dims_of
    : dim_list simple_type { $$ = P.N($1, P.At($2, @2)); }
    | "de" dim_list simple_type { $$ = P.N($2, P.At($3, @3)); }
    ;
dim_list
    : expr dim_separator dim_list { $$ = P.N(P.At($1, @1), P.At($3, @2, @3)); }
    | expr { $$ = P.N(P.At($1, @1), P.E()); }
    ;
opt_de_b
    : %empty
    | "de"
    ;
dim_separator
    : "par"
    | ","
    ;
extern_names
    : extern_name "," extern_names { $$ = P.N($1, $3); }
    | extern_name { $$ = P.N($1, P.E()); }
    ;
extern_name
    : "IDENT"
    | "IDENT" "." "IDENT" { $$ = $1; }
    ;
const_body
    : line_end const_items "FIN" { $$ = P.N($2, P.T(token::kFin, @3), $1); }
    | "IDENT" line_end enum_items "FIN" { $$ = P.N($3, P.T(token::kFin, @4), $2); }
    | const_item { $$ = P.N(P.N($1, P.E(), nullptr), nullptr, nullptr); }
    ;
const_items
    : %empty { $$ = P.E(); }
    | const_item statement_end const_items { $$ = P.N($1, $3, $2); }
    ;
enum_items
    : %empty { $$ = P.E(); }
    | enum_item statement_end enum_items { $$ = P.N($1, $3, $2); }
    ;
const_item
    : "IDENT" "=" expr { $$ = P.N(P.T(token::kConstant), $1, P.At($3, @3)); }
    ;
enum_item
    : "IDENT" { $$ = nullptr; }
    | "IDENT" "=" expr { $$ = P.N(P.T(token::kConstant), $1, P.At($3, @3)); }
    ;

// Statement lists and simple statements.

top_statements
    : %empty { $$ = P.E(); P.Countdown0(); }
    | top_statement statement_end top_statements { $$ = P.N($1, $3, $2); P.Countdown0(); }
    | top_statement error statement_end top_statements { $$ = P.N(P.E(), $4, $3); }
    ;
block_statements
    : %empty { $$ = P.E(); P.Countdown0(); }
    | block_statement statement_end block_statements { $$ = P.N($1, $3, $2); P.Countdown0(); }
    | block_statement error statement_end block_statements { $$ = P.N(P.E(), $4, $3); }
    ;
branch_statements
    : %empty { $$ = P.E(); P.Countdown0(); }
    | simple_statement statement_end branch_statements { $$ = P.N($1, $3, $2); P.Countdown0(); }
    | simple_statement error statement_end branch_statements { $$ = P.N(P.E(), $4, $3); }
    ;
top_statement
    : "FIN" ":" { $$ = P.N(P.T(token::kFin, @1), P.E()); }
    | "CAS" { P.s.SetErrorCaseContext(); } error_kind ":"
        { $$ = P.N(P.At($3, @1, @4), P.E()); P.s.ClearErrorCaseContext(); }
    | block_statement
    ;
error_kind
    : "ERREUR" { $$ = P.T(token::kError); }
    | "EXCEPTION" { $$ = P.T(token::kErrorException); }
    ;
block_statement
    : else_clause
    | simple_statement
    ;
simple_statement
    : compound_statement
    | statement { $$ = P.At($1, @1); }
    | decl_scope { $$ = P.N($1, P.E()); }
    | decl_scope "CONSTANT" { $$ = P.N($1, P.T(token::kConstant)); }
    | "CONSTANT" { P.s.PushBlock(@1, 12); } const_body
        { $$ = P.N(P.T(token::kConstant, @1), P.At($3, @3)); P.s.PopBlock(); }
    ;
opt_statement_seq
    : %empty { $$ = P.E(); }
    | statement_seq
    ;
statement_seq
    : statement ";" statement_seq { $$ = P.N(P.At($1, @1), $3); }
    | statement ";" { $$ = P.N(P.At($1, @1), P.E()); }
    | statement { $$ = P.N(P.At($1, @1), P.E()); }
    ;
statement
    : "_DBG_CPL_" "(" number_literal ")" { $$ = P.N(P.T(token::kDebugCompile, @1), $3); }
    | "SORTIR" { $$ = P.N(P.T(token::kBreak, @1), P.E()); }
    | "CONTINUER" { $$ = P.N(P.T(token::kContinue, @1), P.E()); }
    | "SORTIR" "SELON" { $$ = P.N(P.T(token::kBreakSwitch, @1, @2), P.E()); }
    | "SELON" "SORTIR" { $$ = P.N(P.T(token::kBreakSwitch, @1, @2), P.E()); }
    | "STOP" { $$ = P.N(P.T(token::kStop, @1), P.E()); }
    | "STOP" "SI" expr { $$ = P.N(P.T(token::kStopIf, @1), P.At($3, @3)); }
    | "RENVOYER" expr { $$ = P.N(P.T(token::kResultStatement, @1), P.At($2, @2)); }
    | "RENVOYER" "=" expr { $$ = P.N(P.T(token::kResult, @1), P.At($3, @3)); }
    | "RETOUR" "=" expr { $$ = P.N(P.T(token::kResult, @1), P.At($3, @3)); }
    | "RETOUR" { $$ = P.N(P.T(token::kReturnStatement, @1), P.E()); }
    | "RENVOYER" { $$ = P.N(P.T(token::kResultStatement, @1), P.E()); }
    | "RETOUR" expr { $$ = P.N(P.T(token::kReturnStatement, @1), $2); }
    | "liberer" "(" deref_path ")" { $$ = P.N(P.T(token::kDelete, @1), P.N(P.T(token::kPath), P.At($3, @3))); }
    | "liberer" deref_path { $$ = P.N(P.T(token::kDelete, @1), P.N(P.T(token::kPath), P.At($2, @2))); }
    | "GOTO" "IDENT" { $$ = P.N(P.T(token::kGoto, @1), $2); }
    | "EXTERNE" string_literal { $$ = P.N(P.T(token::kExternText, @1), $2); }
    | "EXTERNE" extern_names { $$ = P.N(P.T(token::kExternNames, @1), $2); }
    | "IDENT" ":" opt_statement_seq { $$ = P.N(P.T(token::kLabel, @1), $1, $3); }
    | ident_list "est" { P.s.SetTypeContext(); } opt_article var_type opt_attributes
        { $$ = P.N(P.T(token::kIs, @1), $1, $5); P.s.ClearTypeContext(); }
    | access_path initializer { $$ = P.N(P.T(token::kAssignment, @2), P.At($1, @1), $2); }
    | access_path "++" { $$ = P.N(P.T(token::kIncrement, @2), P.At($1, @1)); }
    | access_path "--" { $$ = P.N(P.T(token::kDecrement, @2), P.At($1, @1)); }
    | access_path "+=" opt_index_plus expr
        { $$ = P.N(P.T(token::kPlusAssign, @2), P.At($1, @1), P.At($4, @4), $3); }
    | access_path "+=" "[" expr "]"
        { $$ = P.N(P.T(token::kLeftBracket, @2), P.At($1, @1), P.At($4, @4), P.T(token::kLeftBracket, @3, @5)); }
    | access_path "-=" expr { $$ = P.N(P.T(token::kMinusAssign, @2), P.At($1, @1), P.At($3, @3)); }
    | access_path { $$ = P.N(P.T(token::kPath, @1), P.At($1, @1)); }
    | "EXCEPTION" { $$ = P.N(P.T(token::kException, @1), P.E()); }
    | access_path "<=>" access_path { $$ = P.N(P.T(token::kCompare, @2), P.At($1, @1), P.At($3, @3)); }
    | "#LIGNE" int_literal { $$ = P.N(P.T(token::kLineDirective, @1), P.At($2, @2)); P.s.ApplyLineDirective($2); }
    | attribute_statement { $$ = P.N(P.T(token::kLess, @1), $1); }
    ;
opt_index_plus
    : %empty { $$ = nullptr; }
    | "[" expr "]" "+" { $$ = P.At($2, @1, @3); }
    ;
opt_init
    : %empty { $$ = P.E(); }
    | initializer
    ;
initializer
    : "=" expr { $$ = P.At($2, @2); }
    | "=" new_expr { $$ = P.At($2, @2); }
    ;

// Compound statements.

compound_statement
    : when_exception
    | loop_statement
    | while_statement
    | switch_statement
    | for_statement
    | if_statement
    | target_if
    | action_block
    ;
when_exception
    : "QUAND" { P.s.PushBlock(@1, 3); } "EXCEPTION" when_body
        { $$ = P.N(P.T(token::kWhen, @1), $4); P.s.PopBlock(); }
    ;
when_body
    : statement_seq { $$ = P.N(nullptr, $1, P.E(), P.N(nullptr, nullptr, nullptr)); }
    | statement_end block_statements "FIN"
        { $$ = P.N(nullptr, $2, P.E(), P.N(nullptr, nullptr, P.T(token::kFin, @3))); }
    | "DANS" line_end block_statements "FAIRE" line_end branch_statements "FIN"
        { $$ = P.N($3, $6, P.E(), P.N(P.T(token::kDo, @4), nullptr, P.T(token::kFin, @7))); }
    | "DANS" line_end block_statements "FAIRE" line_end branch_statements "SINON" line_end branch_statements "FIN"
        { $$ = P.N($3, $6, $9, P.N(P.T(token::kDo, @4), P.T(token::kElse, @7), P.T(token::kFin, @10))); }
    ;
loop_statement
    : "BOUCLE" { P.s.PushBlock(@1, 4); } opt_loop_count loop_body loop_end opt_loop_condition
        { $$ = P.N(P.T(token::kLoop, @1), P.N($4, P.T(token::kFin, @5), P.At($3, @3), $6)); P.s.PopBlock(); }
    ;
opt_loop_count
    : %empty { $$ = P.E(); }
    | "(" expr ")" { $$ = P.N(P.T(token::kLeftParen), nullptr, $2); }
    ;
loop_body
    : line_end block_statements { $$ = $2; }
    | ";" statement_seq { $$ = $2; }
    | statement_seq
    ;
opt_loop_condition
    : %empty { $$ = P.E(); }
    | expr
    ;
loop_end
    : "FIN"
    | "FAIRE" "TANTQUE"
    | "A" "FAIRE" "TANTQUE"
    ;
while_statement
    : "TANTQUE" expr { P.s.PushBlock(@1, 5); } line_end block_statements "FIN"
        { $$ = P.N(P.T(token::kWhile, @1), P.At($2, @2), P.N($5, P.T(token::kFin, @6))); P.s.PopBlock(); }
    | "TANTQUE" expr { P.s.PushBlock(@1, 5); } ";" statement_seq "FIN"
        { $$ = P.N(P.T(token::kWhile, @1), P.At($2, @2), P.N($5, P.T(token::kFin, @6))); P.s.PopBlock(); }
    | "TANTQUE" expr { P.s.PushBlock(@1, 5); } statement_seq
        { $$ = P.N(P.T(token::kWhile, @1), P.At($2, @2), P.N($4, P.T(token::kFin, @1))); P.s.PopBlock(); }
    ;
switch_statement
    : "SELON" expr { P.s.PushBlock(@1, 10); } line_end case_list "FIN"
        { $$ = P.N(P.T(token::kSwitch, @1), P.At($2, @2), $5, P.T(token::kFin, @6)); P.s.PopBlock(); }
    ;
case_list
    : %empty { $$ = P.E(); }
    | case_clause case_list { $$ = P.N($1, $2); }
    ;
case_clause
    : "CAS" { P.s.PushBlock(@1, 6); P.s.SetCaseColonCheck(); } case_values case_body
        { $$ = P.At(P.N(P.T(token::kCase, @1), $3, $4), @1, @3); P.s.PopBlock(); }
    | "AUTRE" "CAS" { P.s.SetCaseColonCheck(); } case_body { $$ = P.At(P.N(P.T(token::kOther, @1, @2), $4), @1, @2); }
    ;
case_values
    : case_value { $$ = P.N($1, P.E()); }
    | case_value "," case_values { $$ = P.N($1, $3); }
    ;
case_value
    : expr { $$ = P.N(P.T(token::kCase), $1); }
    | add_expr "A" add_expr { $$ = P.N(P.T(token::kTo, @1, @3), P.At($1, @1), P.At($3, @3)); }
    | add_expr "A" { $$ = P.N(P.T(token::kTo, @1, @2), P.At($1, @1), nullptr); }
    | "A" add_expr { $$ = P.N(P.T(token::kTo, @1, @2), nullptr, P.At($2, @2)); }
    | rel_op add_expr { $$ = P.N(P.T(token::kIf, @1, @2), $1, P.At($2, @2)); }
    | add_expr rel_op "*" rel_op add_expr
        { $$ = P.N(P.T(token::kStar, @1, @5), P.N(P.At($2, @2), P.At($1, @1)), P.N(P.At($4, @4), P.At($5, @5))); }
    ;
case_body
    : ":" { P.s.ClearCaseColonCheck(); } opt_line_ends block_statements { $$ = $4; }
    | line_end { P.s.ClearCaseColonCheck(); } block_statements { $$ = $3; }
    ;
for_statement
    : "POUR" for_variable empty_slot "=" for_range { P.s.PushBlock(@1, 1); } line_end block_statements "FIN"
        { $$ = P.N(P.T(token::kFor, @1), P.At($2, @2), P.At($5, @5), P.N($8, P.T(token::kFin, @9))); P.EndFor(); }
    | "POUR" for_variable empty_slot "=" for_range { P.s.PushBlock(@1, 1); } ";" statement_seq "FIN"
        { $$ = P.N(P.T(token::kFor, @1), P.At($2, @2), P.At($5, @5), P.N($8, P.T(token::kFin, @9))); P.EndFor(); }
    | "POUR" for_variable empty_slot "=" for_range { P.s.PushBlock(@1, 1); } statement_seq
        { $$ = P.N(P.T(token::kFor, @1), P.At($2, @2), P.At($5, @5), P.N($7, P.T(token::kFin, @1))); P.EndFor(); }
    | "POUR" "CHAQUE" empty_slot "=" for_range { P.s.PushBlock(@1, 1); } line_end block_statements "FIN"
        { $$ = P.N(P.T(token::kFor, @1), P.NamePath("CHAQUE"), P.At($5, @5), P.N($8, P.T(token::kFin, @9))); P.EndFor(); }
    | "POUR" "EACH" empty_slot "=" for_range { P.s.PushBlock(@1, 1); } line_end block_statements "FIN"
        { $$ = P.N(P.T(token::kFor, @1), P.NamePath("EACH"), P.At($5, @5), P.N($8, P.T(token::kFin, @9))); P.EndFor(); }
    | "POUR" for_all_keyword { P.s.SetEachContext(); P.s.PushBlock(@1, 11); } for_all_spec
        { $$ = P.N(P.T(token::kAll, @1, @2), $4); P.EndFor(); }
    ;
for_all_keyword
    : "TOUT"
    | "CHAQUE"
    | "EACH"
    ;
for_all_spec
    : expr for_all_options for_all_body { $$ = P.N(P.T(token::kAll), $1, $2, $3); }
    | "ELEMENT" for_all_options for_all_body { $$ = P.N(P.T(token::kAll), P.NameValue("ELEMENT"), $2, $3); }
    | "LIGNE" for_all_options for_all_body { $$ = P.N(P.T(token::kAll), P.NameValue("LIGNE"), $2, $3); }
    | "ROW" for_all_options for_all_body { $$ = P.N(P.T(token::kAll), P.NameValue("ROW"), $2, $3); }
    | "SELECTIONNEE" for_all_options for_all_body { $$ = P.N(P.T(token::kAll), P.NameValue("SELECTIONNEE"), $2, $3); }
    | "SELECTED" for_all_options for_all_body { $$ = P.N(P.T(token::kAll), P.NameValue("SELECTED"), $2, $3); }
    | "SEPAREE" for_all_options for_all_body { $$ = P.N(P.T(token::kAll), P.NameValue("SEPAREE"), $2, $3); }
    | "SEPARATED" for_all_options for_all_body { $$ = P.N(P.T(token::kAll), P.NameValue("SEPARATED"), $2, $3); }
    | "POSITION" for_all_options for_all_body { $$ = P.N(P.T(token::kAll), P.NameValue("POSITION"), $2, $3); }
    | "ELEMENT" access_path "de" expr for_all_body { $$ = P.N(P.T(token::kElement, @1), P.At($2, @2), $4, $5); }
    | "ELEMENT" access_path "," access_path "de" expr for_all_body
        { $$ = P.N(P.T(token::kElements, @1), P.N(P.At($2, @2), P.At($4, @4)), $6, $7); }
    | "ELEMENT" access_path "," access_path "," access_path "de" expr for_all_body
        { $$ = P.N(P.T(token::kElements, @1), P.N(P.At($2, @2), P.At($4, @4), P.At($6, @6)), $8, $9); }
    | "ELEMENT" "(" access_path ")" "de" expr for_all_body
        { $$ = P.N(P.T(token::kElementInParentheses, @1), P.At($3, @3), $6, $7); }
    | "ELEMENT" "(" access_path ")" "," access_path "de" expr for_all_body
        { $$ = P.N(P.T(token::kElementsInParentheses, @1), P.N(P.At($3, @3), P.At($6, @6)), $8, $9); }
    | "ELEMENT" "(" access_path ")" "," access_path "," access_path "de" expr for_all_body
        { $$ = P.N(P.T(token::kElementsInParentheses, @1), P.N(P.At($3, @3), P.At($6, @6), P.At($8, @8)), $10, $11); }
    | "LIGNE" "de" expr for_all_body { $$ = P.N(P.T(token::kLine, @1), nullptr, $3, $4); }
    | "LIGNE" access_path "de" expr for_all_body { $$ = P.N(P.T(token::kLines, @1), P.N($2, nullptr), $4, $5); }
    | "LIGNE" access_path "," access_path "de" expr for_all_body
        { $$ = P.N(P.T(token::kLines, @1), P.N($2, $4), $6, $7); }
    | "ROW" "de" expr for_all_body { $$ = P.N(P.T(token::kLine, @1), nullptr, $3, $4); }
    | "ROW" access_path "de" expr for_all_body { $$ = P.N(P.T(token::kLines, @1), P.N($2, nullptr), $4, $5); }
    | "ROW" access_path "," access_path "de" expr for_all_body
        { $$ = P.N(P.T(token::kLines, @1), P.N($2, $4), $6, $7); }
    | "LIGNE" "SELECTIONNEE" "de" expr for_all_body { $$ = P.N(P.T(token::kSelectedFr, @1, @2), nullptr, $4, $5); }
    | "LIGNE" "SELECTIONNEE" access_path "de" expr for_all_body
        { $$ = P.N(P.T(token::kSelectedFr, @1, @2), $3, $5, $6); }
    | "LIGNE" "SELECTIONNEE" access_path "," access_path "de" expr for_all_body
        { $$ = P.N(P.T(token::kSelectedLines, @1, @2), P.N($3, $5), $7, $8); }
    | "SELECTED" "ROW" "de" expr for_all_body { $$ = P.N(P.T(token::kSelectedFr, @1, @2), nullptr, $4, $5); }
    | "SELECTED" "ROW" access_path "de" expr for_all_body
        { $$ = P.N(P.T(token::kSelectedFr, @1, @2), $3, $5, $6); }
    | "SELECTED" "ROW" access_path "," access_path "de" expr for_all_body
        { $$ = P.N(P.T(token::kSelectedLines, @1, @2), P.N($3, $5), $7, $8); }
    | "chaine" access_path "de" add_expr opt_separator for_all_body_with
        { $$ = P.N(P.T(token::kSeparatedFr, @1), P.At($2, @2), P.N($4, $5), $6); }
    | "chaine" access_path "," access_path "de" add_expr opt_separator for_all_body_with
        { $$ = P.N(P.T(token::kSeparatedParts, @1), P.N(P.At($2, @2), P.At($4, @4)), P.N($6, $7), $8); }
    | "POSITION" access_path "de" add_expr "DANS" add_expr for_all_body_with
        { $$ = P.N(P.T(token::kPosition, @1), P.At($2, @2), P.N($4, $6), $7); }
    | "POSITION" access_path "," access_path "de" add_expr "DANS" add_expr for_all_body_with
        { $$ = P.N(P.T(token::kPositions, @1), P.N(P.At($2, @2), P.At($4, @4)), P.N($6, $8), $9); }
    ;
for_all_body
    : opt_label line_end { P.s.ClearForContext(); } block_statements "FIN"
        { $$ = P.N($4, P.T(token::kFin, @5), $1); }
    ;
for_all_body_with
    : opt_label_or_with line_end { P.s.ClearForContext(); } block_statements "FIN"
        { $$ = P.N($4, P.T(token::kFin, @5), $1); }
    ;
opt_label
    : %empty { $$ = nullptr; }
    | "IDENT" { $$ = P.N($1, nullptr); }
    ;
opt_label_or_with
    : %empty { $$ = nullptr; }
    | "IDENT" { $$ = P.N($1, nullptr); }
    | "AVEC" expr { $$ = P.N(nullptr, $2); }
    ;
empty_slot
    : %empty { $$ = P.E(); }
    ;
opt_separator
    : %empty { $$ = nullptr; }
    | "SEPAREE" "par" add_expr { $$ = $3; }
    | "SEPARATED" "par" add_expr { $$ = $3; }
    ;
for_variable
    : access_path { $$ = P.N(P.T(token::kPath, @1), $1); }
    ;
for_range
    : expr "A" expr opt_step
        { $$ = P.N(P.At($1, @1), P.At($3, @3), $4, P.N(P.T(token::kTo), P.T(token::kStep))); }
    | expr "_A_" expr opt_step
        { $$ = P.N(P.At($1, @1), P.At($3, @3), $4, P.N(P.T(token::kToStrict), P.T(token::kStep))); }
    | expr "A" expr "_PAS_" expr
        { $$ = P.N(P.At($1, @1), P.At($3, @3), P.At($5, @5), P.N(P.T(token::kTo), P.T(token::kStepStrict))); }
    | expr "_A_" expr "_PAS_" expr
        { $$ = P.N(P.At($1, @1), P.At($3, @3), P.At($5, @5), P.N(P.T(token::kToStrict), P.T(token::kStepStrict))); }
    ;
opt_step
    : %empty { $$ = P.E(); }
    | "PAS" expr { $$ = P.At($2, @2); }
    | "par" expr { $$ = P.At($2, @2); }
    | "STEP" expr { $$ = P.At($2, @2); }
    ;
for_all_options
    : %empty { $$ = P.E(); }
    | for_all_on { $$ = P.N(P.At($1, @1), P.E()); }
    | for_all_on for_all_filter { $$ = P.N(P.At($1, @1), P.At($2, @2)); }
    | for_all_filter { $$ = P.N(P.E(), P.At($1, @1)); }
    | for_all_filter for_all_on { $$ = P.N(P.At($2, @2), P.At($1, @1)); }
    ;
for_all_on
    : "sur" { P.s.ClearForContext(); } expr { $$ = P.At($3, @3); }
    ;
for_all_filter
    : "AVEC" { P.s.ClearForContext(); } expr { $$ = P.At($3, @3); }
    | "WHERE" { P.s.ClearForContext(); } expr { $$ = P.At($3, @3); }
    ;
if_statement
    : "SI" expr { P.s.PushBlock(@1, 2); } if_tail { $$ = P.N(P.T(token::kIf, @1), P.At($2, @2), $4); P.s.PopBlock(); }
    ;
if_tail
    : then_keyword statement_seq { $$ = P.N(P.T(token::kThenLine, @1), $2, P.E(), nullptr); P.s.PopBlock(); }
    | then_keyword statement_seq else_clause { $$ = P.N(P.T(token::kThenLine, @1), $2, $3, nullptr); P.s.PopBlock(); }
    | then_keyword line_end branch_statements "FIN"
        { $$ = P.N(P.T(token::kThenBlock, @1), $3, P.E(), P.T(token::kFin, @4)); P.s.PopBlock(); }
    | then_keyword line_end branch_statements else_clause
        { $$ = P.N(P.T(token::kThen, @1), $3, $4, nullptr); P.s.PopBlock(); }
    | line_end branch_statements "FIN" { $$ = P.N(P.T(token::kThenBlock, @1), $2, P.E(), P.T(token::kFin, @3)); }
    | line_end branch_statements else_clause { $$ = P.N(P.T(token::kThen, @1), $2, $3, nullptr); }
    | statement_seq { $$ = P.N(P.T(token::kThenLine, @1), $1, P.E(), nullptr); }
    | statement_seq else_clause { $$ = P.N(P.T(token::kThenLine, @1), $1, $2, nullptr); }
    ;
then_keyword
    : "ALORS" { P.s.PushBlock(@1, 8); }
    ;
else_clause
    : "SINON" statement_seq { $$ = P.N(P.T(token::kElse, @1), $2, nullptr); }
    | "SINON" { P.s.PushBlock(@1, 9); } line_end branch_statements "FIN"
        { $$ = P.N(P.T(token::kElse, @1), $4, P.T(token::kElse, @5)); P.s.PopBlock(); }
    | "SINON" "SI" { P.s.PushBlock(@2, 2); } expr if_tail
        { $$ = P.N(P.T(token::kElseIf, @1, @2), P.At($4, @4), $5); P.s.PopBlock(); }
    ;
target_if
    : "#SI" { P.s.SetTargetContext(); } "CIBLE" "=" target_value { P.s.RecordTarget($5); }
      line_end block_statements target_elseif "#FIN"
        { $$ = P.N(P.T(token::kIfTarget, @1), P.N(P.T(token::kTarget, @3), $5), P.N(P.T(token::kEndTarget, @10), $8), $9);
          P.s.ClearTargetContext(); }
    ;
target_elseif
    : %empty { $$ = nullptr; }
    | "#SINONSI" { P.s.SetTargetContext(); } "CIBLE" "=" target_value { P.s.RecordTarget($5); }
      line_end block_statements target_elseif
        { $$ = P.N(P.T(token::kElseIfTarget, @1), P.N(P.T(token::kTarget, @3), $5), P.N(P.T(token::kEndTarget, @1), $8), $9);
          P.s.ClearTargetContext(); }
    ;
target_value
    : int_literal
    ;
action_block
    : "#ACTION" "=" string_literal line_end block_statements "#FIN" { $$ = P.N(P.T(token::kAction, @1), $3, $5); }
    ;

// Expression lists, access paths and arguments.

expr_list
    : expr "," opt_newline expr_list { $$ = P.N(P.At($1, @1), $4); }
    | expr { $$ = P.N(P.At($1, @1), P.E()); }
    ;
opt_article
    : %empty
    | "un"
    | "A"
    ;
deref_path
    : "{" expr brace_tail opt_path_tail { $$ = P.N(P.T(token::kLeftBrace, @1, @3), P.N(P.At($2, @2), $3), $4); }
    | "objet" opt_path_tail { $$ = P.N(P.T(token::kObject, @1), $2); }
    | path_head opt_path_tail { $$ = P.N(P.T(token::kPath), $1, $2); }
    ;
access_path
    : "{" expr brace_tail opt_path_tail { $$ = P.N(P.T(token::kLeftBrace, @1, @3), P.N(P.At($2, @2), $3), $4); }
    | "objet" opt_path_tail { $$ = P.N(P.T(token::kObject, @1), $2); }
    | path_head opt_path_tail { $$ = P.N(P.T(token::kPath), $1, $2); }
    | name_string opt_path_tail { $$ = P.N(P.T(token::kPath), P.N(P.T(token::kName), $1, P.E()), $2); }
    ;
brace_tail
    : "}" { $$ = P.E(); }
    | "," expr "}" { $$ = $2; }
    ;
path_head
    : "IDENT" { $$ = P.N(P.T(token::kName, @1), $1, P.E()); }
    | colon_name
    ;
opt_path_tail
    : %empty { $$ = P.E(); }
    | path_tail
    ;
path_tail
    : "." { P.s.DisableKeywords(); } member_name { $$ = P.At($3, @1); }
    | ".." { P.s.DisableKeywords(); } property_name { $$ = P.At($3, @1); }
    | ">>" { P.s.DisableKeywords(); } shift_member_name { $$ = P.At($3, @1); }
    | colon_name opt_path_tail { $$ = P.N(P.T(token::kScopeStep), P.At($1, @1), $2); }
    | "(" opt_args ")" opt_path_tail { $$ = P.N(P.T(token::kLeftParen, @1, @3), $2, $4); }
    | "[" index_spec "]" opt_path_tail { $$ = P.N(P.T(token::kLeftBracket, @1, @3), P.At($2, @2), $4); }
    | "[[" substring_spec "]" "]" opt_path_tail { $$ = P.N(P.T(token::kDoubleLeftBracket, @1, @4), P.At($2, @2), $5); }
    ;
index_spec
    : expr_list
    | "*" { $$ = P.N(P.T(token::kStar), nullptr, nullptr); }
    | expr "sur" expr { $$ = P.N(P.T(token::kOn), P.At($1, @1), P.At($3, @3)); }
    | expr "A" expr { $$ = P.N(P.T(token::kTo), P.At($1, @1), P.At($3, @3)); }
    | expr "A" { $$ = P.N(P.T(token::kTo), P.At($1, @1), P.E()); }
    | "A" expr { $$ = P.N(P.T(token::kTo), P.E(), P.At($2, @2)); }
    ;
property_name
    : "IDENT" { P.s.EnableKeywords(); } opt_path_tail { $$ = P.N(P.T(token::kDoubleDot), $1, $3); }
    | name_string { P.s.EnableKeywords(); } opt_path_tail { $$ = P.N(P.T(token::kDoubleDot), $1, $3); }
    ;
shift_member_name
    : "IDENT" { P.s.EnableKeywords(); } opt_path_tail { $$ = P.N(P.T(token::kShiftRight), $1, $3); }
    | name_string { P.s.EnableKeywords(); } opt_path_tail { $$ = P.N(P.T(token::kShiftRight), $1, $3); }
    ;
member_name
    : "IDENT" { P.s.EnableKeywords(); } opt_path_tail { $$ = P.N(P.T(token::kDot), $1, $3); }
    | name_string { P.s.EnableKeywords(); } opt_path_tail { $$ = P.N(P.T(token::kDot), $1, $3); }
    ;
colon_name
    : "COLONNAME" { $$ = P.N(P.T(token::kColonName, @1), P.E(), $1); }
    | "DCOLONNAME" { $$ = P.N(P.T(token::kDoubleColonName, @1), P.E(), $1); }
    ;
substring_spec
    : expr "sur" expr { $$ = P.N(P.T(token::kOn), P.At($1, @1), P.At($3, @3)); }
    | expr "A" expr { $$ = P.N(P.T(token::kTo), P.At($1, @1), P.At($3, @3)); }
    | expr "A" { $$ = P.N(P.T(token::kTo), P.At($1, @1), P.E()); }
    | "A" expr { $$ = P.N(P.T(token::kTo), P.E(), P.At($2, @2)); }
    | expr { $$ = P.N(P.T(token::kSubstring), P.At($1, @1), P.E()); }
    ;
opt_args
    : %empty { $$ = P.E(); }
    | arg_list { $$ = P.At($1, @1); }
    ;
arg_list
    : arg "," opt_newline arg_list { $$ = P.N($1, $4); }
    | arg { $$ = P.N($1, P.E()); }
    ;
arg
    : expr { $$ = P.At($1, @1); }
    | "*" { $$ = P.At(P.N(P.T(token::kStarArgument, @1), P.E()), @1); }
    | new_expr
    ;

// Expressions, loosest binding first.

expr
    : logic_expr { $$ = P.At($1, @1); }
    | logic_expr "?" expr "SINON" expr
        { $$ = P.N(P.T(token::kQuestion, @1), P.At($1, @1), P.At($3, @3), P.At($5, @5)); }
    | "SELON" "(" expr switch_expr_separator value_list opt_switch_expr_else ")"
        { $$ = P.N(P.T(token::kSwitch, @1), P.At($3, @3), P.At($5, @5), $6); }
    ;
switch_expr_separator
    : "," opt_newline
    | "ALORS" opt_newline
    ;
opt_switch_expr_else
    : %empty { $$ = nullptr; }
    | "SINON" expr opt_newline { $$ = P.At($2, @2); }
    ;
sum_expr
    : add_expr { $$ = P.At($1, @1); }
    ;
logic_expr
    : logic_expr logic_op opt_newline rel_expr { $$ = P.N($2, P.At($1, @1), P.At($4, @4)); }
    | rel_expr { $$ = P.At($1, @1); }
    ;
rel_expr
    : "PAS" rel_expr { $$ = P.N(P.T(token::kNot), P.At($2, @2)); }
    | add_expr { $$ = P.At($1, @1); }
    | add_expr rel_op add_expr { $$ = P.N($2, P.At($1, @1), P.At($3, @3), P.E()); }
    | add_expr rel_op add_expr rel_op add_expr
        { $$ = P.N(P.T(token::kInterval, @1, @5), P.N($2, $4), P.N(P.At($1, @1), P.At($3, @3), P.At($5, @5))); }
    | add_expr rel_op add_expr "A" add_expr
        { $$ = P.N(P.T(token::kEqualInterval, @3, @5), P.At($2, @2),
                   P.N(P.T(token::kInterval, @1, @5), P.N(P.T(token::kLessEqual), P.T(token::kLessEqual)),
                       P.N(P.At($3, @3), P.At($1, @1), P.At($5, @5)))); }
    | add_expr "DANS" "(" expr_list ")" { $$ = P.N(P.T(token::kIn, @2), P.At($1, @1), P.At($4, @4)); }
    | add_expr "_DANS_" "(" expr_list ")" { $$ = P.N(P.T(token::kInStrict, @2), P.At($1, @1), P.At($4, @4)); }
    ;
add_expr
    : add_expr add_op opt_newline mul_expr { $$ = P.N($2, P.At($1, @1), P.At($4, @4)); P.MarkContinuedPlus($2); }
    | add_expr "+" "[" expr "]" { $$ = P.N(P.T(token::kRightBracket, @2), P.At($1, @1), P.At($4, @4)); }
    | add_expr "+" "[" expr "]" "+" mul_expr
        { $$ = P.N(P.T(token::kLeftBracket, @2, @5), P.At($1, @1), P.At($4, @4), P.At($7, @7)); }
    | mul_expr { $$ = P.At($1, @1); }
    ;
mul_expr
    : mul_expr mul_op opt_newline unary_expr { $$ = P.N($2, P.At($1, @1), P.At($4, @4)); }
    | unary_expr { $$ = P.At($1, @1); }
    ;
unary_expr
    : sign_op mul_expr { $$ = P.N($1, P.At($2, @2)); }
    | primary { $$ = P.N(P.T(token::kOperand), P.At($1, @1)); }
    ;
logic_op
    : "ET" { $$ = P.T(token::kAnd, @1); }
    | "OU" { $$ = P.T(token::kOr, @1); }
    | "_ET_" { $$ = P.T(token::kAndThen, @1); }
    | "_OU_" { $$ = P.T(token::kOrElse, @1); }
    ;
rel_op
    : "=" { $$ = P.T(token::kEqual, @1); }
    | "<>" { $$ = P.T(token::kNotEqual, @1); }
    | "<" { $$ = P.T(token::kLess, @1); }
    | ">" { $$ = P.T(token::kGreater, @1); }
    | "<=" { $$ = P.T(token::kLessEqual, @1); }
    | ">=" { $$ = P.T(token::kGreaterEqual, @1); }
    | "~=" { $$ = P.T(token::kTildeEqual, @1); }
    | "~~" { $$ = P.T(token::kDoubleTilde, @1); }
    | "[=" { $$ = P.T(token::kBracketEqual, @1); }
    ;
mul_op
    : "*" { $$ = P.T(token::kStar, @1); }
    | "/" { $$ = P.T(token::kSlash, @1); }
    | "modulo" { $$ = P.T(token::kModulo, @1); }
    ;
add_op
    : "+" { $$ = P.T(token::kPlus, @1); }
    | "-" { $$ = P.T(token::kMinus, @1); }
    ;
sign_op
    : "+" { $$ = P.T(token::kUnaryPlus, @1); }
    | "-" { $$ = P.T(token::kUnaryMinus, @1); }
    ;
primary
    : number_literal { $$ = P.N(P.T(token::kLiteral), $1); }
    | string_literal { $$ = P.N(P.T(token::kLiteral), $1); }
    | multiline_string { $$ = P.N(P.T(token::kMultiLineString), $1); }
    | string_literal path_tail { $$ = P.N(P.T(token::kPath), P.At(P.N(P.T(token::kLiteral), $1, $2), @1)); }
    | deref_path { $$ = P.N(P.T(token::kPath), P.At($1, @1)); }
    | "&" access_path { $$ = P.N(P.T(token::kAmpersand, @1), P.At($2, @2)); }
    | "modulo" "(" expr "," opt_newline expr ")" { $$ = P.N(P.T(token::kModulo, @1), $3, $6); }
    | "(" expr ")" { $$ = P.N(P.T(token::kLeftParen), $2); }
    | "[" value_list "]" { $$ = P.N(P.T(token::kRightParen), $2); }
    | "[[" value_list "]" bracket_tail "]"
        { $$ = P.N(P.T(token::kRightParen), P.N(P.N(P.T(token::kOperand), P.At(P.N(P.T(token::kRightParen), $2), @1)), $4)); }
    | "MARKERVALUE" { $$ = P.N(P.T(token::kMarkerValue, @1), $1); }
    ;
bracket_tail
    : opt_newline { $$ = P.E(); }
    | "," opt_newline { $$ = P.E(); }
    | "," opt_newline value_list { $$ = $3; }
    ;
value_list
    : expr "," opt_newline value_list { $$ = P.N(P.At($1, @1), $4); }
    | expr "," opt_newline { $$ = P.N(P.At($1, @1), P.E()); }
    | expr opt_newline { $$ = P.N(P.At($1, @1), P.E()); }
    ;

// Literals, object creation and attributes.

string_literal
    : "STRING" { $$ = P.Literal(P.s.StringValue()); }
    ;
multiline_string
    : "MLSTRING_OPEN" { $$ = P.Literal(P.s.MultiLineValue()); }
    | "MLSTRING_START" multiline_lines "MLSTRING_END" { $$ = $2; }
    ;
multiline_lines
    : %empty { $$ = nullptr; }
    | multiline_lines "MLSTRING_LINE" { $$ = P.N(P.Literal(P.s.MultiLineValue()), $1); }
    ;
name_string
    : "STRING" { $$ = P.NameString(); }
    ;
int_literal
    : "INTEGER" { $$ = P.Literal(P.s.IntegerValue()); }
    ;
number_literal
    : "INTEGER" { $$ = P.Literal(P.s.IntegerValue()); }
    | "HEXINT" { $$ = P.Literal(P.s.HexValue()); }
    | "CHARCODE" { $$ = P.Literal(P.s.ByteValue()); }
    | "CHARHEX" { $$ = P.Literal(P.s.HexByteValue()); }
    | "REAL" { $$ = P.Literal(P.s.RealValue()); }
    | "NUMERIC" { $$ = P.Literal(P.s.NumericValue()); }
    ;
new_expr
    : "allouer" opt_article new_target { $$ = P.N(P.T(token::kNew), $3); }
    ;
new_target
    : opt_object "IDENT" opt_ctor_args { $$ = P.N(P.T(token::kClassObject), $2, $3, nullptr); }
    | opt_object "IDENT" "DCOLONNAME" { $$ = P.N(P.T(token::kDoubleColonName, @2, @3), $2, $3); }
    | opt_object type_qualifier "." "IDENT" opt_ctor_args { $$ = P.N(P.T(token::kClassObject), $4, $5, $2); }
    | opt_object name_string opt_ctor_args { $$ = P.N(P.T(token::kQuotedClassObject), P.At($2, @2), $3); }
    | opt_object "Automation" expr { $$ = P.N(P.T(token::kAutomation, @2), $3); }
    | "tableau" "dynamique" array_dims_of { $$ = P.N(P.T(token::kArray, @1), $3); }
    | "dynamique" "tableau" array_dims_of { $$ = P.N(P.T(token::kArray, @1), $3); }
    | "tableau" array_dims_of { $$ = P.N(P.T(token::kArray, @1), $2); }
    ;
opt_ctor_args
    : %empty { $$ = P.E(); }
    | "(" opt_args ")" { $$ = $2; }
    ;
opt_attributes
    : %empty { $$ = nullptr; }
    | "<" attribute_list ">" { $$ = $2; }
    ;
attribute_statement
    : "<" "IDENT" ":" attribute_list ">" { $$ = P.N($2, $4); }
    ;
attribute_list
    : attribute { $$ = P.N(P.At($1, @1), nullptr); }
    | attribute attribute_list { $$ = P.N(P.At($1, @1), $2); }
    ;
attribute
    : "IDENT" { $$ = P.N($1, nullptr); }
    | "IDENT" "=" attribute_values { $$ = P.N($1, $3); }
    ;
attribute_values
    : attribute_value { $$ = P.N(P.At($1, @1), nullptr); }
    | attribute_value "," attribute_values { $$ = P.N(P.At($1, @1), $3); }
    ;
attribute_value
    : string_literal
    | number_literal
    | "IDENT"
    ;
