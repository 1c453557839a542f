/*
 * Turns a session file's text into numbered commands in two passes: first every line is split into
 * words, with quoted texts unescaped and "#" ending the line, then each line's words go to
 * readCommand. Because all splitting happens first, an unclosed quote on a late line is reported
 * before a bad command on an earlier one. Blank and comment-only lines are dropped but still
 * counted, so every error names the line as it stands in the file.
 */
#include "session.h"

#include <sstream>

namespace runner {
namespace {

// Scans the line by hand: blanks, tabs and carriage returns separate words, "#" outside quotes
// ends the line, and a double quote opens a text. An unquoted word also stops at a quote, so a"b
// c" gives the two words a and b c.
std::vector<std::string> splitWords(const std::string& line, const std::string& fileName,
                                    int number) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string word;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) throw SessionError(fileName, number, "a text in quotes is not closed");
            words.push_back(word);
        } else {
            std::string word;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#' && line[i] != '"') {
                word += line[i++];
            }
            words.push_back(word);
        }
    }
    return words;
}

}  // namespace

Session parseSession(const std::string& text, const std::string& fileName) {
    Session session;
    session.fileName = fileName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::vector<std::pair<int, Words>> lines;
    while (std::getline(in, line)) {
        ++number;
        auto words = splitWords(line, fileName, number);
        // A dialog script has its own quoting and separators: it goes on unsplit.
        if (!words.empty() && words[0] == "dialog") {
            // For an unquoted first word only blanks can come before it, so this finds the command
            // word itself, and the 6 skips its letters; the rest keeps its quotes and "#" as
            // written.
            const auto start = line.find("dialog") + 6;
            std::string rest = line.substr(start);
            rest.erase(0, rest.find_first_not_of(" \t"));
            while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ')) rest.pop_back();
            words = {"dialog", rest};
        }
        if (!words.empty()) lines.emplace_back(number, std::move(words));
    }
    // The second pass runs only once every line has split without error.
    for (const auto& [at, words] : lines) {
        try {
            session.commands.push_back(SessionLine{at, readCommand(words)});
        } catch (const std::invalid_argument& wrong) {
            // readCommand's invalid_argument gains the file name and the line number here.
            throw SessionError(fileName, at, wrong.what());
        }
    }
    return session;
}

}  // namespace runner
