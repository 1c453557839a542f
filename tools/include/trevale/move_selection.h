#pragma once

// Moves the selected art of the current document by endPoint - startPoint of the global state:
// whole objects through the host's transform, and of a partly selected path only the points whose
// anchor is selected, each with its two control points.
void moveSelection();
