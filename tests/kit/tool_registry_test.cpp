// What the kit keeps of a tool once the tool has left the toolbox: nothing that outlives the host.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "hdi/core/button.h"
#include "hdi/core/tool.h"
#include "support/dialog_fixture.h"
#include "tool_data.h"
#include "widget_access.h"

using namespace hdi::core;

namespace {

TEST_F(DialogTest, AReleasedToolIsForgottenWithItsOptionsDialog) {
    struct Case {
        const char* how;
        std::function<void(Tool&)> release;
    };
    const Case cases[] = {{"by the plug-in", [](Tool& tool) { tool.release(); }},
                          {"by the kit's clean-up", [](Tool&) { internal::releaseAllTools(); }}};
    const hostapi::PluginRef plugin = host_.loadLinked();
    KitScope scope(app(), plugin);
    for (const Case& c : cases) {
        std::weak_ptr<internal::DialogData> kept;
        Tool tool(-2, -2, "Opts", "Opts", 1, 1);
        const Tool copy = tool;  // the plug-in may hold the tool in more than one place
        {
            ModalDialog options("Opts Settings", Size(100, 40));
            options.addWidget(Button(Point(10, 10), "OK", 40));
            tool.setOptionsDialog(options);
            kept = DialogAccess::data(options);
            script("\"Opts Settings\": press enter");
            app().doubleClickTool("Opts");  // it becomes the plug-in's current tool
            c.release(tool);
            EXPECT_TRUE(copy.isEmpty()) << c.how;
            EXPECT_TRUE(app().toolbox().tools().empty()) << c.how;
        }
        // The dialog went with its last wrapper, though the released tool is still held, so its
        // window never reaches a later host.
        EXPECT_TRUE(kept.expired()) << c.how;
    }
}

}  // namespace
