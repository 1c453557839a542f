// The interface a host offers its modules. Every message carries a pointer to it.
//
// Calls that name a thing (art, tool, document) that does not exist are misuse: the host reports
// them loudly (it throws hostapi::Misuse) instead of guessing. A module's kit turns such an
// exception into an error status at the module boundary.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "hostapi/menu_suite.h"
#include "hostapi/types.h"

namespace hostapi {

// Thrown by the host when a module breaks one of its rules; the text names the rule.
class Misuse : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class Host {
  public:
    virtual ~Host() = default;

    // --- Application ---------------------------------------------------------------------------
    virtual int majorVersion() const = 0;
    virtual int bitness() const = 0;
    // The module tells the host the name it goes by; the host writes it in its transcript.
    virtual void setPluginName(PluginRef plugin, const std::string& name) = 0;
    // The folder of the user's profile, made when missing: a module keeps its own files below it,
    // as it would in the user's local application-data folder.
    virtual std::string profileFolder() const = 0;

    // --- Application preferences: integers under (prefix, key), kept from one start to the next.
    // False when nothing is stored under the pair; value is then left as it was.
    virtual bool getIntegerPreference(const std::string& prefix, const std::string& key,
                                      std::int32_t& value) = 0;
    virtual bool putIntegerPreference(const std::string& prefix, const std::string& key,
                                      std::int32_t value) = 0;

    // --- User interface agent --------------------------------------------------------------------
    // A modal message with one OK button; returns when it is closed.
    virtual void showAlert(PluginRef plugin, const std::string& message) = 0;
    // A modal question with two buttons; returns 1 for the first button, 2 for the second.
    virtual int askQuestion(PluginRef plugin, const std::string& message, const std::string& first,
                            const std::string& second) = 0;

    // --- Menus: the host's menu suite ----------------------------------------------------------
    virtual MenuSuite& menus() = 0;

    // --- Toolbox ---------------------------------------------------------------------------------
    // Adds a tool; returns its handle. Throws Misuse for a name the module already used.
    virtual ToolHandle addTool(PluginRef plugin, const ToolDefinition& definition) = 0;
    // The tool's 16-bit number, unique among the tools of this run.
    virtual std::int16_t toolNumber(ToolHandle tool) const = 0;
    virtual void removeTool(PluginRef plugin, ToolHandle tool) = 0;
    // Makes one of the host's built-in cursors the current cursor.
    virtual void setCursor(PluginRef plugin, int cursorId) = 0;
    // The modifier keys held now (ModifierBits).
    virtual std::uint32_t modifierKeys() const = 0;
    // Asks the host to take back the document changes the module made while it handled the
    // previous tool event of the current gesture (its preview).
    virtual void undoPreviousToolEvent(PluginRef plugin) = 0;

    // --- Documents -------------------------------------------------------------------------------
    virtual DocumentHandle currentDocument() const = 0;  // 0 when none is open
    virtual int documentCount() const = 0;
    virtual double viewZoom(DocumentHandle document) const = 0;
    // The art group of the document's current layer.
    virtual ArtHandle currentLayerGroup(DocumentHandle document) const = 0;
    virtual void deselectAll(DocumentHandle document) = 0;
    virtual bool hasSelectedArt(DocumentHandle document) const = 0;
    // Art that is selected and whose container is not wholly selected, in paint order from the
    // bottom: a wholly selected group is listed, not its members; a partly selected path is listed.
    virtual std::vector<ArtHandle> selectedArt(DocumentHandle document) const = 0;
    // Hit test at a location; tolerance in view pixels. request is a set of HitRequestBits.
    virtual HitResult hitTest(DocumentHandle document, Point location, int request,
                              double tolerancePixels) const = 0;

    // --- Art -------------------------------------------------------------------------------------
    virtual ArtHandle newArt(ArtKind kind, PaintOrder order, ArtHandle reference) = 0;
    // A new open path of the given points above all other art of the current document, with the
    // host's default style.
    virtual ArtHandle newPath(DocumentHandle document, const std::vector<SegPoint>& points) = 0;
    virtual void disposeArt(ArtHandle art) = 0;
    virtual bool artExists(ArtHandle art) const = 0;
    virtual ArtKind artKind(ArtHandle art) const = 0;
    // Selects the art wholly (every point of a path, every member of a group), or deselects it.
    virtual void selectArt(ArtHandle art, bool selected) = 0;
    virtual bool isArtSelected(ArtHandle art) const = 0;  // selected in part or whole
    // Moves the art (and everything inside it) by (dx, dy).
    virtual void translateArt(ArtHandle art, double dx, double dy) = 0;
    // Moves the art to the position given by placing it relative to reference art.
    virtual void reorderArt(ArtHandle art, PaintOrder order, ArtHandle reference) = 0;

    // --- Paths -----------------------------------------------------------------------------------
    virtual std::int16_t segmentCount(ArtHandle path) const = 0;
    virtual std::vector<SegPoint> segments(ArtHandle path, std::int16_t first,
                                           std::int16_t count) const = 0;
    // Overwrites count points from first; the path must already hold them.
    virtual void setSegments(ArtHandle path, std::int16_t first,
                             const std::vector<SegPoint>& points) = 0;
    // Grows the path with default points at its end, or shrinks it from its end.
    virtual void setSegmentCount(ArtHandle path, std::int16_t count) = 0;
    virtual void deleteSegments(ArtHandle path, std::int16_t first, std::int16_t count) = 0;
    virtual bool isClosed(ArtHandle path) const = 0;
    virtual void setClosed(ArtHandle path, bool closed) = 0;
    virtual void reversePath(ArtHandle path) = 0;
    virtual PathStyle pathStyle(ArtHandle path) const = 0;
    virtual void setPathStyle(ArtHandle path, const PathStyle& style) = 0;
    // SegmentSelectionBits of one point.
    virtual int segmentSelection(ArtHandle path, std::int16_t index) const = 0;
    // The points whose anchor is selected, in path order, and writing them back in that order
    // (exactly as many): one call each, where asking for the selection point by point and writing
    // the whole path would take a call for every point.
    virtual std::vector<SegPoint> selectedSegments(ArtHandle path) const = 0;
    virtual void setSelectedSegments(ArtHandle path, const std::vector<SegPoint>& points) = 0;
    virtual bool allSegmentsSelected(ArtHandle path) const = 0;
};

}  // namespace hostapi
