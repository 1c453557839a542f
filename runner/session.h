// Session files: one command a line, "#" starts a comment, words separated by blanks, texts with
// blanks in double quotes (\" and \\ inside them stand for a quote and a backslash).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace runner {

struct Command {
    int line = 0;
    std::vector<std::string> words;
};

struct Session {
    std::string fileName;
    std::vector<Command> commands;
};

// An error in a session, naming its file and line.
class SessionError : public std::runtime_error {
  public:
    SessionError(const std::string& fileName, int line, const std::string& what)
        : std::runtime_error(fileName + ":" + std::to_string(line) + ": " + what) {}
};

// Splits the text into commands; throws SessionError for an unterminated text.
Session parseSession(const std::string& text, const std::string& fileName);
// Checks every command's words and numbers before anything runs; throws SessionError.
void checkSession(const Session& session);

}  // namespace runner
