// Runs part of a test in a child process bounded in time and memory, so that
// code that waits for ever or reads without end fails the test instead of
// hanging it or filling the machine's memory.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
#define ZOLP_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOLP_TEST_ADDRESS_SANITIZER 1
#endif
#endif

namespace zolp::test {

// Runs `body` in a child process; true when it ended within `seconds` with
// every expectation met. The child's address space is bounded to 2 GiB, but
// under AddressSanitizer, whose reserved shadow memory is far larger.
inline bool runs_within(unsigned seconds, const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
#if !defined(ZOLP_TEST_ADDRESS_SANITIZER)
        const rlimit memory{rlim_t{2} << 30, rlim_t{2} << 30};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        ::alarm(seconds);  // its signal ends the child
        body();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    if (WIFSIGNALED(status)) ADD_FAILURE() << "ended by signal " << WTERMSIG(status);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zolp::test
