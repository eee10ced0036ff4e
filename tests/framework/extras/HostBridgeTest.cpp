/*
 * Checks the bridge between host objects, measured in metres, and stage nodes, measured in points,
 * at 8 points to the metre. Links, colliders and debug views are changed on the host side and read
 * back from the node or from the drawn scene after a frame. The world's scale and the debug switch
 * are global, so the fixture puts them back after each test.
 */
#include "framework/core/VexloException.h"
#include "framework/extras/host/QVDestroyOnAwake.h"
#include "framework/extras/host/QVWatcherLink.h"
#include "framework/extras/nodes/FEngineParticleSystemNode.h"
#include "framework/extras/physics/FPDebugRenderer.h"
#include "framework/extras/physics/FPNodeLink.h"
#include "framework/extras/physics/FPPolygonalCollider.h"
#include "framework/extras/physics/FPPolygonalData.h"
#include "framework/extras/physics/FPWorld.h"
#include "framework/sprites/FSprite.h"
#include "tests/framework/drawables/DrawableTest.h"

namespace {

// A watch tool's mark, which any host object can carry.
static_assert(std::derived_from<QVWatcherLink, HostComponent>);

class HostBridgeTest : public DrawableTest {
protected:
    // Parenting makes the world hold the body, to which the fixture keeps just a plain pointer.
    HostBridgeTest() { body->SetParent(world); }
    ~HostBridgeTest() override {
        FPWorld::Init(1);
        FPDebugRenderer::IS_ENABLED = false;
    }

    Ref<HostObject> world = FPWorld::Create(8);
    HostObject* body = Make<HostObject>("Body");
};

// Stands in for a host effect: it adds one empty draw call, so its place among the sprites shows
// in the number of calls.
struct Puff final : HostParticleSystem {
    bool IsAlive() const override { return isAlive; }
    void AppendDrawCalls(std::vector<platform::DrawCall>& calls, const platform::Transform&) const override {
        calls.emplace_back();
    }
    void CopyTo(HostObject& copy) const override { copy.AddComponent<Puff>(); }

    bool isAlive = true;
};

} // namespace

TEST_F(HostBridgeTest, ALinkMovesItsNodeAndReportsItsLossOnce) {
    auto* node = Vexlo::stage->AddNew<FContainer>();
    auto* link = body->AddComponent<FPNodeLink>();
    link->Init(node, true);
    world->localPosition = {1, 0};
    body->localPosition = {2, 3};
    body->localRotation = 30;
    RunFrames();
    // World positions add up before scaling: (1 + 2) * 8 = 24. Rotation changes its sign, and the
    // local position below leaves the parent out: 2 * 8 = 16.
    EXPECT_EQ(node->GetPosition(), (Vector2{24, 24}));
    EXPECT_EQ(node->rotation(), -30);
    link->shouldUseLocalPosition = true;
    RunFrames();
    EXPECT_EQ(node->x(), 16);

    log.lines.clear();
    node->RemoveFromContainer();
    RunFrames(5);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(HostBridgeTest, AConcaveOutlineBecomesConvexPrismsInMetres) {
    const Polygon ell{{0, 0}, {16, 0}, {16, 8}, {8, 8}, {8, 16}, {0, 16}};
    const FPPolygonalData whole(ell);
    // The six corners give four triangles for each cap and two for each side. The back cap's
    // vertices follow the front's, so vertex 7 is corner 1 again, at 16 / 8 = 2 and a depth of 1.
    EXPECT_EQ(whole.meshes()[0].triangles.size(), 3u * (4 + 4 + 2 * 6));
    EXPECT_EQ(whole.meshes()[0].vertices[7].x, 2);
    EXPECT_EQ(whole.meshes()[0].vertices[7].z, 1);

    auto* collider = body->AddComponent<FPPolygonalCollider>();
    collider->Init(whole);
    EXPECT_FALSE(std::get<HostMeshCollider>(body->colliders.at(0)).isConvex);
    collider->Init(FPPolygonalData(ell, true));
    ASSERT_EQ(body->children().size(), 2u);
    EXPECT_TRUE(std::get<HostMeshCollider>(body->children()[1]->colliders.at(0)).isConvex);
}

TEST_F(HostBridgeTest, TheDebugViewFollowsItsObjectUntilThatIsDestroyed) {
    for (const char* name : {"Debug/Square", "Debug/Circle", "Debug/Triangle"})
        AddElement(name, 4, 4);
    body->colliders = {HostBoxCollider{{}, {2, 1}}};
    EXPECT_EQ(FPDebugRenderer::Create(body, Vexlo::stage, 0xFF0000, true), nullptr);
    FPDebugRenderer::IS_ENABLED = true;
    FPDebugRenderer::Create(body, Vexlo::stage, 0xFF0000, true);
    body->localPosition = {1, 0};
    // Added after the view was created, so the view must read the colliders again while it runs.
    // The sphere's middle is at (8, 8) in points and its diameter is 8.
    body->colliders.push_back(HostSphereCollider{{0, 1}, 0.5f});
    EXPECT_EQ(DrawnRects(), (Rects{{0, -4, 16, 8}, {4, 4, 8, 8}}));

    body->AddComponent<FPPolygonalCollider>()->Init(FPPolygonalData({{0, 0}, {8, 0}, {8, 8}, {0, 8}}));
    // Two quads and the square's two triangles. With triangles among them the vertices can't be
    // read as rects.
    EXPECT_EQ(DrawnVertices().size(), 8u + 6u);
    // Destroying the world takes its child, the body, along, and the view must go with it.
    world->AddComponent<QVDestroyOnAwake>();
    EXPECT_TRUE(DrawnVertices().empty());
}

TEST_F(HostBridgeTest, AHostEffectIsDrawnBetweenItsSiblingsUntilItEnds) {
    EXPECT_THROW(Make<FEngineParticleSystemNode>(body, false), VexloException);
    body->AddComponent<Puff>();
    Vexlo::stage->AddNew<FSprite>(box);
    auto* node = Vexlo::stage->AddNew<FEngineParticleSystemNode>(body, true);
    node->SetX(16);
    Vexlo::stage->AddNew<FSprite>(box);
    RunFrames();

    auto* puff = node->hostObject()->GetComponent<Puff>();
    // The effect stands between two sprites of one atlas, which therefore can't share a draw call
    // until it ends.
    EXPECT_EQ(vexlo->scene().drawCalls.size(), 3u);
    EXPECT_EQ(puff->renderQueue, 3001);
    EXPECT_EQ(node->hostObject()->localPosition.x, 2);
    // The node moves a copy of the host object, made with CopyTo, so the body stays where it was.
    EXPECT_EQ(body->localPosition.x, 0);
    puff->isAlive = false;
    RunFrames();
    EXPECT_EQ(vexlo->scene().drawCalls.size(), 1u);
}
