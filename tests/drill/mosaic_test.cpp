/*
 * Scripted random draws make a mosaic of 36 tiles predictable, so the tests can say exactly which
 * tile is taken away, put back or decorated. The fixture connects a recording display and a
 * scripted random source to one Mosaic; a test appends the draws it expects, calls the mosaic,
 * then compares the tile states with the changes the display logged. Draws must be appended before
 * the call that uses them, and none may be left when the test ends. Putting a tile back needs no
 * draw, as it follows a fixed scan from index zero.
 */
#include "drill/mosaic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/drill/recording_display.h"
#include "tests/drill/row_name.h"
#include "tests/drill/stray_draw.h"
#include "tests/support/random_sources.h"
#include "tests/support/shown_texts.h"

namespace drill {
namespace {

using test::RecordingDisplay;
using test::ScriptedRandom;

// Kept in ascending order, because HiddenTiles collects indices upwards and the two vectors are
// compared element by element.
const std::vector<int> StartHidden{9, 10, 13, 14, 17, 18, 21, 22, 25, 26};

class MosaicTest : public ::testing::Test {
protected:
    // A leftover draw means the mosaic asked for fewer random numbers than the test expected, so
    // each test built on this fixture checks the number of draws as well as their results.
    void TearDown() override { EXPECT_EQ(random.Remaining(), 0u) << "scripted draws left unused"; }

    // Takes exactly this tile away by scripting its rank among the shown tiles.
    void Take(int index) {
        ASSERT_TRUE(mosaic.Tiles()[index].Shown) << "tile " << index << " is not there to take";
        const auto& tiles = mosaic.Tiles();
        // The draw selects among shown tiles only, so the rank is the number of shown tiles before
        // this one. In the start pattern tile 11 has rank 9, since 9 and 10 are hidden.
        const auto rank = std::count_if(tiles.begin(), tiles.begin() + index,
                                        [](const Tile& tile) { return tile.Shown; });
        random.Append(test::TakeTileDraw(mosaic.CountShownTiles(), static_cast<int32_t>(rank)));
        EXPECT_EQ(mosaic.ChangeTile(uncover), index);
    }

    std::vector<int> HiddenTiles() const {
        std::vector<int> hidden;
        for (int index = 0; index < TileCount; ++index) {
            if (!mosaic.Tiles()[index].Shown) {
                hidden.push_back(index);
            }
        }
        return hidden;
    }

    // Members are built in the order of declaration, and mosaic takes the other two in its
    // constructor, so it has to stay last.
    RecordingDisplay display;
    ScriptedRandom random{test::FailOnStrayDraw};
    Mosaic mosaic{display, random};
};

TEST_F(MosaicTest, StartsWithTheTenTilesBehindTheWorkPanelUncoveredAndAllBlue) {
    EXPECT_EQ(HiddenTiles(), StartHidden);
    EXPECT_EQ(mosaic.CountShownTiles(), 26);
    for (const Tile& tile : mosaic.Tiles()) {
        EXPECT_EQ(tile.Colour, Colour::Blue);
        EXPECT_EQ(tile.Caption, "");
        EXPECT_TRUE(tile.ViewShown);
        EXPECT_EQ(tile.Picture, TilePicture::None);
    }
}

struct PickCase {
    std::string name;
    int32_t rank;
    int expectedTile;
};

class PickShownTileTest : public MosaicTest, public ::testing::WithParamInterface<PickCase> {};

// A scripted draw pairs the expected range with the number to return. With 26 tiles shown, rank 8
// is still tile 8, but rank 9 lands on tile 11 because the hidden 9 and 10 are not counted.
TEST_P(PickShownTileTest, CountsTheShownTilesFromIndexZero) {
    random.Append({{26, GetParam().rank}});
    EXPECT_EQ(mosaic.PickShownTile(), GetParam().expectedTile);
}

INSTANTIATE_TEST_SUITE_P(StartPattern, PickShownTileTest,
                         ::testing::Values(PickCase{"FirstDrawIsTileZero", 0, 0},
                                           PickCase{"LastTileBeforeTheHiddenPair", 8, 8},
                                           PickCase{"HiddenTilesNineAndTenAreSkipped", 9, 11},
                                           PickCase{"LastDrawIsTheLastTile", 25, 35}),
                         RowName());

TEST_F(MosaicTest, UncoverHidesThePickedTileAndAnnouncesIt) {
    random.Append({{26, 9}});
    EXPECT_EQ(mosaic.ChangeTile(uncover), 11);
    EXPECT_FALSE(mosaic.Tiles()[11].Shown);
    EXPECT_EQ(mosaic.CountShownTiles(), 25);
    EXPECT_EQ(display.ChangedTiles(), std::vector<int>{11});
}

TEST_F(MosaicTest, WithNoTileShownUncoverDrawsNothingAndReportsNoneLeft) {
    // Rank 0 always takes the lowest shown tile, and the range shrinks by one each time, from 26
    // down to 1. No draw is scripted for the calls after the loop, so they must manage without
    // one.
    for (int shown = 26; shown > 0; --shown) {
        random.Append({{shown, 0}});
        ASSERT_NE(mosaic.ChangeTile(uncover), std::nullopt) << "with " << shown << " shown";
    }
    display.ClearLog();

    EXPECT_EQ(mosaic.PickShownTile(), -1);
    EXPECT_EQ(mosaic.ChangeTile(uncover), std::nullopt);
    EXPECT_EQ(mosaic.CountShownTiles(), 0);
    EXPECT_TRUE(display.ChangedTiles().empty());
}

// Steps that lead to the state under test: a tile index takes that tile away,
// PutBack puts one back.
constexpr int PutBack = -1;
// Shares the value -1 with PutBack without a clash: one is used in the steps, the other as the
// expected result, and real tile indices start at 0.
constexpr int Nothing = -1;

struct CoverCase {
    std::string name;
    std::vector<int> steps;
    int expectedTile;  // the tile the final put-back shows, or Nothing
    int expectedShown;
};

class CoverTest : public MosaicTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverTest, PutsBackTheFirstEligibleTileBelowTheLimit) {
    for (const int step : GetParam().steps) {
        if (step == PutBack) {
            mosaic.ChangeTile(cover);
        } else {
            Take(step);
        }
    }
    // Clears the changes made by the preparing steps, so the log checked below holds those of the
    // final put-back alone.
    display.ClearLog();
    // A copy, not a reference, so that the comparison below really sets the old tiles against the
    // new ones.
    const auto before = mosaic.Tiles();

