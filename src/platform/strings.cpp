#include "platform/strings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace zolp {

std::string string_mid(const std::string& s, Number start, Number count) {
    const long long from = to_int(start);
    const long long want = to_int(count);
    const long long length = static_cast<long long>(s.size());
    if (from < 0 || from >= length) return {};
    const long long left = length - from;
    const long long take = want < 0 ? left : std::min(want, left);
    return s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(take));
}

Number string_length(const std::string& s) { return static_cast<Number>(s.size()); }

std::string string_upper(const std::string& s) {
    std::string out = s;
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

int string_first_code(const std::string& s) {
    return s.empty() ? 0 : static_cast<unsigned char>(s[0]);
}

std::string string_from_code(Number code) {
    // The modulo is taken on the whole value, so large codes wrap like small
    // ones; NaN and infinities have no code and give the empty string. The
    // usual whole codes take their low byte, as the modulo gives it.
    int small = 0;
    if (whole_number(code, small)) {
        const auto byte = static_cast<unsigned char>(small & 0xFF);
        return byte == 0 ? std::string() : std::string(1, static_cast<char>(byte));
    }
    const double whole = std::trunc(static_cast<double>(code));
    if (!std::isfinite(whole)) return {};
    double byte = std::fmod(whole, 256.0);
    if (byte < 0) byte += 256.0;
    if (byte == 0) return {};
    return std::string(1, static_cast<char>(static_cast<unsigned char>(byte)));
}

// std::char_traits<char> compares characters as unsigned char, and a proper
// prefix compares below the longer string.
bool string_less(const std::string& a, const std::string& b) { return a.compare(b) < 0; }
bool string_greater(const std::string& a, const std::string& b) { return a.compare(b) > 0; }

namespace {

std::string format(const char* pattern, int precision, double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, precision, v);
    return buffer;
}

// Non-whole values, or whole values too large for plain digits.
std::string fraction_text(Number v) {
#ifdef ZOLP_FLOAT_NUMBERS
    // The fewest digits that read back as the same float: a 32-bit value
    // printed with 10 digits shows its binary error (59.9 as 59.90000153).
    for (int digits = 1; digits < 9; ++digits) {
        std::string text = format("%.*g", digits, v);
        if (std::strtof(text.c_str(), nullptr) == v) return text;
    }
    return format("%.*g", 9, v);
#else
    return format("%.*g", 10, v);
#endif
}

}  // namespace

std::string number_text(Number v) {
    // The usual case, a whole number such as a score or a count, in int:
    // the same digits, without floating point (zeros of either sign give "0").
    int whole = 0;
    if (whole_number(v, whole)) return std::to_string(whole);
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    if (v == 0) return "0";  // also -0
    const double d = v;
    if (d == std::trunc(d) && std::fabs(d) < 1e10) return format("%.*f", 0, d);
    return fraction_text(v);
}

void string_assign_number(std::string& s, Number v) { s = number_text(v); }
void string_concat_number(std::string& s, Number v) { s += number_text(v); }

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_blanks(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return i;
}

std::size_t skip_digits(const std::string& s, std::size_t i) {
    while (i < s.size() && is_digit(s[i])) ++i;
    return i;
}

}  // namespace

Number string_to_number(const std::string& s) {
    // Find the number's extent first; the library conversion then sees only
    // sign, digits, point and exponent, never hex, "inf" or "nan".
    const std::size_t begin = skip_blanks(s);
    std::size_t i = begin;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t whole_start = i;
    i = skip_digits(s, i);
    std::size_t digits = i - whole_start;
    if (i < s.size() && s[i] == '.') {
        const std::size_t after_point = skip_digits(s, i + 1);
        digits += after_point - (i + 1);
        i = after_point;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t exponent_end = skip_digits(s, j);
        if (exponent_end > j) i = exponent_end;
    }

    const std::string text = s.substr(begin, i - begin);
    Number value;
    if constexpr (std::is_same_v<Number, float>) {
        value = std::strtof(text.c_str(), nullptr);
    } else {
        value = std::strtod(text.c_str(), nullptr);
    }
    constexpr Number largest = std::numeric_limits<Number>::max();
    return std::clamp(value, -largest, largest);
}

int string_to_integer(const std::string& s) {
    std::size_t i = skip_blanks(s);
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // Accumulate past the int range by at most one step, then saturate.
    constexpr long long limit = 1LL + std::numeric_limits<int>::max();
    long long value = 0;
    for (; i < s.size() && is_digit(s[i]); ++i) {
        value = std::min(limit, value * 10 + (s[i] - '0'));
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

Number sin_degrees(Number degrees) {
    // Reduced to 0..360 first so that the quarter turns come out exact
    // instead of carrying the rounding of pi.
    double d = std::fmod(static_cast<double>(degrees), 360.0);
    if (std::isnan(d)) return std::numeric_limits<Number>::quiet_NaN();
    if (d < 0) d += 360.0;
    if (d >= 360.0) d -= 360.0;
    if (d == 0 || d == 180) return 0;
    if (d == 90) return 1;
    if (d == 270) return -1;
    return static_cast<Number>(std::sin(d * (3.14159265358979323846 / 180.0)));
}

}  // namespace zolp
