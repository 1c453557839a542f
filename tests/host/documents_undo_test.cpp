#include <gtest/gtest.h>

#include "documents_fixture.h"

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
        docs.setSelectedSegments(open, polyline({{-2, -2}}));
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

}  // namespace
}  // namespace host::testing