    const std::optional<int> change = mosaic.ChangeTile(cover);

    EXPECT_EQ(mosaic.CountShownTiles(), GetParam().expectedShown);
    if (GetParam().expectedTile == Nothing) {
        EXPECT_EQ(change, std::nullopt);
        EXPECT_EQ(mosaic.Tiles(), before);
        EXPECT_TRUE(display.ChangedTiles().empty());
        return;
    }
    EXPECT_EQ(change, GetParam().expectedTile);
    const Tile& tile = mosaic.Tiles()[GetParam().expectedTile];
    EXPECT_TRUE(tile.Shown);
    EXPECT_EQ(tile.Colour, Colour::Maroon);
    EXPECT_EQ(display.ChangedTiles(), std::vector<int>{GetParam().expectedTile});
}

// Nothing comes back for two separate reasons: 27 tiles are already shown, or none of the hidden
// ones qualifies. From the start pattern tile 10 returns and gives 27, although 9 is hidden too
// and comes earlier. After a put-back, taking 11 and 12 leaves 25 shown; the scan passes over 11
// and restores 12, giving 26. In the last two rows 26 are shown, below the limit, yet tile 11
// stays away.
INSTANTIATE_TEST_SUITE_P(
    Rules, CoverTest,
    ::testing::Values(
        CoverCase{"TileTenComesBackFirst", {}, 10, 27},
        CoverCase{"NothingComesBackAtTwentySevenShown", {PutBack}, Nothing, 27},
        CoverCase{"ScanStartsAtIndexZero", {5, 0}, 0, 25},
        CoverCase{"TileElevenIsPassedOverForALaterGap", {PutBack, 11, 12}, 12, 26},
        CoverCase{"NothingQualifiesWhenElevenWentBeforeTenCameBack", {11, PutBack}, Nothing, 26},
        CoverCase{"NothingQualifiesWhenTenCameBackBeforeElevenWent", {PutBack, 11}, Nothing, 26}),
    RowName());

TEST_F(MosaicTest, OnlyAReCoveredTileTurnsMaroon) {
    Take(0);
    Take(1);
    mosaic.ChangeTile(cover);

    EXPECT_EQ(mosaic.Tiles()[0].Colour, Colour::Maroon);  // taken and put back
    EXPECT_EQ(mosaic.Tiles()[1].Colour, Colour::Blue);    // taken, still away
    EXPECT_EQ(mosaic.Tiles()[2].Colour, Colour::Blue);    // never taken
}

TEST_F(MosaicTest, PuttingATileBackWipesItsPaintedPictureButKeepsTheArea) {
    random.Append(test::DecorationDraws(0));
    mosaic.DecorateTiles();
    // Has to follow DecorateTiles: the script is used up in order, and the draw for this removal
    // is added behind those for the decoration.
    Take(0);

    mosaic.ChangeTile(cover);

    EXPECT_EQ(mosaic.Tiles()[0].Picture, TilePicture::None);
    EXPECT_TRUE(mosaic.Tiles()[0].ViewShown);
    EXPECT_EQ(mosaic.Tiles()[1].Picture, TilePicture::Vesk);
}

struct Decoration {
    bool viewShown;
    TilePicture picture;
    std::string caption;
};

TEST_F(MosaicTest, DecorationDrawsOnceForEachTileInIndexOrder) {
    const std::vector<Decoration> byChoice{
        {true, TilePicture::Vesk, ""},
        {true, TilePicture::Veskx, ""},
        {false, TilePicture::None, "Wemblox vii/mm v 4.5"},
        {false, TilePicture::None, "freeware"},
        {false, TilePicture::None, test::MakerAddress},
    };
    std::vector<int> everyTile;
    for (int index = 0; index < TileCount; ++index) {
        // Neighbouring tiles get different choices, so a skipped or swapped draw shows up. If the
        // hidden tiles 9 and 10 were passed over, tile 11 would receive the choice 4 meant for
        // tile 9 instead of its own 1.
        random.Append({{5, index % 5}});
        everyTile.push_back(index);
    }

    mosaic.DecorateTiles();

    for (int index = 0; index < TileCount; ++index) {
        const Tile& tile = mosaic.Tiles()[index];
        const Decoration& expected = byChoice[index % 5];
        SCOPED_TRACE("tile " + std::to_string(index));
        EXPECT_EQ(tile.ViewShown, expected.viewShown);
        EXPECT_EQ(tile.Picture, expected.picture);
        EXPECT_EQ(tile.Caption, expected.caption);
        // Decorating leaves visibility alone: hidden tiles receive their picture or caption too,
        // and are announced to the display like the rest, but stay hidden.
        EXPECT_EQ(tile.Shown,
                  std::find(StartHidden.begin(), StartHidden.end(), index) == StartHidden.end());
    }
    EXPECT_EQ(display.ChangedTiles(), everyTile);
}

}  // namespace
}  // namespace drill
