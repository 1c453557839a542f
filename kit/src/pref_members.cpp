/*
 * Keeps an object's members in one vector sorted by the bytes of their keys, and finds them by
 * binary search through lowerBound. Reading uses append, which adds at the end without searching
 * and only notes whether the order still holds; settle then sorts the list once and drops later
 * duplicates. find, at, count and try_emplace assume a sorted list, so settle must run after the
 * last append and before any of them.
 */
#include "pref_members.h"

#include <algorithm>
#include <stdexcept>

#include "pref_node.h"

namespace hdi::core::internal {
namespace {

// std::string_view compares bytes as unsigned values, a prefix first, as std::string does.
bool keyBefore(const PrefMembers::Member& member, std::string_view key) {
    return std::string_view(member.first) < key;
}

}  // namespace

PrefMembers::iterator PrefMembers::lowerBound(std::string_view key) {
    return std::lower_bound(list_.begin(), list_.end(), key, keyBefore);
}

PrefMembers::const_iterator PrefMembers::lowerBound(std::string_view key) const {
    return std::lower_bound(list_.begin(), list_.end(), key, keyBefore);
}

PrefMembers::iterator PrefMembers::find(std::string_view key) {
    const auto found = lowerBound(key);
    // lowerBound stops at the first key not less than the one sought, so it is a match only when
    // equal: with keys "a" and "c", finding "b" stops at "c" and gives end().
    return found != list_.end() && found->first == key ? found : list_.end();
}

PrefMembers::const_iterator PrefMembers::find(std::string_view key) const {
    const auto found = lowerBound(key);
    return found != list_.end() && found->first == key ? found : list_.end();
}

const std::shared_ptr<PrefNode>& PrefMembers::at(std::string_view key) const {
    const auto found = find(key);
    if (found == list_.end()) throw std::out_of_range("no member " + std::string(key));
    return found->second;
}

std::pair<PrefMembers::iterator, bool> PrefMembers::try_emplace(std::string_view key,
                                                                std::shared_ptr<PrefNode> value) {
    const auto place = lowerBound(key);
    if (place != list_.end() && place->first == key) return {place, false};
    // Inserting at the lower bound keeps the list sorted without settle; the vector shifts every
    // later member and invalidates iterators held into it.
    return {list_.emplace(place, std::string(key), std::move(value)), true};
}

void PrefMembers::append(std::string_view key, std::shared_ptr<PrefNode> value) {
    if (inOrder_ && !list_.empty()) {
        // Only the last key is compared: appending "b" after "b" drops the new one at once, while
        // "b" after "c" clears inOrder_; duplicates that are not adjacent are left for settle.
        const int order = list_.back().first.compare(key);
        if (order == 0) return;  // the first one stays
        if (order > 0) inOrder_ = false;
    }
    list_.emplace_back(std::string(key), std::move(value));
}

void PrefMembers::settle() {
    // A list still in order has strictly rising keys, since an equal key was dropped on append, so
    // there is nothing to sort or remove.
    if (inOrder_) return;
    // A stable sort keeps members with equal keys in the order they were appended, which is what
    // lets unique keep the first one read.
    std::stable_sort(list_.begin(), list_.end(),
                     [](const Member& a, const Member& b) { return a.first < b.first; });
    // Of each run of equal keys the first, the one read first, is kept.
    const auto kept = std::unique(list_.begin(), list_.end(), [](const Member& a, const Member& b) {
        return a.first == b.first;
    });
    list_.erase(kept, list_.end());
    inOrder_ = true;
}

}  // namespace hdi::core::internal
