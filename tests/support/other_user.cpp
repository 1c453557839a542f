/*
 * Calls the check directly unless the process is root; as root it forks a child that drops to
 * nobody and returns the check's result through the exit status.
 */
#include "support/other_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

constexpr uid_t nobody = 65534;

}  // namespace

int runAsOtherUser(const std::function<int()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        // Groups and the group id are given up before the user id, since once the process is
        // nobody it can no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            ::_exit(255);
        }
        ::_exit(check() & 0xff);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    const int code = WEXITSTATUS(status);
    // Only the low 8 bits of the result survive, and 255 means the switch failed, so a check that
    // returns 511 also reads as -1.
    return code == 255 ? -1 : code;
}

}  // namespace testing_support
