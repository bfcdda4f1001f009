// The legs-list changes: which rows change and where the selection goes.
#include "leg_list.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

const LegRow kA{"A", "1", "2"};
const LegRow kB{"B", "3", "4"};
const LegRow kC{"C", "5", "6"};
const LegRow kNew{"TORNO", "47539776", "18292444"};

// ModifyLeg and DeleteLeg return false and leave the list as it is for an index outside 0 to size
// - 1. Traced: {A,B} + new gives {A,B,TORNO}, modifying row 1 gives {A,C,TORNO}, and deleting rows
// 0, 1 and 0 empties it, so a further delete at 0 fails.
TEST(LegList, AddsModifiesAndDeletesAtTheRightRow) {
    std::vector<LegRow> legs{kA, kB};
    AddLeg(legs, kNew);
    EXPECT_EQ(legs, (std::vector<LegRow>{kA, kB, kNew}));
    EXPECT_TRUE(ModifyLeg(legs, 1, kC));
    EXPECT_EQ(legs, (std::vector<LegRow>{kA, kC, kNew}));
    EXPECT_FALSE(ModifyLeg(legs, -1, kB));
    EXPECT_FALSE(ModifyLeg(legs, 3, kB));
    EXPECT_TRUE(DeleteLeg(legs, 0));
    EXPECT_EQ(legs, (std::vector<LegRow>{kC, kNew}));
    EXPECT_FALSE(DeleteLeg(legs, -1));
    EXPECT_TRUE(DeleteLeg(legs, 1));
    EXPECT_TRUE(DeleteLeg(legs, 0));
    EXPECT_FALSE(DeleteLeg(legs, 0));
    EXPECT_TRUE(legs.empty());
}

TEST(LegList, AnEditedLegKeepsItsOtherFieldsAndAMovedOneCarriesThem) {
    // The other fields hold "ALPHA" in field 4, IF in field 5 and 1 in field 15, the fly-over
    // flag.
    const LegRow flyOver{"A", "1", "2", "ALPHA|IF|0|0|0|0|0|0|0|0|0|1|0|0|0"};
    const LegRow climb{"B", "3", "4", " |CA|L|270|0|0|0|0|2|5000|0|0|0|0|0"};
    std::vector<LegRow> legs{flyOver, climb};
    ASSERT_TRUE(ModifyLeg(legs, 0, kNew));
    // Modifying a leg replaces its name, latitude and longitude but keeps the old row's other
    // fields.
    EXPECT_EQ(legs[0], (LegRow{"TORNO", "47539776", "18292444", flyOver.otherFields}));
    // MoveLegDown returns the selection's new row, and the whole row moves, other fields included.
    ASSERT_EQ(MoveLegDown(legs, 0), 1);
    EXPECT_EQ(legs[0], climb);
    EXPECT_EQ(legs[1].otherFields, flyOver.otherFields);
    AddLeg(legs, kNew);
    // A leg added through AddLeg carries a new leg's fields.
    EXPECT_EQ(legs[2].otherFields, kNewLegFields);
}

TEST(LegList, MovesCarryTheSelectionAndStopAtTheEnds) {
    std::vector<LegRow> legs{kA, kB, kC};
    // Each move returns the row the moved leg lands on, so the selection can follow it: moving row
    // 2 up turns {A,B,C} into {A,C,B} and returns 1.
    EXPECT_EQ(MoveLegUp(legs, 2), 1);
    EXPECT_EQ(legs, (std::vector<LegRow>{kA, kC, kB}));
    EXPECT_EQ(MoveLegUp(legs, 1), 0);
    EXPECT_EQ(legs, (std::vector<LegRow>{kC, kA, kB}));
    // Moving past either end, or from row -1, returns no value and leaves the list unchanged.
    EXPECT_EQ(MoveLegUp(legs, 0), std::nullopt);
    EXPECT_EQ(MoveLegDown(legs, 2), std::nullopt);
    EXPECT_EQ(MoveLegDown(legs, -1), std::nullopt);
    EXPECT_EQ(legs, (std::vector<LegRow>{kC, kA, kB}));
    EXPECT_EQ(MoveLegDown(legs, 0), 1);
    EXPECT_EQ(legs, (std::vector<LegRow>{kA, kC, kB}));

    // A single leg has nowhere to move in either direction.
    std::vector<LegRow> one{kA};
    EXPECT_EQ(MoveLegUp(one, 0), std::nullopt);
    EXPECT_EQ(MoveLegDown(one, 0), std::nullopt);
}

}  // namespace
}  // namespace vantrel
