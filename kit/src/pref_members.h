// The members of a preferences object: one list in the byte order of their keys, the order the
// file holds them in. A list rather than a tree, because a document is read and written far more
// often than a member is added to it: reading appends each member at the end (a file this program
// wrote is in order already) and writing walks the list, without a heap block for each member.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hdi::core::internal {

struct PrefNode;

class PrefMembers {
  public:
    using Member = std::pair<std::string, std::shared_ptr<PrefNode>>;
    using iterator = std::vector<Member>::iterator;
    using const_iterator = std::vector<Member>::const_iterator;

    iterator begin() { return list_.begin(); }
    iterator end() { return list_.end(); }
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }
    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }

    // end() when no member has the key.
    iterator find(std::string_view key);
    const_iterator find(std::string_view key) const;
    std::size_t count(std::string_view key) const { return find(key) == end() ? 0 : 1; }
    // Throws std::out_of_range when no member has the key.
    const std::shared_ptr<PrefNode>& at(std::string_view key) const;

    // Adds the member in its place unless one has the key already; that member either way, and
    // whether it was added.
    std::pair<iterator, bool> try_emplace(std::string_view key, std::shared_ptr<PrefNode> value);

    // Reading: members are appended as they come, and the list is put in order once the object
    // is whole. Until then no other operation may be used.
    void append(std::string_view key, std::shared_ptr<PrefNode> value);
    // Sorts the members by key; of two with one key, the one appended first stays.
    void settle();

  private:
    // The first member whose key is not less than the key.
    iterator lowerBound(std::string_view key);
    const_iterator lowerBound(std::string_view key) const;

    std::vector<Member> list_;
    bool inOrder_ = true;  // every member appended so far came after the one before it
};

}  // namespace hdi::core::internal
