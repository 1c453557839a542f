// Runs a check as a user other than the one running the tests, where a file's permissions keep
// that user out. The tests may run as root, whom no permission keeps out: then the check runs in
// a child process that has given up root for the user "nobody". Otherwise it runs in this process.
#pragma once

#include <functional>

namespace testing_support {

// The check's result: 0 when it passed, else a number that names the step that failed (-1 when
// the child could not be made or could not become another user).
int runAsOtherUser(const std::function<int()>& check);

}  // namespace testing_support

using testing_support::runAsOtherUser;
