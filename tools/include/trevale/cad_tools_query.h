// Asking the companion CAD plug-in (when it is loaded) for its current axonometric view.
#pragma once

// Asks the companion for its version, its current scale and its current view, in this order,
// stopping at the first request that fails. True when all three succeeded: the view's Z and X
// angles are then in theGlobals.cadTools. False when no document is open (the axes are then set
// to the defaults), the companion is absent or older than 11.1.2, or any request is refused,
// undelivered, answered as invalid or its block not taken back. The record keeps what it held,
// except after a valid view answer whose block the host failed to take back: it then holds that
// view although the query failed, and the caller reads it only after a query that succeeded. No
// message is shown.
bool queryCadToolsSettings();
