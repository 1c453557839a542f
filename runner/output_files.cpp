/*
 * Checks where the runner's outputs would go, then writes them. checkOutputs refuses outputs
 * inside the profile folder, two outputs naming one file, an existing file that is not regular,
 * and any input of the run. checkPictureFolder applies the profile rule to the dialogs folder.
 * writeOutputs writes every output to a flushed temporary file first and renames them into place
 * only when all of those succeed.
 */
#include "output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace runner {
namespace {

// Messages lead with the option and file, as in "--svg out.svg: is not a regular file, so it is
// not replaced".
[[noreturn]] void fail(const OutputFile& output, const std::string& why) {
    throw std::runtime_error(output.option + " " + output.file.string() + ": " + why);
}

// An existing file keeps all its mode bits (07777). A new file gets 0666 less the umask, for
// example 0644 with umask 022. The umask can only be read by setting it, so it is restored at
// once.
mode_t permissionsFor(const std::filesystem::path& file) {
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The output's contents in a flushed temporary file in its folder; returns that file's name.
std::filesystem::path writeTemporary(const OutputFile& output) {
    // The temporary file is created in the target's own folder so the later rename stays on one
    // filesystem. Its hidden name looks like ".out.svg.XXXXXX".
    const auto folder =
        output.file.parent_path().empty() ? std::filesystem::path(".") : output.file.parent_path();
    std::string pattern = (folder / ("." + output.file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) fail(output, std::strerror(errno));
    const std::filesystem::path temporary = pattern;
    const char* at = output.contents.data();
    std::size_t left = output.contents.size();
    bool written = ::fchmod(fd, permissionsFor(output.file)) == 0;
    // Partial writes advance the pointer and loop again, and EINTR retries. A count of zero or an
    // error stops the loop as a failure.
    while (written && left > 0) {
        const auto count = ::write(fd, at, left);
        if (count < 0 && errno == EINTR) continue;
        written = count > 0;
        if (written) {
            at += count;
            left -= static_cast<std::size_t>(count);
        }
    }
    if (written && ::fsync(fd) != 0) written = false;
    // The error text is taken before close, which could change errno.
    const std::string why = written ? "" : std::strerror(errno);
    ::close(fd);
    if (!written) {
        ::unlink(temporary.c_str());
        fail(output, why);
    }
    return temporary;
}

// The path with every link that exists resolved and the rest made plain, so that two ways of
// naming one place compare equal, also where the place does not exist yet.
std::filesystem::path resolved(const std::filesystem::path& path) {
    std::error_code error;
    // weakly_canonical resolves links in the part of the path that exists and normalizes the rest.
    // If it fails, a purely lexical normal form is used.
    auto full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    if (error) full = std::filesystem::absolute(path, error).lexically_normal();
    // "folder/" names the folder itself.
    return full.has_filename() ? full : full.parent_path();
}

// Whether the place is the folder or lies anywhere inside it.
bool within(const std::filesystem::path& place, const std::filesystem::path& folder) {
    // Compares whole path components, so /p/profile-old is not within /p/profile, but
    // /p/profile/x.svg is.
    const auto inner = resolved(place), outer = resolved(folder);
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first ==
           outer.end();
}

[[noreturn]] void refuseInProfile(const std::string& option, const std::filesystem::path& place,
                                  const std::filesystem::path& profile) {
    throw std::runtime_error(option + " " + place.string() + ": lies inside the profile folder " +
                             profile.string() +
                             ", whose files the host and the plug-in keep, so nothing is written "
                             "there");
}

}  // namespace

void checkPictureFolder(const std::filesystem::path& folder, const std::filesystem::path& profile) {
    // An empty folder means --dialogs was not given.
    if (!folder.empty() && within(folder, profile)) refuseInProfile("--dialogs", folder, profile);
}

void checkOutputs(const std::vector<OutputFile>& outputs,
                  const std::vector<std::filesystem::path>& inputs,
                  const std::filesystem::path& profile) {
    // Each output is compared only with earlier ones, so each pair is checked once. Equal resolved
    // paths catch files that do not exist yet, and equivalent catches existing hard links.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const OutputFile& output = outputs[i];
        if (within(output.file, profile)) refuseInProfile(output.option, output.file, profile);
        for (std::size_t j = 0; j < i; ++j) {
            std::error_code different;
            if (resolved(output.file) == resolved(outputs[j].file) ||
                std::filesystem::equivalent(output.file, outputs[j].file, different)) {
                fail(output, "is the file " + outputs[j].option +
                                 " writes too, so one of the two would be lost");
            }
        }
    }
    for (const auto& output : outputs) {
        std::error_code error;
        const auto status = std::filesystem::status(output.file, error);
        // A file that does not exist yet needs no further check.
        if (status.type() == std::filesystem::file_type::not_found) continue;
        if (error) fail(output, error.message());
        if (status.type() != std::filesystem::file_type::regular) {
            fail(output, "is not a regular file, so it is not replaced");
        }
        for (const auto& input : inputs) {
            if (std::filesystem::equivalent(output.file, input, error)) {
                fail(output, "is an input of this run, so it is not replaced");
            }
        }
    }
}

// Writes in two phases: every temporary file first, then the renames. A failure in the first phase
// leaves all outputs untouched.
void writeOutputs(const std::vector<OutputFile>& outputs) {
    std::vector<std::filesystem::path> temporaries;
    try {
        for (const auto& output : outputs) temporaries.push_back(writeTemporary(output));
    } catch (...) {
        // Removes the temporaries already made and rethrows the original failure.
        for (const auto& temporary : temporaries) ::unlink(temporary.c_str());
        throw;
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (::rename(temporaries[i].c_str(), outputs[i].file.c_str()) != 0) {
            const std::string why = std::strerror(errno);
            // Removes this temporary and every later one. Outputs already renamed stay in place.
            for (std::size_t j = i; j < temporaries.size(); ++j) ::unlink(temporaries[j].c_str());
            fail(outputs[i], why);
        }
        // The folder flushed too, so the new name outlasts a crash.
        const auto folder = outputs[i].file.parent_path().empty() ? std::filesystem::path(".")
                                                                  : outputs[i].file.parent_path();
        // A folder that cannot be opened is skipped, and the fsync result is not checked.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}

}  // namespace runner
