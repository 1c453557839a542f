/*
 * Keeps a built-in cursor id and has the host's tool suite show it.
 */
#include "hdi/core/cursor.h"

#include "host_access.h"

namespace hdi::core {

Cursor::Cursor(int builtinId) : id_(builtinId) {}

void Cursor::enable() const {
    internal::tools("Cursor::enable").setCursor(internal::pluginRef(), id_);
}

}  // namespace hdi::core
