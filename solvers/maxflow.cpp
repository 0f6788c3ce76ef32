/*
 * Starts from no flow at all, and sends more along one path after another until the sink is out of
 * reach. The two halves of a round meet in `arrivals_`: `find_path` notes the edge by which it
 * first reached each vertex, and `augment` follows those notes back from the sink. The last search
 * fails, and its marks stay behind for `beyond_cut` to read.
 */
#include "solvers/maxflow.h"

#include "core/assert.h"
#include "core/numeric.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace corvinta {

FlowNetwork::FlowNetwork(int nv, std::span<FlowEdge> edges)
    : edges_(edges), backedges_(edges.size()), first_leaving_(nv + 1), first_entering_(nv + 1), queue_(nv),
      arrivals_(nv) {
    CORVINTA_ASSERT(std::ranges::is_sorted(edges, {}, &FlowEdge::from));
    for (const FlowEdge& edge : edges) {
        CORVINTA_ASSERT(edge.from >= 0 && edge.from < nv && edge.to >= 0 && edge.to < nv);
        // Counted one place up, so that the running sums below turn counts into beginnings: edges
        // from 0, 0 and 2 among 3 vertices give 0, 2, 2, 3, and vertex 1 has the empty range from
        // 2 to 2.
        ++first_leaving_[edge.from + 1];
        ++first_entering_[edge.to + 1];
    }
    std::partial_sum(first_leaving_.begin(), first_leaving_.end(), first_leaving_.begin());
    std::partial_sum(first_entering_.begin(), first_entering_.end(), first_entering_.begin());
    setup_backedges();
}

/// The edges are in order of `from` already, so dealing them out by `to` sorts them by both.
void FlowNetwork::setup_backedges() {
    // A copy, since the cursors move on as the edges are dealt out.
    std::vector<int> next = first_entering_;
    for (int i = 0; i < isize(edges_); ++i)
        backedges_[next[edges_[i].to]++] = i;
}

int FlowNetwork::maxflow(int source, int sink) {
    CORVINTA_ASSERT(source != sink);
    for (FlowEdge& edge : edges_)
        edge.flow = 0;
    int total = 0;
    while (find_path(source, sink))
        total += augment(source, sink);
    return total;
}

/// Breadth first, over the edges that can carry more and back along those that carry something.
bool FlowNetwork::find_path(int source, int sink) {
    std::ranges::fill(arrivals_, Arrival{});
    int tail = 0;
    const auto reach = [&](int vertex, int edge, bool backwards) {
        if (arrivals_[vertex].visited)
            return;
        // Marked on joining the queue, so a vertex joins once at most and `nv` places are enough.
        arrivals_[vertex] = {.visited = true, .backwards = backwards, .edge = edge};
        queue_[tail++] = vertex;
    };

    // The edge 0 means nothing here: the walks back stop at the source before they read it.
    reach(source, 0, false);
    for (int head = 0; head < tail && !arrivals_[sink].visited; ++head) {
        const int vertex = queue_[head];
        for (int i = first_leaving_[vertex]; i < first_leaving_[vertex + 1]; ++i)
            if (const FlowEdge& edge = edges_[i]; edge.capacity < 0 || edge.flow < edge.capacity)
                reach(edge.to, i, false);
        for (int i = first_entering_[vertex]; i < first_entering_[vertex + 1]; ++i)
            if (const FlowEdge& edge = edges_[backedges_[i]]; edge.flow > 0)
                reach(edge.from, backedges_[i], true);
    }
    return arrivals_[sink].visited;
}

/// Sends as much as will go along the path just found, and answers how much that is.
int FlowNetwork::augment(int source, int sink) {
    constexpr int NO_LIMIT = std::numeric_limits<int>::max();
    int amount = NO_LIMIT;
    for (int vertex = sink; vertex != source; vertex = predecessor(vertex)) {
        const FlowEdge& edge = edges_[arrivals_[vertex].edge];
        if (arrivals_[vertex].backwards)
            amount = std::min(amount, edge.flow);
        else if (edge.capacity >= 0)
            amount = std::min(amount, edge.capacity - edge.flow);
    }
    // The amount is still NO_LIMIT if no edge of the path has a capacity to run out of.
    CORVINTA_ASSERT(amount > 0 && amount != NO_LIMIT);

    for (int vertex = sink; vertex != source; vertex = predecessor(vertex))
        edges_[arrivals_[vertex].edge].flow += arrivals_[vertex].backwards ? -amount : amount;
    return amount;
}

// A backwards arrival came from the edge's far end, `to`, and not from `from`.
int FlowNetwork::predecessor(int vertex) const {
    const FlowEdge& edge = edges_[arrivals_[vertex].edge];
    return arrivals_[vertex].backwards ? edge.to : edge.from;
}

}  // namespace corvinta
