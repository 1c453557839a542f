// Where the reader's nodes come from. A document of many members would otherwise take a heap block
// for every node when it is read and give each back when it goes; the pool carves the nodes of one
// read from a few large blocks instead, and frees the blocks when the last of those nodes goes.
// Nodes stay ordinary shared nodes: a value bound to one keeps it, and its blocks, alive after the
// document is gone.
#pragma once

#include "pref_node.h"

namespace hdi::core::internal {

class PrefNodePool {
  public:
    PrefNodePool();
    // The blocks stay while any node made from them is held.
    ~PrefNodePool();
    PrefNodePool(const PrefNodePool&) = delete;
    PrefNodePool& operator=(const PrefNodePool&) = delete;

    // A node of the kind with its value unset; one pool is used by one thread at a time.
    PrefNodePtr make(PrefNode::Kind kind);

    struct Blocks;

  private:
    Blocks* blocks_;
};

}  // namespace hdi::core::internal
