#include <gtest/gtest.h>

#include "documents_fixture.h"
#include "support/near.h"

namespace host::testing {
namespace {

using hostapi::ArtHandle;

// A drawing with something of every kind, partly selected.
class UndoTest : public DocumentTest {
  protected:
    void SetUp() override {
        open = path({{0, 0}, {10, 0}, {20, 5}});
        group = docs.addGroup(layer);
        member = docs.addPath(group, polyline({{1, 1}, {2, 2}}), true, docs.defaultStyle());
        placed = docs.addPlaced(group, {3, 3}, 4, 4);
        docs.setSegmentSelection(open, 1, hostapi::selectedAnchor | hostapi::selectedOut);
        before = docs.dump(doc);
    }

    // Changes of every kind, as a tool event's preview could make them.
    ArtHandle changeEverything() {
        const ArtHandle made = docs.newPath(doc, polyline({{5, 5}, {6, 6}}));
        docs.selectArt(made, true);
        docs.setSegments(open, 0, polyline({{-1, -1}}));
        docs.moveSelectedSegments(open, {-2, -2});
        docs.reversePath(open);
        docs.setSegmentCount(open, 5);
        docs.setClosed(open, true);
        hostapi::PathStyle style = docs.defaultStyle();
        style.stroke.dashes = {3, 2};
        docs.setPathStyle(open, style);
        docs.translateArt(group, 7, 7);
        docs.selectArt(group, true);
        docs.reorderArt(open, hostapi::PaintOrder::insideOnTop, group);
        docs.disposeArt(group);
        docs.deselectAll(doc);
        docs.addLayer(doc, "Preview");
        docs.setZoom(doc, 3);
        return made;
    }

