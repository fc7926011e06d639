// Where the game's data files lie.
#pragma once

#include <string>

namespace zolp {

// "Media/Zolp-" + name + "." + extension.
inline std::string media_path(const std::string& name, const std::string& extension) {
    return "Media/Zolp-" + name + "." + extension;
}

}  // namespace zolp
