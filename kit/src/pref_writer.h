// The writer of preferences text. Its output is fixed to the byte, because files written by
// earlier runs are read again and compared: tabs, CR LF between lines (see pref_file_text.h for
// what storing adds), members in byte order of their keys, numbers in fixed notation.
#pragma once

#include <string>

#include "pref_node.h"

namespace hdi::core::internal {

std::string writePrefsText(const PrefNode& root);
// The bytes stored for the document: bytesFromPrefsText(writePrefsText(root)) in one pass.
std::string writePrefsBytes(const PrefNode& root);

// A number as the file holds it: 15 digits after the point, then trailing zeros and a trailing
// point removed; never an exponent, never inf or nan.
std::string formatPrefsNumber(double value);

}  // namespace hdi::core::internal
