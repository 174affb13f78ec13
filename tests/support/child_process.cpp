/*
 * Forks, runs the body in the child and brings its outcome back as an exit status.
 */
#include "tests/support/child_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace kestrune {

void inChildProcess(const std::function<void()>& body)
{
    // Output still buffered would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        // Exiting here keeps the child from going on with the parent's tests.
        std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0) << "the child process failed";
}

} // namespace kestrune
