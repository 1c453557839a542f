/*
 * Finds a submenu group by title among the host's menu groups that are not top level, or makes a
 * new one under the given host group code when none matches.
 */
#include "mv/maker_menu.h"

#include <memory>

#include "hdi/core/illustrator.h"

namespace mv {

hdi::core::MenuGroup findOrMakeSubmenu(std::int32_t hostGroupCode, const std::string& title) {
    hdi::core::Illustrator* host = hdi::core::Illustrator::instance();
    const int count = host->menuGroupCount();
    for (int index = 0; index < count; ++index) {
        const std::unique_ptr<hdi::core::MenuGroup> group = host->menuGroupAt(index);
        // Top-level groups are skipped, so one with the same title is never reused.
        if (group == nullptr || group->isTopLevel()) continue;
        if (group->name() == title) {
            return hdi::core::MenuGroup(group->hostHandle(), group->parentItemHandle());
        }
    }
    return hdi::core::MenuGroup(hostGroupCode, title, true, 0, 0, 0);
}

}  // namespace mv
