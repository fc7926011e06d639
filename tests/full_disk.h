// A disk that can run full: the runtime's line store gets a writer whose
// writes fail as on a full disk, for the tests of what the game shows when a
// save does not reach the disk.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/line_store.h"
#include "platform/runtime.h"

namespace zolp::test {

class FullDisk {
public:
    // Gives `rt` a fresh line store (before the test puts anything) whose
    // writes fail with ENOSPC while the disk is full, to every file or only
    // to those whose path holds `only`.
    explicit FullDisk(Runtime& rt, std::string only = "") : state_(std::make_shared<State>()) {
        state_->only = std::move(only);
        rt.line_store() = LineStore([state = state_](int fd, const char* data, std::size_t size) -> long {
            if (state->full && writes_to(fd, state->only)) {
                errno = ENOSPC;
                return -1;
            }
            return static_cast<long>(::write(fd, data, size));
        });
    }

    void set_full(bool full) { state_->full = full; }

    // The bytes of a file as they stand on the disk.
    static std::string bytes(const std::string& path) {
        std::string out;
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
            std::fclose(f);
        }
        return out;
    }

private:
    struct State {
        bool full = true;
        std::string only;
    };

    // Whether the file open as `fd` has `part` in its path.
    static bool writes_to(int fd, const std::string& part) {
        if (part.empty()) return true;
        char target[4096];
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
        return n > 0 && std::string(target, static_cast<std::size_t>(n)).find(part) != std::string::npos;
    }

    std::shared_ptr<State> state_;
};

}  // namespace zolp::test
