// Asking the companion CAD plug-in (when it is loaded) for its current axonometric view.
#pragma once

// Asks the companion for its version, its current scale and its current view, in this order,
// stopping at the first request that fails. True when all three succeeded: the view's Z and X
// angles are then in theGlobals.cadTools. False, with the record as it was, when no document is
// open (the axes are then set to the defaults), the companion is absent or older than 11.1.2, or
// any request is refused, undelivered or answered as invalid. No message is shown.
bool queryCadToolsSettings();
