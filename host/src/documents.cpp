// Documents, layers, and art as a whole: creating, placing, moving and removing it.
#include "host/documents.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "art_store.h"
#include "art_tree.h"
#include "misuse.h"

namespace host {

using detail::Node;
using hostapi::ArtHandle;
using hostapi::ArtKind;
using hostapi::DocumentHandle;
using hostapi::PaintOrder;

namespace {

// Sets only the kind and the owning document; every other field keeps Node's default until the
// caller fills it in before store creation.
Node newNode(ArtKind kind, DocumentHandle document) {
    Node node;
    node.kind = kind;
    node.document = document;
    return node;
}

// A group itself does not change, only what lies inside it.
void translateTree(detail::ArtStore& store, ArtHandle art, double dx, double dy) {
    // The node is not null-checked: translateArt has already checked the root, and every child
    // handle comes from the tree itself.
    const Node& node = *store.find(art);
    switch (node.kind) {
        case ArtKind::group:
            for (ArtHandle child : node.children) translateTree(store, child, dx, dy);
            break;
        case ArtKind::path:
            // The anchor and both control handles move together, so the curve's shape stays and
            // only its position changes.
            for (hostapi::SegPoint& p : store.changePoints(art)) {
                for (hostapi::Point* q : {&p.anchor, &p.in, &p.out}) {
                    q->x += dx;
                    q->y += dy;
                }
            }
            break;
        case ArtKind::placed: {
            // Only the corner moves; width and height stay as they were.
            Node& placed = store.change(art);
            placed.topLeft.x += dx;
            placed.topLeft.y += dy;
            break;
        }
    }
}

// True when moving every coordinate of art and what lies inside it by (dx, dy) keeps each one
// finite: near the largest double a finite offset still overflows to infinity.
bool staysFinite(const detail::ArtStore& store, ArtHandle art, double dx, double dy) {
    // Adds the offset exactly as translateTree does, so the test matches the move: x = 1.7e308
    // with dx = 1e308 sums to infinity and fails.
    const auto finite = [dx, dy](hostapi::Point p) {
        return std::isfinite(p.x + dx) && std::isfinite(p.y + dy);
    };
    const Node& node = *store.find(art);
    switch (node.kind) {
        case ArtKind::group:
            // Recurses into every child; an empty group has nothing to overflow and passes.
            return std::all_of(node.children.begin(), node.children.end(),
                               [&](ArtHandle child) { return staysFinite(store, child, dx, dy); });
        case ArtKind::path:
            return std::all_of(node.points.begin(), node.points.end(), [&](const auto& p) {
                return finite(p.anchor) && finite(p.in) && finite(p.out);
            });
        case ArtKind::placed:
            return finite(node.topLeft);
    }
    // Reached only for a kind outside the three handled ones.
    return true;
}

// Pre-order walk: each child comes before what lies inside it, in stored order. A group holding A,
// then a group G containing B, yields A, G, B. The group passed in is not itself added.
void collectInPaintOrder(const detail::ArtStore& store, const Node& group,
                         std::vector<ArtHandle>& out) {
    for (ArtHandle child : group.children) {
        out.push_back(child);
        const Node& node = *store.find(child);
        if (node.kind == ArtKind::group) collectInPaintOrder(store, node, out);
    }
}

}  // namespace

// The destructor is defined here, where ArtStore is a complete type, as unique_ptr needs.
Documents::Documents() : store_(std::make_unique<detail::ArtStore>()) {}
Documents::~Documents() = default;

// Documents.

DocumentHandle Documents::currentDocument() const {
    return store_->current();
}

int Documents::documentCount() const {
    return static_cast<int>(store_->documents().size());
}

double Documents::viewZoom(DocumentHandle document) const {
    return store_->document("DocumentSuite::viewZoom", document).zoom;
}

ArtHandle Documents::currentLayerGroup(DocumentHandle document) const {
    const detail::DocumentState& state =
        store_->document("DocumentSuite::currentLayerGroup", document);
    // newDocument gives each document its first layer, and addLayer points currentLayer at the
    // layer it appends.
    return state.layers[state.currentLayer].group;
}

DocumentHandle Documents::newDocument(double width, double height) {
    // The finiteness checks come first: NaN <= 0 is false, so a NaN width would pass the
    // comparison below.
    detail::checkFinite("newDocument", "width", width);
    detail::checkFinite("newDocument", "height", height);
    if (width <= 0 || height <= 0)
        detail::reportMisuse("newDocument", "width and height must be > 0");
    detail::DocumentState state;
    state.width = width;
    state.height = height;
    // The document is created before its layer group, because the group node must carry the
    // document's handle.
    const DocumentHandle document = store_->createDocument(std::move(state));
    const ArtHandle group = store_->create(newNode(ArtKind::group, document));
    store_->changeDocument(document).layers.push_back({"Layer 1", group});
    // A new document always becomes the current one.
    store_->setCurrent(document);
    return document;
}

void Documents::setZoom(DocumentHandle document, double zoom) {
    // The result is ignored; the lookup makes an unknown handle fail before the zoom is examined.
    store_->document("setZoom", document);
    // What a real host offers (3.125% to 64000%); far outside it the hit tolerance and the drag
    // threshold, view pixels divided by the zoom, would grow without bound or vanish.
    if (!(zoom >= minZoom && zoom <= maxZoom)) {
        char text[32];
        // to_chars writes the shortest form that reads back as the same double, so 0.01 prints as
        // "0.01".
        const auto end = std::to_chars(text, text + sizeof text, zoom).ptr;
        detail::reportMisuse("setZoom", "zoom " + std::string(text, end) +
                                            " lies outside the range a host offers, 1/32 to 640");
    }
    store_->changeDocument(document).zoom = zoom;
}

ArtHandle Documents::addLayer(DocumentHandle document, const std::string& name) {
    store_->document("addLayer", document);
    // The new layer goes above all others. Its name is not checked, so two layers may share one.
    const ArtHandle group = store_->create(newNode(ArtKind::group, document));
    detail::DocumentState& state = store_->changeDocument(document);
    state.layers.push_back({name, group});
    // With one layer present, the new layer gets index 1 and becomes current.
    state.currentLayer = state.layers.size() - 1;
    return group;
}

// Art.

ArtHandle Documents::newArt(ArtKind kind, PaintOrder order, ArtHandle reference) {
    // Rejects any value cast into ArtKind that is not one of the three known kinds.
    if (kind != ArtKind::group && kind != ArtKind::path && kind != ArtKind::placed) {
        detail::reportMisuse("ArtSuite::newArt",
                             "art kind " + std::to_string(static_cast<int>(kind)) + " is unknown");
    }
    // Every check runs before anything is created, so a refused call leaves nothing behind.
    const detail::Slot slot = detail::slotFor(*store_, "ArtSuite::newArt", order, reference);
    // A new group adds one level of nesting under the slot's parent; a path or placed art adds
    // none.
    detail::checkNesting(*store_, "ArtSuite::newArt", slot.parent, kind == ArtKind::group ? 1 : 0);
    // The new art belongs to the reference's document.
    Node node = newNode(kind, store_->find(reference)->document);
    // Only paths get the default style; groups and placed art keep Node's default.
    if (kind == ArtKind::path) node.style = defaultStyle();
    const ArtHandle art = store_->create(std::move(node));
    detail::link(*store_, art, slot);
    return art;
}

ArtHandle Documents::newPath(DocumentHandle document,
                             const std::vector<hostapi::SegPoint>& points) {
    const detail::DocumentState& state = store_->document("ArtSuite::newPath", document);
    detail::checkPoints("ArtSuite::newPath", points);
    // Above all other art: on top of the topmost layer, whichever layer is current.
    return addPath(state.layers.back().group, points, false, defaultStyle());
}

void Documents::disposeArt(ArtHandle art) {
    // A node with no parent is a layer's own group, which only goes away with its layer.
    const Node& node = store_->art("ArtSuite::disposeArt", art);
    if (node.parent == 0) {
        detail::reportMisuse("ArtSuite::disposeArt",
                             detail::describeArt(*store_, art) + " goes only with its layer");
    }
    // Detaches the art from its parent first, then erases it and everything inside it.
    detail::unlink(*store_, art);
    detail::eraseTree(*store_, art);
}

bool Documents::artExists(ArtHandle art) const {
    // Unlike the other queries, an unknown handle reports no misuse here and just gives false.
    return store_->find(art) != nullptr;
}

ArtKind Documents::artKind(ArtHandle art) const {
    return store_->art("ArtSuite::artKind", art).kind;
}

void Documents::translateArt(ArtHandle art, double dx, double dy) {
    // The handle, both offsets, and every coordinate of the tree are checked before anything
    // moves, so a refused move leaves all coordinates as they were.
    store_->art("ArtSuite::translateArt", art);
    detail::checkFinite("ArtSuite::translateArt", "dx", dx);
    detail::checkFinite("ArtSuite::translateArt", "dy", dy);
    if (!staysFinite(*store_, art, dx, dy)) {
        detail::reportMisuse("ArtSuite::translateArt",
                             "moving " + detail::describeArt(*store_, art) +
                                 " would take a coordinate past the largest finite number");
    }
    translateTree(*store_, art, dx, dy);
}

void Documents::reorderArt(ArtHandle art, PaintOrder order, ArtHandle reference) {
    const Node& node = store_->art("ArtSuite::reorderArt", art);
    if (node.parent == 0) {
        detail::reportMisuse("ArtSuite::reorderArt",
                             detail::describeArt(*store_, art) + " cannot be moved");
    }
    // The reference must exist too, and in the same document as the art.
    const Node& ref = store_->art("ArtSuite::reorderArt", reference);
    if (ref.document != node.document) {
        detail::reportMisuse("ArtSuite::reorderArt", detail::describeArt(*store_, art) +
                                                         " and the reference " +
                                                         detail::describeArt(*store_, reference) +
                                                         " lie in different documents");
    }
    // Placing art relative to itself or to something inside it would make the art its own
    // ancestor.
    if (detail::isWithin(*store_, reference, art)) {
        detail::reportMisuse("ArtSuite::reorderArt",
                             "the reference " + detail::describeArt(*store_, reference) + " is " +
                                 detail::describeArt(*store_, art) + " itself or lies inside it");
    }
    // Checks before anything changes.
    const detail::Slot slot = detail::slotFor(*store_, "ArtSuite::reorderArt", order, reference);
    // groupHeight is the nesting depth the moved art brings along to its new parent.
    detail::checkNesting(*store_, "ArtSuite::reorderArt", slot.parent,
                         detail::groupHeight(*store_, art));
    detail::unlink(*store_, art);
    // The slot is computed again because unlinking can shift the reference's index. If a parent
    // holds A, B, C and A moves above C, C sits at index 2 before the unlink and at index 1 after
    // it.
    detail::link(*store_, art, detail::slotFor(*store_, "ArtSuite::reorderArt", order, reference));
}

// Fixtures.

ArtHandle Documents::addPath(ArtHandle parent, const std::vector<hostapi::SegPoint>& points,
                             bool closed, const hostapi::PathStyle& style) {
    // group() requires the parent to be a group. The new path is appended last, so it paints on
    // top within its parent.
    const Node& group = store_->group("addPath", parent);
    detail::checkPoints("addPath", points);
    Node node = newNode(ArtKind::path, group.document);
    node.points = points;
    // One selection entry per point, all cleared; the dump reads one entry for each point.
    node.changeSelection().assign(points.size(), 0);
    node.closed = closed;
    node.style = style;
    const ArtHandle art = store_->create(std::move(node));
    // An index equal to the child count means the path goes at the end.
    detail::link(*store_, art, {parent, group.children.size()});
    return art;
}

ArtHandle Documents::addGroup(ArtHandle parent) {
    const Node& group = store_->group("addGroup", parent);
    // Adding a group must not take the nesting past its limit; paths and placed art add no depth.
    detail::checkNesting(*store_, "addGroup", parent, 1);
    const ArtHandle art = store_->create(newNode(ArtKind::group, group.document));
    detail::link(*store_, art, {parent, group.children.size()});
    return art;
}

ArtHandle Documents::addPlaced(ArtHandle parent, hostapi::Point topLeft, double width,
                               double height) {
    const Node& group = store_->group("addPlaced", parent);
    detail::checkFinite("addPlaced", "left", topLeft.x);
    detail::checkFinite("addPlaced", "top", topLeft.y);
    detail::checkFinite("addPlaced", "width", width);
    detail::checkFinite("addPlaced", "height", height);
    // A zero size is allowed here, unlike newDocument, which requires sizes above zero.
    if (width < 0 || height < 0) detail::reportMisuse("addPlaced", "width and height must be >= 0");
    Node node = newNode(ArtKind::placed, group.document);
    node.topLeft = topLeft;
    node.width = width;
    node.height = height;
    const ArtHandle art = store_->create(std::move(node));
    detail::link(*store_, art, {parent, group.children.size()});
    return art;
}

// Layers are walked bottom to top, each with its contents in paint order. The layer groups
// themselves are not listed.
std::vector<ArtHandle> Documents::artInPaintOrder(DocumentHandle document) const {
    std::vector<ArtHandle> out;
    for (const detail::Layer& layer : store_->document("artInPaintOrder", document).layers) {
        collectInPaintOrder(*store_, *store_->find(layer.group), out);
    }
    return out;
}

// Fill and stroke are both painted. The stroke is one unit wide, with butt caps, miter joins, a
// miter limit of 4 and no dashes.
hostapi::PathStyle Documents::defaultStyle() const {
    hostapi::PathStyle style;
    style.fill.paint = true;
    style.fill.color = {hostapi::ColorKind::gray, 0.0};
    style.stroke.paint = true;
    style.stroke.color = {hostapi::ColorKind::gray, 1.0};
    style.stroke.width = 1;
    style.stroke.cap = hostapi::LineCap::butt;
    style.stroke.join = hostapi::LineJoin::miter;
    style.stroke.miterLimit = 4;
    style.stroke.dashes.clear();
    style.stroke.dashOffset = 0;
    return style;
}

// Journal.

void Documents::startRecording() {
    // These calls pass straight to the store. HostApp's mouseDown, mouseDrag and mouseUp use them
    // to frame each gesture.
    store_->startRecording();
}
void Documents::rollBack() {
    store_->rollBack();
}
void Documents::stopRecording() {
    store_->stopRecording();
}
bool Documents::isRecording() const {
    return store_->isRecording();
}
void Documents::pauseRecording() {
    store_->pauseRecording();
}
void Documents::resumeRecording() {
    store_->resumeRecording();
}

}  // namespace host
