// Any bytes given as a preferences file are read or found unreadable, without a crash; and what
// is read, once written and read again, is the same document: the file never spoils itself. The
// one change a round may make is the file's own: a number the writer gives as "-0" (negative zero,
// or a negative number too small for 15 decimals) has no point, so it reads back as the integer 0
// and is written "0" from then on. Reading the bytes straight, as a load does, gives what reading
// their text gives.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pref_file_text.h"
#include "pref_reader.h"
#include "pref_writer.h"

namespace {

using hdi::core::internal::PrefNode;

// "-0" reads back as the integer 0, written "0".
bool writtenAlike(const std::string& first, const std::string& again) {
    return first == again || (first == "-0" && again == "0");
}

// Equal as the file holds them: numbers compare by the text the writer gives them.
bool sameAsWritten(const PrefNode& a, const PrefNode& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case PrefNode::Kind::object:
            if (a.members.size() != b.members.size()) return false;
            for (auto left = a.members.begin(), right = b.members.begin(); left != a.members.end();
                 ++left, ++right) {
                if (left->first != right->first || !sameAsWritten(*left->second, *right->second)) {
                    return false;
                }
            }
            return true;
        case PrefNode::Kind::array:
            if (a.elements.size() != b.elements.size()) return false;
            for (std::size_t i = 0; i < a.elements.size(); ++i) {
                if (!sameAsWritten(*a.elements[i], *b.elements[i])) return false;
            }
            return true;
        case PrefNode::Kind::string:
            return a.text == b.text;
        case PrefNode::Kind::number:
            return writtenAlike(hdi::core::internal::formatPrefsNumber(a.realValue()),
                                hdi::core::internal::formatPrefsNumber(b.realValue()));
        case PrefNode::Kind::boolean:
            return a.flag == b.flag;
        case PrefNode::Kind::null:
            return true;
    }
    return false;
}

std::string stored(const PrefNode& document) {
    return hdi::core::internal::bytesFromPrefsText(hdi::core::internal::writePrefsText(document));
}

[[noreturn]] void fail(const char* what) {
    std::fputs(what, stderr);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hdi::core::internal;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const PrefNodePtr read = readPrefsText(prefsTextFromBytes(bytes));
    // Read straight from the bytes, the file gives the document its text gives.
    const PrefNodePtr straight = readPrefsBytes(bytes);
    if ((straight != nullptr) != (read != nullptr) ||
        (read && writePrefsText(*straight) != writePrefsText(*read))) {
        fail("the bytes read straight give another document than their text\n");
    }
    if (!read) return 0;
    const std::string written = stored(*read);
    const PrefNodePtr again = readPrefsText(prefsTextFromBytes(written));
    if (!again) fail("a written document is unreadable\n");
    if (!sameAsWritten(*read, *again)) fail("a written document reads back as another\n");
    // After one round the text is settled: read and written again, it stays byte for byte.
    const std::string settled = stored(*again);
    const PrefNodePtr third = readPrefsText(prefsTextFromBytes(settled));
    if (!third) fail("a written document is unreadable\n");
    if (stored(*third) != settled) fail("a document read back is written otherwise\n");
    return 0;
}
