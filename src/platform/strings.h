// Byte strings and numbers as the game sees them.
#pragma once

#include <string>

#include "platform/number.h"

namespace zolp {

// Substring from a 0-based byte position. A negative count means to the end;
// the count is cut to what is left; empty when the start is negative or
// beyond the length. Positions and counts are truncated toward zero.
std::string string_mid(const std::string& s, Number start, Number count = -1);
Number string_length(const std::string& s);
std::string string_upper(const std::string& s);              // a-z to A-Z only
int string_first_code(const std::string& s);                  // 0 when empty
std::string string_from_code(Number code);                    // code mod 256; 0 -> ""
bool string_less(const std::string& a, const std::string& b);     // unsigned bytes
bool string_greater(const std::string& a, const std::string& b);  // unsigned bytes

// The text of a number: at most 10 significant digits, whole values without a
// decimal point, -0 as "0". (The 32-bit build writes the shortest text that
// reads back as the same value, never more than 10 digits.)
std::string number_text(Number v);
void string_assign_number(std::string& s, Number v);
void string_concat_number(std::string& s, Number v);

// The longest number at the start after leading blanks, 0 when there is none.
// Only decimal digits, one point, an optional sign and exponent: no "inf",
// "nan" or hex.
Number string_to_number(const std::string& s);
// The decimal integer at the start after leading blanks, 0 when there is none;
// saturates at the int range.
int string_to_integer(const std::string& s);

Number sin_degrees(Number degrees);

}  // namespace zolp
