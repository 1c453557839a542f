#include "hdi/core/preferences.h"

#include <limits>

#include "atomicfile/atomic_file.h"
#include "atomicfile/small_file.h"
#include "host_access.h"
#include "native_path.h"
#include "pref_node.h"
#include "pref_reader.h"
#include "pref_writer.h"

namespace hdi::core {
namespace {

using internal::PrefNode;
using internal::PrefNodePtr;

// What the module's log keeps of a preferences file that is left as it is; said only where a host
// is there to keep it.
void reportLeftAsItIs(const std::filesystem::path& file, const std::string& why) {
    if (!internal::hasHost()) return;
    internal::application("Preferences::load")
        .log(internal::pluginRef(), "preferences file " + file.string() + " cannot be read (" +
                                        why + "): it is left as it is, not saved over, and the " +
                                        "defaults are used until it can be read");
}

PrefNodePtr documentOf(const std::optional<std::string>& bytes) {
    PrefNodePtr root = bytes ? internal::readPrefsBytes(*bytes) : nullptr;
    if (!root || root->kind != PrefNode::Kind::object) root = PrefNode::makeObject();
    auto& prefs = root->members.try_emplace("Prefs", nullptr).first->second;
    if (!prefs) prefs = PrefNode::makeObject();
    if (prefs->kind == PrefNode::Kind::object) {
        prefs->members.try_emplace("__vn", PrefNode::makeInteger(0));
        prefs->members.try_emplace("__vs", PrefNode::makeString({}));
        prefs->members.try_emplace("SaveCount", PrefNode::makeInteger(0));
    }
    return root;
}

PrefNode* prefsOf(const PrefNodePtr& root) {
    if (!root) return nullptr;
    const auto found = root->members.find("Prefs");
    if (found == root->members.end() || found->second->kind != PrefNode::Kind::object) {
        return nullptr;
    }
    return found->second.get();
}

// The member key of "Prefs" when it is of the kind; the default, added as the member when there
// is none, or kept apart from the document when a member of another kind is in the way.
bool bindMember(const PrefNodePtr& root, const std::string& key, PrefNodePtr defaultValue,
                std::shared_ptr<PrefNode>& node) {
    PrefNode* prefs = prefsOf(root);
    if (prefs == nullptr) {
        node = std::move(defaultValue);
        return false;
    }
    const auto [member, added] = prefs->members.try_emplace(key, defaultValue);
    node = added || member->second->kind == defaultValue->kind ? member->second : defaultValue;
    return true;
}

}  // namespace

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

bool Preferences::load(const std::string& path) {
    if (path.empty()) return false;
    const std::filesystem::path file = internal::nativePath(path);
    const atomicfile::SmallFile stored = atomicfile::readSmallFile(file, maximumFileSize);
    root_ = documentOf(stored.bytes);
    leftAsItIs_.reset();
    if (stored.unreadable()) {
        // Whatever is there was never read: replacing it would lose the user's values.
        leftAsItIs_ = file;
        reportLeftAsItIs(file, stored.why);
    }
    return true;
}

bool Preferences::reload(const std::string& path) {
    return load(path);
}

bool Preferences::isEmpty() const {
    return root_ == nullptr;
}

bool Preferences::save(const std::string& path) {
    if (!root_ || path.empty()) return false;
    const std::filesystem::path file = internal::nativePath(path);
    if (leftAsItIs_ && *leftAsItIs_ == file) return false;
    if (PrefNode* prefs = prefsOf(root_)) {
        const auto count = prefs->members.find("SaveCount");
        if (count != prefs->members.end() && count->second->kind == PrefNode::Kind::number) {
            const std::int64_t saves = count->second->integerValue();
            // At the limit the count stays there rather than wrap to a negative number.
            count->second->setInteger(
                saves == std::numeric_limits<std::int64_t>::max() ? saves : saves + 1);
        }
    }
    try {
        atomicfile::replaceFileAtomically(file, internal::writePrefsBytes(*root_), seam_);
    } catch (const atomicfile::FolderNotFlushed&) {
        // Every byte is in the new file and it has replaced the old one: the save is done, even
        // though a crash of the machine before the folder reaches the disk may undo it.
    } catch (const std::exception&) {
        return false;  // the old file is untouched
    }
    return true;
}

bool Preferences::stringPref(const std::string& key, const std::string& defaultValue,
                             StringPref& pref) {
    return bindMember(root_, key, PrefNode::makeString(defaultValue), pref.node_);
}

bool Preferences::integerPref(const std::string& key, std::int64_t defaultValue, NumberPref& pref) {
    return bindMember(root_, key, PrefNode::makeInteger(defaultValue), pref.node_);
}

bool Preferences::numberPref(const std::string& key, double defaultValue, NumberPref& pref) {
    return bindMember(root_, key, PrefNode::makeReal(defaultValue), pref.node_);
}

bool Preferences::boolPref(const std::string& key, bool defaultValue, BoolPref& pref) {
    return bindMember(root_, key, PrefNode::makeBoolean(defaultValue), pref.node_);
}

}  // namespace hdi::core
