// How every suite of the host reports a broken rule: reportMisuse, one function. Its text names
// the suite operation first and the rule second ("ToolSuite::removeTool: tool 7 names no tool"),
// so a transcript or a failed test says who broke what.
//
// While a module handles a message the host watches (MisuseWatch): a misuse is then also recorded
// for the host, which stops the session once the module has returned (the module may well catch
// the exception), and written to the transcript. Outside a watch (a test or a session command
// calling the document model directly) the exception is all there is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/transcript.h"
#include "hostapi/types.h"

namespace host::detail {

// Records the misuse with the watch on (if any) and throws hostapi::Misuse.
[[noreturn]] void reportMisuse(std::string_view operation, std::string_view rule);
// A session failure met while a module is being handled (a question the session did not prepare
// an answer for): recorded like a misuse, so the session stops with it, but not written as one.
// Throws hostapi::Misuse so that the module's handler ends.
[[noreturn]] void stopModuleCall(const std::string& failure);

// On for as long as one module handles one message; watches nest (a module's call may make the
// host send another message) and each records what happens while it is the innermost.
class MisuseWatch {
  public:
    explicit MisuseWatch(Transcript& transcript);
    ~MisuseWatch();
    MisuseWatch(const MisuseWatch&) = delete;
    MisuseWatch& operator=(const MisuseWatch&) = delete;

    // The first failure recorded while this watch was on.
    const std::optional<std::string>& failure() const { return failure_; }

  private:
    friend void reportMisuse(std::string_view, std::string_view);
    friend void stopModuleCall(const std::string&);

    Transcript& transcript_;
    std::optional<std::string> failure_;
    MisuseWatch* outer_;
};

// A coordinate, offset or size that is NaN or infinite would poison every later computation on
// the art (hit tests, SVG), so the host refuses it where it comes in.
void checkFinite(std::string_view operation, std::string_view what, double value);
// Points a path is to hold: at most 32767 (indices are 16-bit), every coordinate finite.
void checkPoints(std::string_view operation, const std::vector<hostapi::SegPoint>& points);

}  // namespace host::detail
