/*
 * Defines the single global state object and the companion query texts; the constructor starts the
 * axes at the isometric defaults, and assignment copies the base's part, then every field.
 */
#include "trevale/globals.h"

using hdi::core::Angle;

// Defined before theGlobals in this one file, so they are built before it and freed after it.
const std::string cadToolsCaller = "HDI_CADTOOLS";
const std::string cadVersionSelector = "PUB_MSG_GET_VERSION";
const std::string cadScaleSelector = "PUB_MSG_GET_CURR_SCALE";
const std::string cadAxoViewSelector = "PUB_MSG_GET_CURR_AXO_VIEW";

mvGlobals theGlobals;

// Z 30, X 150 and Y 90 degrees, as resetDefaultAxes sets them; the other fields keep their
// in-class initial values.
mvGlobals::mvGlobals()
    : xAxisAngle(150, Angle::Unit::degrees),
      yAxisAngle(90, Angle::Unit::degrees),
      zAxisAngle(30, Angle::Unit::degrees) {}

mvGlobals& mvGlobals::operator=(const mvGlobals& other) {
    mvBaseGlobals::operator=(other);
    startPoint = other.startPoint;
    endPoint = other.endPoint;
    dragging = other.dragging;
    joinCandidate = other.joinCandidate;
    controlDown = other.controlDown;
    altDown = other.altDown;
    shiftDown = other.shiftDown;
    // Only the handle is copied; neither object owns the art it names.
    hitPath = other.hitPath;
    xAxisAngle = other.xAxisAngle;
    yAxisAngle = other.yAxisAngle;
    zAxisAngle = other.zAxisAngle;
    autoConcat = other.autoConcat;
    useCadToolsSettings = other.useCadToolsSettings;
    cadTools = other.cadTools;
    return *this;
}
