#include <gtest/gtest.h>

#include "documents_fixture.h"

namespace host::testing {
namespace {

using hostapi::ArtHandle;

TEST_F(DocumentTest, SelectArtSelectsEveryPointOfAPathAndEveryMemberOfAGroup) {
    const ArtHandle group = docs.addGroup(layer);
    const ArtHandle p = docs.addPath(group, polyline({{0, 0}, {1, 1}}), false, docs.defaultStyle());
    const ArtHandle placed = docs.addPlaced(group, {0, 0}, 1, 1);
    EXPECT_FALSE(docs.hasSelectedArt(doc));
    docs.selectArt(group, true);
    EXPECT_EQ(docs.segmentSelection(p, 1), 7);
    EXPECT_TRUE(docs.allSegmentsSelected(p));
    EXPECT_TRUE(docs.isArtSelected(placed));
    EXPECT_TRUE(docs.hasSelectedArt(doc));
    docs.deselectAll(doc);
    EXPECT_FALSE(docs.hasSelectedArt(doc));
    EXPECT_FALSE(docs.isArtSelected(group));
}

TEST_F(DocumentTest, AllSegmentsSelectedNeedsEveryAnchor) {
    const ArtHandle p = path({{0, 0}, {1, 1}});
    docs.setSegmentSelection(p, 0, hostapi::selectedAnchor);
    docs.setSegmentSelection(p, 1, hostapi::selectedIn | hostapi::selectedOut);
    EXPECT_FALSE(docs.allSegmentsSelected(p));
    EXPECT_TRUE(docs.isArtSelected(p));
    docs.setSegmentSelection(p, 1, hostapi::selectedAnchor);
    EXPECT_TRUE(docs.allSegmentsSelected(p));
    EXPECT_FALSE(docs.allSegmentsSelected(path({})));
}

// A wholly selected group is listed alone; in a group that is not wholly selected, its wholly
// selected members and partly selected paths are listed, bottom first, across layers.
TEST_F(DocumentTest, SelectedArtListsWholeGroupsAndPartlySelectedPaths) {
    const ArtHandle whole = docs.addGroup(layer);
    docs.addPath(whole, polyline({{0, 0}, {1, 1}}), false, docs.defaultStyle());
    docs.addPlaced(whole, {0, 0}, 1, 1);
    const ArtHandle mixed = docs.addGroup(layer);
    const ArtHandle untouched = docs.addPath(mixed, polyline({{0, 0}}), false, docs.defaultStyle());
    const ArtHandle partly =
        docs.addPath(mixed, polyline({{0, 0}, {1, 1}}), false, docs.defaultStyle());
    const ArtHandle empty = docs.addGroup(mixed);  // never wholly selected, nothing to list
    const ArtHandle top = docs.addLayer(doc, "Top");
    const ArtHandle placed = docs.addPlaced(top, {0, 0}, 1, 1);

    docs.selectArt(whole, true);
    docs.setSegmentSelection(partly, 1, hostapi::selectedOut);
    docs.selectArt(placed, true);
    EXPECT_EQ(docs.selectedArt(doc), (std::vector<ArtHandle>{whole, partly, placed}));
    EXPECT_FALSE(docs.isArtSelected(untouched));

    // The empty member keeps the group from being wholly selected; without it, the group is
    // listed in its members' place.
    docs.selectArt(mixed, true);
    EXPECT_EQ(docs.selectedArt(doc), (std::vector<ArtHandle>{whole, untouched, partly, placed}));
    docs.disposeArt(empty);
    EXPECT_EQ(docs.selectedArt(doc), (std::vector<ArtHandle>{whole, mixed, placed}));
}

}  // namespace
}  // namespace host::testing
