// The maker's submenus, which every plug-in of the maker loaded in one host shares: the first of
// them to start makes the submenu, every later one finds it and adds only its own item.
#pragma once

#include <cstdint>
#include <string>

#include "hdi/core/menu_group.h"

namespace mv {

// The first of the host's submenus, in the host's order, whose title is exactly title (byte for
// byte; a top-level group never counts, whatever its name), or else a new submenu of that title
// in the host's group of that code. Empty when none is found and the host makes none.
hdi::core::MenuGroup findOrMakeSubmenu(std::int32_t hostGroupCode, const std::string& title);

}  // namespace mv