    ArtHandle open = 0, group = 0, member = 0, placed = 0;
    std::string before;
};

TEST_F(UndoTest, RollBackRestoresTheDocumentExactlyWithTheSameHandles) {
    docs.startRecording();
    const ArtHandle made = changeEverything();
    ASSERT_NE(docs.dump(doc), before);
    docs.rollBack();
    EXPECT_EQ(docs.dump(doc), before);
    EXPECT_FALSE(docs.artExists(made));
    for (ArtHandle h : {open, group, member, placed}) EXPECT_TRUE(docs.artExists(h)) << h;
    EXPECT_EQ(docs.viewZoom(doc), 1.0);
    EXPECT_EQ(docs.currentLayerGroup(doc), layer);
    // The rolled-back creation's handle is not handed out again.
    EXPECT_GT(path({{0, 0}}), made);
}

TEST_F(UndoTest, RecordingGoesOnAfterRollBackUntilStopped) {
    docs.startRecording();
    changeEverything();
    docs.rollBack();
    EXPECT_TRUE(docs.isRecording());
    changeEverything();
    docs.rollBack();
    EXPECT_EQ(docs.dump(doc), before);

    docs.translateArt(open, 1, 0);
    const std::string moved = docs.dump(doc);
    docs.stopRecording();
    EXPECT_FALSE(docs.isRecording());
    EXPECT_EQ(docs.dump(doc), moved);
    // Nothing recorded, nothing taken back.
    docs.rollBack();
    EXPECT_EQ(docs.dump(doc), moved);
    docs.startRecording();
    EXPECT_NE(misuseText([&] { docs.startRecording(); }).find("already running"),
              std::string::npos);
}

TEST_F(UndoTest, RollBackTakesBackANewDocument) {
    docs.startRecording();
    const hostapi::DocumentHandle other = docs.newDocument(10, 10);
    const ArtHandle otherLayer = docs.currentLayerGroup(other);
    docs.rollBack();
    EXPECT_EQ(docs.documentCount(), 1);
    EXPECT_EQ(docs.currentDocument(), doc);
    EXPECT_FALSE(docs.artExists(otherLayer));
}

// A stopped recording forgets the current document it kept: a later recording takes back only
// what it recorded itself.
TEST_F(UndoTest, AStoppedRecordingForgetsTheCurrentDocument) {
    docs.startRecording();
    const hostapi::DocumentHandle second = docs.newDocument(100, 100);
    docs.stopRecording();
    docs.startRecording();
    docs.rollBack();
    EXPECT_EQ(docs.currentDocument(), second);
    docs.stopRecording();
}

// What a user changes between two tool events survives the undo of the first event: the journal
// records the module only, and its undo gives the drawing the user's changes alone would give.
// Each case pairs a module's preview with a user's change that touches the same art, the case the
// journal's whole-art before-images would otherwise get wrong.
struct Drawing {
    Documents& docs;
    hostapi::DocumentHandle doc;
    ArtHandle layer, open, group, member, placed, doomed;
};

Drawing drawingIn(Documents& docs) {
    const hostapi::DocumentHandle doc = docs.newDocument(800, 600);
    const ArtHandle layer = docs.currentLayerGroup(doc);
    const ArtHandle open =
        docs.addPath(layer, polyline({{0, 0}, {10, 0}, {20, 5}}), false, docs.defaultStyle());
    const ArtHandle group = docs.addGroup(layer);
    const ArtHandle member =
        docs.addPath(group, polyline({{1, 1}, {2, 2}}), true, docs.defaultStyle());
    const ArtHandle placed = docs.addPlaced(group, {3, 3}, 4, 4);
    const ArtHandle doomed =
        docs.addPath(layer, polyline({{50, 50}, {60, 60}}), false, docs.defaultStyle());
    docs.setSegmentSelection(open, 1, hostapi::selectedAnchor | hostapi::selectedOut);
    docs.selectArt(member, true);
    return {docs, doc, layer, open, group, member, placed, doomed};
}

// The dump, and which of the first handles name art: art left out of every group shows too.
std::string drawingOf(const Documents& docs, hostapi::DocumentHandle doc) {
    std::string text = docs.dump(doc) + "art";
    for (ArtHandle art = 1; art <= 40; ++art) {
        if (docs.artExists(art)) text += " " + std::to_string(art);
    }
    return text;
}

struct PausedCase {
    const char* name;
    void (*module)(const Drawing&);  // while the module handles an event
    void (*user)(const Drawing&);    // before the next one
};

const PausedCase pausedCases[] = {
    {"PathOnTheLayerOfALinePreview",
     [](const Drawing& d) {
         d.docs.newPath(d.doc, polyline({{5, 5}, {6, 6}}));
     },
     [](const Drawing& d) {
         d.docs.addPath(d.layer, polyline({{7, 7}, {8, 8}}), false, d.docs.defaultStyle());
     }},
    {"GroupAndPlacedArtOnTheLayerOfASelectedPreview",
     [](const Drawing& d) {
         d.docs.selectArt(d.docs.newPath(d.doc, polyline({{5, 5}})), true);
     },
     [](const Drawing& d) {
         const ArtHandle made = d.docs.addGroup(d.layer);
         d.docs.addPath(made, polyline({{7, 7}, {8, 8}}), false, d.docs.defaultStyle());
         d.docs.addPlaced(d.layer, {9, 9}, 1, 1);
     }},
    {"SelectAllWithAPreview",
     [](const Drawing& d) {
         d.docs.newPath(d.doc, polyline({{5, 5}, {6, 6}}));
     },
     [](const Drawing& d) {
         for (const ArtHandle art : d.docs.artInPaintOrder(d.doc)) d.docs.selectArt(art, true);
     }},
    {"DeselectAllAfterAMove",
     [](const Drawing& d) {
         d.docs.translateArt(d.open, 3, 4);
         d.docs.translateArt(d.group, 3, 4);
     },
     [](const Drawing& d) { d.docs.deselectAll(d.doc); }},
    {"SelectWhollyAfterAMove",
     [](const Drawing& d) {
         d.docs.translateArt(d.open, 3, 4);
         d.docs.translateArt(d.group, 3, 4);
     },
     [](const Drawing& d) {
         d.docs.selectArt(d.open, true);
         d.docs.selectArt(d.placed, true);
     }},
    {"SelectAPointOfAMovedPath",
     [](const Drawing& d) {
         d.docs.setSegments(d.open, 1, polyline({{11, 1}}));
     },
     [](const Drawing& d) {
         d.docs.setSegmentSelection(d.open, 2, hostapi::selectedAnchor | hostapi::selectedIn);
     }},
    {"DeselectTheMovedPoint",
     [](const Drawing& d) {
         d.docs.setSegments(d.open, 1, polyline({{11, 1}}));
     },
     [](const Drawing& d) { d.docs.setSegmentSelection(d.open, 1, 0); }},
    {"SelectAPointOfAReversedPath", [](const Drawing& d) { d.docs.reversePath(d.open); },
     [](const Drawing& d) { d.docs.setSegmentSelection(d.open, 0, hostapi::selectedAnchor); }},
    {"ZoomAfterAPreview",
     [](const Drawing& d) {
         d.docs.newPath(d.doc, polyline({{5, 5}, {6, 6}}));
     },
     [](const Drawing& d) { d.docs.setZoom(d.doc, 4); }},
    {"PathAfterARemoval", [](const Drawing& d) { d.docs.disposeArt(d.doomed); },
     [](const Drawing& d) {
         d.docs.addPath(d.layer, polyline({{7, 7}, {8, 8}}), false, d.docs.defaultStyle());
     }},
    // Not a session's commands, but the journal keeps them too.
    {"RemovalOfArtMovedWithAPreview",
     [](const Drawing& d) {
         d.docs.newPath(d.doc, polyline({{5, 5}, {6, 6}}));
         d.docs.translateArt(d.doomed, 1, 1);
     },
     [](const Drawing& d) { d.docs.disposeArt(d.doomed); }},
    {"ArtMovedBackOnTop",
     [](const Drawing& d) { d.docs.reorderArt(d.open, hostapi::PaintOrder::insideOnTop, d.group); },
     [](const Drawing& d) {
         d.docs.reorderArt(d.open, hostapi::PaintOrder::insideOnTop, d.layer);
     }},
    {"PathsAfterAReorderIntoTheGroup",
     [](const Drawing& d) { d.docs.reorderArt(d.open, hostapi::PaintOrder::insideOnTop, d.group); },
     [](const Drawing& d) {
         d.docs.addPath(d.group, polyline({{7, 7}, {8, 8}}), false, d.docs.defaultStyle());
         d.docs.addPath(d.layer, polyline({{9, 9}}), false, d.docs.defaultStyle());
     }},
};

void PrintTo(const PausedCase& tested, std::ostream* out) {
    *out << tested.name;
}

class PausedChanges : public ::testing::TestWithParam<PausedCase> {};

TEST_P(PausedChanges, SurviveTheUndoOfTheModulesChanges) {
    // The user's change after the module's changes were undone: what the undo must give.
    Documents alone;
    const Drawing a = drawingIn(alone);
    const std::string untouched = drawingOf(alone, a.doc);
    alone.startRecording();
    GetParam().module(a);
    ASSERT_NE(drawingOf(alone, a.doc), untouched) << "the module changes nothing";
    alone.rollBack();
    alone.stopRecording();
    GetParam().user(a);
    const std::string expected = drawingOf(alone, a.doc);
    ASSERT_NE(expected, untouched) << "the user changes nothing";

    // The user's change between the module's event and its undo.
    Documents between;
    const Drawing b = drawingIn(between);
    between.startRecording();
    GetParam().module(b);
    between.pauseRecording();
    GetParam().user(b);
    between.resumeRecording();
    between.rollBack();
    between.stopRecording();
    EXPECT_EQ(drawingOf(between, b.doc), expected);
}

// A module that changes the document again at the next event before it asks for the undo (the
// selection, the layer's members): the undo takes back both events' changes, and still not the
// user's.
void changeAgain(const Drawing& d) {
    d.docs.deselectAll(d.doc);
    d.docs.reorderArt(d.placed, hostapi::PaintOrder::above, d.open);
    d.docs.translateArt(d.open, -1, -1);
}

TEST_P(PausedChanges, SurviveAnUndoAfterAnotherEvent) {
    Documents alone;
    const Drawing a = drawingIn(alone);
    alone.startRecording();
    GetParam().module(a);
    changeAgain(a);
    alone.rollBack();
    alone.stopRecording();
    GetParam().user(a);

    Documents between;
    const Drawing b = drawingIn(between);
    between.startRecording();
    GetParam().module(b);
    between.pauseRecording();
    GetParam().user(b);
    between.resumeRecording();
    changeAgain(b);
    between.pauseRecording();
    between.resumeRecording();
    between.rollBack();
    between.stopRecording();
    EXPECT_EQ(drawingOf(between, b.doc), drawingOf(alone, a.doc));
}

INSTANTIATE_TEST_SUITE_P(Cases, PausedChanges, ::testing::ValuesIn(pausedCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(UndoTest, NothingIsRecordedWhilePaused) {
    docs.startRecording();
    docs.pauseRecording();
    EXPECT_TRUE(docs.isRecording());
    const ArtHandle made = docs.newPath(doc, polyline({{5, 5}, {6, 6}}));
    docs.translateArt(open, 1, 1);
    docs.setZoom(doc, 2);
    const std::string changed = docs.dump(doc);
    docs.rollBack();
    EXPECT_EQ(docs.dump(doc), changed);
    EXPECT_TRUE(docs.artExists(made));
    docs.resumeRecording();
    docs.translateArt(open, 1, 1);
    docs.rollBack();
    EXPECT_EQ(docs.dump(doc), changed);
}

// A rollBack asked for while paused keeps what was changed while paused too.
TEST_F(UndoTest, ARollBackWhilePausedKeepsWhatWasChangedWhilePaused) {
    docs.startRecording();
    const ArtHandle preview = docs.newPath(doc, polyline({{5, 5}, {6, 6}}));
    docs.pauseRecording();
    const ArtHandle made = path({{7, 7}, {8, 8}});
    docs.rollBack();
    EXPECT_FALSE(docs.artExists(preview));
    const auto art = docs.artInPaintOrder(doc);
    ASSERT_FALSE(art.empty());
    EXPECT_EQ(art.back(), made);
}

// What was changed while paused in one recording plays no part in the next.
TEST_F(UndoTest, StopRecordingForgetsTheChangesMadeWhilePaused) {
    docs.startRecording();
    docs.translateArt(open, 1, 0);
    docs.pauseRecording();
    docs.setSegmentSelection(open, 2, hostapi::selectedAnchor);
    docs.stopRecording();
    const std::string kept = docs.dump(doc);
    docs.startRecording();
    docs.setSegmentSelection(open, 0, hostapi::selectedAnchor);
    docs.pauseRecording();
    docs.resumeRecording();
    docs.rollBack();
    EXPECT_EQ(docs.dump(doc), kept);
}

// The selection the user made of a path whose points the module added or removed is not carried
// (its indices no longer match): it goes back with the path, and nothing else breaks.
TEST_F(UndoTest, ASelectionOfAPathWhosePointsTheModuleCountedAnewGoesBackWithIt) {
    for (const std::int16_t count : {std::int16_t{2}, std::int16_t{5}}) {
        docs.startRecording();
        docs.setSegmentCount(open, count);
        docs.pauseRecording();
        docs.setSegmentSelection(open, 0, hostapi::selectedAnchor);
        docs.setSegmentSelection(open, 1, 0);
        docs.resumeRecording();
        docs.rollBack();
        docs.stopRecording();
        EXPECT_EQ(docs.dump(doc), before) << count << " points";
    }
}

// A move keeps only the moved path's points; any other change to the same path in the same event
// keeps the whole path, before or after the move. Every order, undone, gives the drawing back,
// event after event (the journal reuses its buffers from one event to the next).
struct SameRoundCase {
    const char* name;
    void (*changes)(Documents&, ArtHandle open, ArtHandle group);
};

const SameRoundCase sameRoundCases[] = {
    {"MoveTwice",
     [](Documents& docs, ArtHandle open, ArtHandle) {
         docs.translateArt(open, 1, 2);
         docs.moveSelectedSegments(open, {-3, -3});
         docs.translateArt(open, 1, 2);
     }},
    // The mover's move: the path takes a buffer of moved points, the journal keeps its own.
    {"MoveSelectedThenReverseThenMoveSelected",
     [](Documents& docs, ArtHandle open, ArtHandle) {
         docs.moveSelectedSegments(open, {-3, -3});
         docs.reversePath(open);
         docs.moveSelectedSegments(open, {5, 5});
     }},
    {"MoveSelectedThenWriteAnewThenRemove",
     [](Documents& docs, ArtHandle open, ArtHandle) {
         docs.moveSelectedSegments(open, {-3, -3});
         docs.setSegments(open, 0, polyline({{-1, -1}}));
         docs.moveSelectedSegments(open, {1, 1});
         docs.deleteSegments(open, 0, 3);
         docs.setSegmentCount(open, 1);
         docs.disposeArt(open);
     }},
    {"MoveThenReverse",
     [](Documents& docs, ArtHandle open, ArtHandle) {
         docs.setSegments(open, 0, polyline({{-1, -1}, {-2, -2}}));
         docs.reversePath(open);
         docs.setSegments(open, 2, polyline({{-5, -5}}));
     }},
    {"ReverseThenMove",
     [](Documents& docs, ArtHandle open, ArtHandle) {
         docs.reversePath(open);
         docs.translateArt(open, 4, 4);
     }},
    {"MoveThenCountAnew",
     [](Documents& docs, ArtHandle open, ArtHandle) {
         docs.translateArt(open, 4, 4);
         docs.setSegmentCount(open, 7);
         docs.setSegments(open, 6, polyline({{9, 9}}));
     }},
    // As a join writes a path: every point goes, then the new ones come.
    {"MoveThenWriteAnew",
     [](Documents& docs, ArtHandle open, ArtHandle) {
         docs.translateArt(open, 4, 4);
         docs.deleteSegments(open, 0, 3);
         docs.setSegmentCount(open, 4);
         docs.setSegments(open, 0, polyline({{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
     }},
    {"WriteAnewThenMove",
     [](Documents& docs, ArtHandle open, ArtHandle) {
         docs.deleteSegments(open, 0, 3);
         docs.setSegmentCount(open, 2);
         docs.setSegments(open, 0, polyline({{1, 1}, {2, 2}}));
         docs.translateArt(open, 4, 4);
         docs.deleteSegments(open, 0, 2);
     }},
    {"MoveThenRemove",
     [](Documents& docs, ArtHandle open, ArtHandle group) {
         docs.translateArt(group, 4, 4);
         docs.translateArt(open, 4, 4);
         docs.disposeArt(open);
         docs.disposeArt(group);
     }},
};

void PrintTo(const SameRoundCase& tested, std::ostream* out) {
    *out << tested.name;
}

class SameRoundChanges : public ::testing::TestWithParam<SameRoundCase> {};

TEST_P(SameRoundChanges, AreUndoneExactlyEventAfterEvent) {
    Documents docs;
    const Drawing d = drawingIn(docs);
    const std::string untouched = drawingOf(docs, d.doc);
    docs.startRecording();
    for (int event = 0; event < 3; ++event) {
        GetParam().changes(docs, d.open, d.group);
        ASSERT_NE(drawingOf(docs, d.doc), untouched) << "event " << event;
        docs.rollBack();
        EXPECT_EQ(drawingOf(docs, d.doc), untouched) << "event " << event;
    }
    // What a stopped recording keeps is not taken back by the next one.
    GetParam().changes(docs, d.open, d.group);
    const std::string kept = drawingOf(docs, d.doc);
    docs.stopRecording();
    docs.startRecording();
    docs.rollBack();
    EXPECT_EQ(drawingOf(docs, d.doc), kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, SameRoundChanges, ::testing::ValuesIn(sameRoundCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Removing every point of a path while nothing is recorded keeps none of them anywhere.
TEST_F(UndoTest, RemovingEveryPointOutsideARecordingLeavesAnEmptyPath) {
    docs.deleteSegments(open, 0, 3);
    EXPECT_EQ(docs.segmentCount(open), 0);
    docs.setSegmentCount(open, 1);
    EXPECT_TRUE(isNear(docs.segments(open, 0, 1)[0].anchor, {0, 0}, 0));
    EXPECT_EQ(docs.segmentSelection(open, 0), 0);
}

}  // namespace
}  // namespace host::testing
