// Text saved as UTF-16 with its byte order mark, as a Windows editor's
// "Unicode" choice or PowerShell 5's > saves it.
#pragma once

#include <string>

namespace zolp::test {

// `ascii` in UTF-16, big or little endian, after its mark.
inline std::string utf16(const std::string& ascii, bool big_endian) {
    std::string encoded = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        encoded += big_endian ? '\0' : c;
        encoded += big_endian ? c : '\0';
    }
    return encoded;
}

}  // namespace zolp::test
