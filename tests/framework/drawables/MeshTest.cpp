/*
 * Checks mesh nodes against the quads they draw: a node that shares its data with the test, a
 * sprite that repeats a tile, and a tile map. Data edited through its facets is followed by
 * MarkChanged before the result is read.
 */
#include "framework/core/VexloException.h"
#include "framework/mesh/FRepeatMeshSprite.h"
#include "framework/mesh/FSimpleTileMap.h"
#include "tests/framework/drawables/DrawableTest.h"

using MeshTest = DrawableTest;

TEST_F(MeshTest, ANodeFollowsItsDataOnAndOffStage) {
    const Ref<FMeshNode> node = Make<FMeshNode>(FFacetType::Quad, box);
    node->SetColor({0.5f, 1, 1});
    node->SetAlpha(0.5f);
    node->meshData()->AddQuad().SetPosRect({1, 2, 3, 4}).SetColorForAllVertices({1, 0.5f, 0.5f});
    node->meshData()->MarkChanged();
    Vexlo::stage->AddChild(node);
    EXPECT_EQ(DrawnRects(), (Rects{{1, 2, 3, 4}}));
    EXPECT_EQ(DrawnVertices()[0].color, (platform::Rgba{128, 128, 128, 128}));

    auto* other = Make<FMeshData>();
    node->SetMeshData(other);
    other->AddQuad().SetPosRect({0, 0, 1, 1});
    // The first quad has settled the type, so this triangle is logged and left out, but what is
    // returned can still be written to.
    other->AddTriangle().SetVertexPos(1, {9, 9});
    other->AddQuad().SetPosRect({5, 5, 1, 1});
    other->MarkChanged();
    EXPECT_EQ(DrawnRects(), (Rects{{0, 0, 1, 1}, {5, 5, 1, 1}}));
    EXPECT_EQ(log.lines.back(), "You can't mix facet types in FMeshData!");

    other->SetFacetCount(1);
    node->SetX(1);
    // Shrinking keeps the last facet, not the first: 5 + 1 = 6.
    EXPECT_EQ(DrawnRects(), (Rects{{6, 5, 1, 1}}));
}

TEST_F(MeshTest, ARepeatSpriteCropsItsOuterTiles) {
    box->atlas->CreateNamedElement("Tile", 16, 0, 16, 16);
    auto* sprite = Vexlo::stage->AddNew<FRepeatMeshSprite>("Tile", 40, 16);
    EXPECT_EQ(DrawnRects(), (Rects{{-20, -8, 16, 16}, {-4, -8, 16, 16}, {12, -8, 8, 16}}));
    sprite->SetScrollX(-12);
    // A scroll of -12 is the same as 4 with tiles of 16, so the first tile shows its last 12
    // pixels, from 16 + 4 = 20. The widths 12 + 16 + 12 fill the 40.
    EXPECT_EQ(DrawnRects(), (Rects{{-20, -8, 12, 16}, {-8, -8, 16, 16}, {8, -8, 12, 16}}));
    EXPECT_EQ(DrawnTexels(), (Rects{{20, 0, 12, 16}, {16, 0, 16, 16}, {16, 0, 12, 16}}));
    sprite->SetScrollX(0);
    sprite->SetSize(-32, 32);
    EXPECT_EQ(sprite->meshData()->facetCount(), 4);
    sprite->SetElement(box);
    EXPECT_EQ(DrawnRects(), (Rects{{-16, -16, 32, 32}}));
}

TEST_F(MeshTest, ATileMapRunsFromTheBottomLeft) {
    FSimpleTileMap::Elements tiles(6, box);
    tiles[2] = box->atlas->CreateUnnamedElement(8, 8, 4, 4);
    auto* map = Vexlo::stage->AddNew<FSimpleTileMap>(tiles, 2, 3, 16, 12);
    EXPECT_EQ(map->GetTilePosition(0, 0), (Vector2{-8, -12}));
    // Tiles run along the rows, so with two columns index 2 opens the second row: -18 + 12 = -6.
    // The 4 × 4 element is stretched over the whole tile.
    EXPECT_EQ(DrawnRects()[2], (Rect{-16, -6, 16, 12}));
    EXPECT_EQ(DrawnTexels()[2], (Rect{8, 8, 4, 4}));
    EXPECT_EQ(map->GetTileElement(2, 0), nullptr);
    tiles.pop_back();
    EXPECT_THROW(map->SetElements(tiles), VexloException);
    EXPECT_THROW(Make<FSimpleTileMap>(tiles, 2, 3, 16, 12), VexloException);
}
