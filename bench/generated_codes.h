// Names and airport codes for generated benchmark data: AAAA, AAAB, ... one for each index.
#pragma once

#include <string>

// A name of `letters` letters for the index, unique among the indexes below 26^letters.
inline std::string GeneratedName(int index, int letters) {
    std::string name(letters, 'A');
    for (int i = letters - 1; i >= 0; --i) {
        name[i] = static_cast<char>('A' + index % 26);
        index /= 26;
    }
    return name;
}

inline std::string GeneratedAirportCode(int index) {
    return GeneratedName(index, 4);
}
