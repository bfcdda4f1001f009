// Leg lines: a fix repeated in a row is one leg, within a route and where routes are joined, and
// flies over the fix when either of the two does; the joint keeps working after a route that
// added nothing.
#include "leg_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

struct Leg {
    std::string name, latitude, longitude;
    bool flyOver = false;
};

const Leg kA{"A", "1", "2"};
const Leg kB{"B", "3", "4"};
const Leg kC{"C", "5", "6"};
const Leg kD{"D", "7", "8"};

Leg FlyOver(Leg leg) {
    leg.flyOver = true;
    return leg;
}

std::string Line(const Leg& leg) {
    return "S|" + leg.name + "|" + leg.latitude + "|" + leg.longitude + "| |TF|0|0|0|0|0|0|0|0|0|" +
           (leg.flyOver ? "1" : "0") + "|0|0|0\r\n";
}

std::string Lines(std::initializer_list<Leg> legs) {
    std::string text;
    for (const Leg& leg : legs) {
        text += Line(leg);
    }
    return text;
}

LegLines Of(std::initializer_list<Leg> legs) {
    LegLines lines;
    for (const Leg& leg : legs) {
        lines.add(leg.name, leg.latitude, leg.longitude, leg.flyOver);
    }
    return lines;
}

TEST(LegLines, AFixRepeatedInARowWithinARouteIsOneLeg) {
    EXPECT_EQ(Of({kA, kA, kB, kA, kA}).text(), Lines({kA, kB, kA}));
    // The same name at another place is another leg.
    EXPECT_EQ(Of({kA, {"A", "1", "9"}}).text(), Lines({kA, {"A", "1", "9"}}));
    EXPECT_TRUE(Of({}).empty());
}

TEST(LegLines, ARepeatedFixFliesOverWhenEitherLegDoes) {
    EXPECT_EQ(Of({kA, FlyOver(kA)}).text(), Lines({FlyOver(kA)}));
    EXPECT_EQ(Of({FlyOver(kA), kA, kB}).text(), Lines({FlyOver(kA), kB}));
    EXPECT_EQ(Of({kB, FlyOver(kA), kA, kA}).text(), Lines({kB, FlyOver(kA)}));

    LegLines joined = Of({kB, kA});
    joined.append(Of({FlyOver(kA), kC}));
    EXPECT_EQ(joined.text(), Lines({kB, FlyOver(kA), kC}));
    joined.append(Of({kC}));
    EXPECT_EQ(joined.lastLine(), Line(kC));
    joined.append(Of({FlyOver(kC)}));
    EXPECT_EQ(joined.text(), Lines({kB, FlyOver(kA), FlyOver(kC)}));
}

TEST(LegLines, RoutesJoinWithoutRepeatingTheFixAtTheJoint) {
    LegLines joined;
    joined.append(Of({}));
    joined.append(Of({kA, kB}));
    EXPECT_EQ(joined.text(), Lines({kA, kB}));
    joined.append(Of({kB, kC}));
    EXPECT_EQ(joined.text(), Lines({kA, kB, kC}));
    // A route of the one fix just reached adds nothing, and the next joint still sees C last.
    joined.append(Of({kC}));
    joined.append(Of({}));
    joined.append(Of({kC, kD}));
    EXPECT_EQ(joined.text(), Lines({kA, kB, kC, kD}));
    joined.append(Of({kA}));
    joined.append(Of({kA, kA}));
    EXPECT_EQ(joined.text(), Lines({kA, kB, kC, kD, kA}));
    joined.clear();
    joined.append(Of({kA}));
    EXPECT_EQ(joined.text(), Lines({kA}));
}

TEST(LegLines, FirstAndLastLinesAndTheirFix) {
    const LegLines route = Of({kB, kC, FlyOver(kD)});
    EXPECT_EQ(route.firstLine(), Line(kB));
    EXPECT_EQ(route.lastLine(), Line(FlyOver(kD)));
    EXPECT_EQ(Of({}).firstLine(), "");
    EXPECT_TRUE(FliesOver(route.lastLine()));
    EXPECT_FALSE(FliesOver(route.firstLine()));
    EXPECT_TRUE(SameFix(Line(kD), Line(FlyOver(kD))));
    EXPECT_FALSE(SameFix(Line(kD), Line(kC)));
    EXPECT_FALSE(SameFix(Line(kA), Line({"A", "1", "22"})));
    EXPECT_FALSE(SameFix("", ""));
}

}  // namespace
}  // namespace vantrel
