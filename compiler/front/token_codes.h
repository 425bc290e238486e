// The scanner's own token codes (keywords take theirs from the keyword table).
#pragma once
#include <cstdint>

namespace compiler::token {

inline constexpr int32_t kEnd = 0;
inline constexpr int32_t kLineEnd = 262;
inline constexpr int32_t kComment = 263;
inline constexpr int32_t kName = 264;
inline constexpr int32_t kColonName = 265;
inline constexpr int32_t kDoubleColonName = 266;
inline constexpr int32_t kInteger = 267;
inline constexpr int32_t kHexInteger = 268;
inline constexpr int32_t kReal = 269;
inline constexpr int32_t kString = 270;
inline constexpr int32_t kLeftParen = 271;
inline constexpr int32_t kRightParen = 272;
inline constexpr int32_t kLeftBracket = 273;
inline constexpr int32_t kDoubleLeftBracket = 274;
inline constexpr int32_t kRightBracket = 275;
inline constexpr int32_t kLeftBrace = 276;
inline constexpr int32_t kRightBrace = 277;
inline constexpr int32_t kPlusAssign = 278;
inline constexpr int32_t kMinusAssign = 279;
inline constexpr int32_t kIncrement = 280;
inline constexpr int32_t kDecrement = 281;
inline constexpr int32_t kTildeEqual = 282;
inline constexpr int32_t kDoubleTilde = 283;
inline constexpr int32_t kBracketEqual = 284;
inline constexpr int32_t kShiftRight = 285;
inline constexpr int32_t kNotEqual = 286;
inline constexpr int32_t kLessEqual = 287;
inline constexpr int32_t kGreaterEqual = 288;
inline constexpr int32_t kLess = 289;
inline constexpr int32_t kGreater = 290;
inline constexpr int32_t kEqual = 291;
inline constexpr int32_t kPlus = 292;
inline constexpr int32_t kMinus = 293;
inline constexpr int32_t kSlash = 296;
inline constexpr int32_t kStar = 297;
inline constexpr int32_t kAmpersand = 298;
inline constexpr int32_t kDoubleColon = 299;
inline constexpr int32_t kColon = 300;
inline constexpr int32_t kComma = 301;
inline constexpr int32_t kSemicolon = 302;
inline constexpr int32_t kDot = 303;
inline constexpr int32_t kDoubleDot = 304;
inline constexpr int32_t kFin = 318;
inline constexpr int32_t kFor = 327;
inline constexpr int32_t kOf = 349;  // D' and the contextual FROM
inline constexpr int32_t kAn = 359;
inline constexpr int32_t kMarkerValue = 420;
inline constexpr int32_t kCompare = 466;
inline constexpr int32_t kQuestion = 471;
inline constexpr int32_t kUnterminatedMultiLine = 472;
inline constexpr int32_t kNumeric = 474;
inline constexpr int32_t kByte = 475;
inline constexpr int32_t kHexByte = 476;
inline constexpr int32_t kIfTarget = 478;   // #SI
inline constexpr int32_t kEndTarget = 479;  // #FIN
inline constexpr int32_t kTarget = 480;
inline constexpr int32_t kMultiLineStart = 482;
inline constexpr int32_t kMultiLineLine = 483;
inline constexpr int32_t kMultiLineEnd = 484;
inline constexpr int32_t kElseIfTarget = 485;  // #SINONSI
inline constexpr int32_t kError = 487;
inline constexpr int32_t kElement = 489;
inline constexpr int32_t kLine = 490;
inline constexpr int32_t kRow = 491;
inline constexpr int32_t kSelectedFr = 492;
inline constexpr int32_t kSelected = 493;
inline constexpr int32_t kSeparatedFr = 494;
inline constexpr int32_t kPosition = 495;
inline constexpr int32_t kEachFr = 496;
inline constexpr int32_t kEach = 497;
inline constexpr int32_t kSeparated = 499;
inline constexpr int32_t kSystemFr = 501;
inline constexpr int32_t kSystem = 502;
inline constexpr int32_t kAssociative = 504;
inline constexpr int32_t kAssociativeFeminine = 505;

// Leaf codes of embedded marker values.
inline constexpr uint32_t kMarkerDollar = 422;
inline constexpr uint32_t kMarkerQuestion = 486;
inline constexpr uint32_t kMarkerAt = 421;

}  // namespace compiler::token
