// The maximum flow through a small directed graph, by shortest augmenting paths.
//
// Where several flows are maximal, the order of the edges decides which is found. Generators rely on it.
#pragma once

#include <span>
#include <vector>

namespace corvinta {

struct FlowEdge {
    static constexpr int UNLIMITED = -1;

    int from = 0, to = 0;
    int capacity = 1;  ///< Any negative capacity is unlimited.
    int flow = 0;      ///< Written by the solver.
};

/// The search's tables for one graph, which can then be solved with many capacities without allocating.
class FlowNetwork {
public:
    /// The vertices are 0 to `nv` - 1. The edges are sorted by `from` and outlive the network.
    FlowNetwork(int nv, std::span<FlowEdge> edges);

    /// Sets every edge's flow and answers the total. Every path from source to sink needs a limited edge.
    int maxflow(int source, int sink);

    /// After `maxflow`: whether the vertex lies on the sink's side of a minimum cut.
    [[nodiscard]] bool beyond_cut(int vertex) const { return !arrivals_[vertex].visited; }

private:
    struct Arrival {
        bool visited = false;
        bool backwards = false;  ///< Against the edge's direction, taking back some of its flow.
        int edge = 0;
    };

    void setup_backedges();
    bool find_path(int source, int sink);
    int augment(int source, int sink);
    [[nodiscard]] int predecessor(int vertex) const;

    std::span<FlowEdge> edges_;
    std::vector<int> backedges_;  ///< The edges' indices, sorted by (to, from).

    /// Where each vertex's edges begin in `edges_` and in `backedges_`; they end where the next one's begin.
    std::vector<int> first_leaving_, first_entering_;

    std::vector<int> queue_;
    std::vector<Arrival> arrivals_;
};

/// For a graph that is solved only once.
inline int maxflow(int nv, int source, int sink, std::span<FlowEdge> edges) {
    return FlowNetwork(nv, edges).maxflow(source, sink);
}

}  // namespace corvinta
