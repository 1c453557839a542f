// The plug-in's single global state object: the axes, the two options, the state of the current
// mouse gesture and the companion CAD plug-in's last answer. Only the host's main thread touches
// it, so nothing is locked.
#pragma once

#include <string>

#include "hdi/core/angle.h"
#include "hdi/core/artboard_point.h"
#include "hdi/core/host_handles.h"
#include "mv/base_globals.h"

// The companion plug-in's last view angles, in degrees, as the companion measures them.
struct CadToolsSettings {
    double viewZAngle = 0;
    double viewXAngle = 0;
};

class mvGlobals : public mvBaseGlobals {
  public:
    mvGlobals();
    mvGlobals(const mvGlobals&) = default;
    ~mvGlobals() override = default;
    mvGlobals& operator=(const mvGlobals& other);

    hdi::core::ArtboardPoint startPoint;  // start of the current mouse gesture
    hdi::core::ArtboardPoint endPoint;    // end of the current drag after the axis constraint
    bool dragging = false;                // a drag event has been handled in the current gesture
    bool joinCandidate = false;  // the line tool's mouse-down hit an end anchor of an open path
    bool controlDown = false;    // modifier keys at the last drag event
    bool altDown = false;
    bool shiftDown = false;
    hdi::core::ArtHandle hitPath = 0;  // art hit at the line tool's mouse-down, not owned; 0 = none
    hdi::core::Angle xAxisAngle;       // direction of the X axis
    hdi::core::Angle yAxisAngle;       // direction of the Y axis; always 90 degrees
    hdi::core::Angle zAxisAngle;       // direction of the Z axis
    bool autoConcat = true;            // join a new line to the open path it starts on
    bool useCadToolsSettings = true;   // take the axes from the companion when a tool is selected
    CadToolsSettings cadTools;
};

extern mvGlobals theGlobals;

// Texts of the companion plug-in query, built when the module loads.
extern const std::string cadToolsCaller;
extern const std::string cadVersionSelector;
extern const std::string cadScaleSelector;
extern const std::string cadAxoViewSelector;
