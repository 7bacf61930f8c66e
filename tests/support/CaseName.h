#pragma once

#include <cctype>
#include <string>

// A GoogleTest parameter name made of a case's description.
inline std::string CaseName(const std::string& description) {
    std::string name;
    for (const char ch : description) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

// Names the cases of a parameterised suite after their `what` member.
struct NameByWhat {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return CaseName(info.param.what);
    }
};
