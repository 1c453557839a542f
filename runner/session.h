// Session files: one command a line, "#" starts a comment, words separated by blanks, texts with
// blanks in double quotes (\" and \\ inside them stand for a quote and a backslash).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "commands.h"
#include "host/printable_text.h"
#include "word_readers.h"

namespace runner {

struct SessionLine {
    int line = 0;
    Command command;
};

struct Session {
    std::string fileName;
    std::vector<SessionLine> commands;
};

// An error in a session, naming its file and line.
class SessionError : public std::runtime_error {
  public:
    SessionError(const std::string& fileName, int line, const std::string& what)
        : std::runtime_error(host::printable(fileName + ":" + std::to_string(line) + ": " + what)) {
    }
};

// Reads the whole text into commands before anything runs; throws SessionError for a text in
// quotes left open, then for the first command whose words do not read.
Session parseSession(const std::string& text, const std::string& fileName);

}  // namespace runner
