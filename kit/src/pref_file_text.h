// Between the preferences file's bytes and the text its reader and writer work on. The file has
// always been read line by line and written with every line feed turned into CR LF; since the
// writer itself ends lines with CR LF, each line break on disk is CR CR LF. Reading removes every
// CR and ends each line with CR LF again, so LF, CR LF and CR CR LF files read alike.
#pragma once

#include <string>
#include <string_view>

namespace hdi::core::internal {

// The reader's text of the file's bytes.
std::string prefsTextFromBytes(std::string_view bytes);
// The bytes stored for a writer's text.
std::string bytesFromPrefsText(std::string_view text);

}  // namespace hdi::core::internal
