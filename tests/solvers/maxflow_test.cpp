/*
 * Checks the total flow, the flow left in each edge and the side of the cut that each node falls
 * on. The solver writes its flows into the caller's edges, where flows_of reads them.
 */
#include "solvers/maxflow.h"

#include <gmock/gmock.h>

namespace corvinta {
namespace {

using testing::ElementsAre;

std::vector<int> flows_of(const std::vector<FlowEdge>& edges) {
    std::vector<int> flows;
    for (const FlowEdge& edge : edges)
        flows.push_back(edge.flow);
    return flows;
}

TEST(Maxflow, TakesBackAPairingThatBlocksAPerfectMatching) {
    // 0 takes 2 at first, which is all that 1 can have.
    std::vector<FlowEdge> edges{{0, 2}, {0, 3}, {1, 2}, {2, 5}, {3, 5}, {4, 0}, {4, 1}};
    // Node 4 feeds 0 and 1, and 5 drains 2 and 3. A total of 2 needs 0 moved over to 3.
    EXPECT_EQ(maxflow(6, 4, 5, edges), 2);
    EXPECT_THAT(flows_of(edges), ElementsAre(0, 1, 1, 1, 1, 1, 1));
}

TEST(Maxflow, CutsAtTheNarrowestEdgeAndSolvesAgainWithNewCapacities) {
    std::vector<FlowEdge> edges{{0, 1, 5}, {1, 2, FlowEdge::UNLIMITED}, {2, 3, 3}};
    FlowNetwork network(4, edges);
    const auto cut = [&] {
        return std::array{network.beyond_cut(0), network.beyond_cut(1), network.beyond_cut(2),
                          network.beyond_cut(3)};
    };
    EXPECT_EQ(network.maxflow(0, 3), 3);
    EXPECT_THAT(flows_of(edges), ElementsAre(3, 3, 3));
    // The edge into 3 is full, so only that node is out of the source's reach.
    EXPECT_THAT(cut(), ElementsAre(false, false, false, true));

    // The network sees this change without being rebuilt.
    edges[0].capacity = 0;
    EXPECT_EQ(network.maxflow(0, 3), 0);
    EXPECT_THAT(flows_of(edges), ElementsAre(0, 0, 0));
    EXPECT_THAT(cut(), ElementsAre(false, true, true, true));
}

}  // namespace
}  // namespace corvinta
