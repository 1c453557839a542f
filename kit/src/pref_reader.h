// The lenient reader of preferences text: JSON syntax, read forgivingly (stray characters are
// skipped, a comma before a closing bracket is accepted, the first of two members with one key
// stays), with the file's own string rule: only a backslash before a quote is an escape.
#pragma once

#include <string_view>

#include "pref_node.h"

namespace hdi::core::internal {

// The document the text holds, or null when the text is unreadable. The root is whatever the
// text holds: an object, an array or, for a text that is a single value, that value.
PrefNodePtr readPrefsText(std::string_view text);
// The document a file's bytes hold: readPrefsText(prefsTextFromBytes(bytes)), mostly read
// straight from the bytes.
PrefNodePtr readPrefsBytes(std::string_view bytes);

}  // namespace hdi::core::internal
