// The session trevale-host replays when it is given none: the demo. It draws an isometric box
// with the line tool, each edge that starts on an end of the previous one joined to it as a user
// would draw them, then raises the box's top along the vertical axis with the mover.
#pragma once

namespace runner {

inline constexpr const char* defaultSessionName = "(built-in demo)";
inline constexpr const char* defaultSession = R"(# Start the host with the plug-in.
load
start
# A new preferences file leaves automatic joining off: the demo turns it on in the plug-in's
# preferences dialog, opened from its menu item.
dialog "Trevale Preferences": click "Automatically concatenate lines"; click "OK"
menu "Morvane Plugins" "Trevale..."
new document 600 500
tool Orthavel

# The outline, one path: each edge starts on the end of the last, so it is joined on.
# The drags wander off the axes on purpose; the tool holds them to the nearest axis.
down 196.077 360          # bottom left corner, on empty canvas
drag 250 380
drag 300 420
up 300 420                # along the X axis back to the front corner
down 300 420
drag 350 395
drag 403.923 360
up 403.923 360            # along the Z axis to the right corner
down 403.923 360
drag 400 300
drag 403.923 240
up 403.923 240            # up the Y axis
down 403.923 240
drag 350 205
drag 300 180
up 300 180                # back along the X axis to the top's far corner
down 300 180
drag 250 215
drag 196.077 240
up 196.077 240            # along the Z axis, reversed
down 196.077 240
drag 190 300
drag 196.077 359
up 196.077 359            # down the Y axis, ending on the first corner

# The inner edges: up from the front corner (a middle anchor, so a new path), then on to the
# right along the top (joined to that new path), then from its middle to the left.
down 300 420
drag 300 300
up 300 300
down 300 300
drag 350 270
drag 403.923 241
up 403.923 241
down 300 300
drag 250 270
drag 196.077 240
up 196.077 240

# Raise the top face by 60 along the vertical axis with the mover.
deselect
select point 1 3
select point 1 4
select point 1 5
select point 2 1
select point 2 2
select art 3
tool Dunmaro
down 300 300
drag 305 280
drag 302 240
up 302 240
quit
)";

}  // namespace runner
