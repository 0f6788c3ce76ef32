/*
 * Works out which islands face each other and keeps count of what has been built between them. A
 * chart is derived once, from sites to spans to crossings, and networks then share it unchanged. A
 * network holds a link for each span and a shore for each island, under the chart's own indices.
 * Bridge counts change one span at a time in island_join or all together in map_clear, and both
 * keep the running totals in step, so the queries need no recount.
 */
#include "games/bridges/bridges.h"

#include "games/common/area.h"

namespace corvinta {
namespace {

using Chart = Bridges::Chart;
using Network = Bridges::Network;

// Walks over open water to the first island in the way; if the board ends first, there is no span.
// Islands side by side would get a span without squares.
void find_span(Chart& chart, int first, Point step) {
    const Point start = chart.islands[first].at + step;
    Point end = start;
    while (chart.sites.contains(end) && !chart.sites[end])
        end += step;
    const std::optional<int> second = chart.island_at(end);
    if (!second)
        return;

    // This is the index that the push_back below is about to give, so the two steps must stay
    // together.
    for (const int island : {first, *second})
        chart.islands[island].spans.push_back(isize(chart.spans));
    chart.spans.push_back({first, *second, step, spanning(start, end - step)});
}

// Spans end at islands, so a square has at most one span across and one down. Each crossing is
// thus met once, when the later span arrives, and is entered on both.
void find_crossings(Chart& chart) {
    Grid<std::optional<int>> passing(chart.sites.extent());
    for (int span = 0; span < isize(chart.spans); ++span)
        for (const Point p : chart.spans[span].squares)
            if (const std::optional<int> other = std::exchange(passing[p], span)) {
                chart.spans[span].crossings.push_back(*other);
                chart.spans[*other].crossings.push_back(span);
            }
}

}  // namespace

Chart::Chart(const Params& params, std::vector<Island> unjoined)
    : maxb(params.maxb), allowloops(params.allowloops), islands(std::move(unjoined)),
      sites({params.w, params.h}) {
    for (int island = 0; island < isize(islands); ++island)
        sites[islands[island].at] = island;
    // All sites must be filled in by now, or a walk would run straight through an island.
    for (int island = 0; island < isize(islands); ++island)
        for (const Point step : {STEP_RIGHT, STEP_DOWN})
            find_span(*this, island, step);
    find_crossings(*this);
}

// A span's step points away from its first island, so from the second it counts as reversed.
std::optional<int> Chart::span_towards(int island, Point step) const {
    for (const int span : islands[island].spans)
        if (spans[span].step == (spans[span].first == island ? step : -step))
            return span;
    return std::nullopt;
}

Network::Network(std::shared_ptr<const Chart> chart)
    : chart_(std::move(chart)), links_(chart_->spans.size(), {.maximum = chart_->maxb}),
      shores_(chart_->islands.size()) {
    map_clear();
}

void Network::map_clear() {
    for (Link& link : links_)
        link = {.maximum = link.maximum};
    std::ranges::transform(chart_->islands, shores_.begin(),
                           [](const Island& island) { return Shore{.missing = island.number}; });
}

// The count replaces the old one. Going from 2 to 1 gives both ends one missing bridge back.
// Crossings count spans, not bridges: 0 to 2 adds one to crossed_by, 1 to 2 adds nothing.
void Network::island_join(int span, int count) {
    const Span& water = chart_->spans[span];
    const int before = std::exchange(links_[span].count, count);
    shores_[water.first].missing -= count - before;
    shores_[water.second].missing -= count - before;
    for (const int crossing : water.crossings)
        links_[crossing].crossed_by += sign(count) - sign(before);
}

bool Network::has_crossed_bridges() const {
    return std::ranges::any_of(links_,
                               [](const Link& link) { return link.count > 0 && link.crossed_by > 0; });
}

bool Network::is_locked(int span) const {
    return is_done(chart_->spans[span].first) || is_done(chart_->spans[span].second);
}

// Takes no account of bridges already built or of the solver's maximum; room_on does that.
int Network::possibles(int span) const {
    if (links_[span].no_bridge || links_[span].crossed_by > 0)
        return 0;
    const Span& water = chart_->spans[span];
    return std::min(
        {chart_->islands[water.first].number, chart_->islands[water.second].number, chart_->maxb});
}

int Network::room_on(int span, int wanted) const {
    return std::min({wanted, possibles(span), links_[span].maximum - links_[span].count});
}

bool Network::island_impossible(int island) const {
    const int wanted = missing(island);
    if (wanted <= 0)
        return wanted < 0;

    // Two separate limits: what the spans can still carry, and what the neighbours still want. An
    // island missing 4, with two empty spans of 2 each, has room for 4, but neighbours missing 1
    // and 2 offer only 3.
    int room = 0;
    int on_offer = 0;
    for (const int span : chart_->islands[island].spans) {
        room += room_on(span, wanted);
        if (possibles(span) > 0)
            on_offer += std::clamp(missing(chart_->spans[span].other_end(island)), 0, links_[span].maximum);
    }
    return wanted > std::min(room, on_offer);
}

Dsf Network::map_group() const {
    Dsf groups = snew_dsf(isize(shores_));
    for (int span = 0; span < isize(links_); ++span)
        if (bridges_on(span) > 0)
            dsf_merge(groups, chart_->spans[span].first, chart_->spans[span].second);
    return groups;
}

/// Prunes dead ends until none is left, so a path from one loop to another counts as well.
std::vector<bool> Network::spans_on_loops() const {
    std::vector<bool> standing(links_.size());
    for (int span = 0; span < isize(links_); ++span)
        standing[span] = bridges_on(span) > 0;

    const auto is_standing = [&](int span) -> bool { return standing[span]; };
    // Each removal may make the next island a dead end, so the walk follows the chain, even back
    // through islands already visited. Parallel bridges are one span and so make no loop.
    for (int start = 0; start < isize(shores_); ++start)
        for (int island = start; std::ranges::count_if(chart_->islands[island].spans, is_standing) == 1;) {
            const int dead_end = *std::ranges::find_if(chart_->islands[island].spans, is_standing);
            standing[dead_end] = false;
            island = chart_->spans[dead_end].other_end(island);
        }
    return standing;
}

Bridges::Verdict Network::map_check() const {
    const int n_islands = isize(shores_);
    // A board without islands has nothing to join: it stands complete.
    if (n_islands == 0)
        return {.complete = true};

    Verdict verdict{.island_warnings = std::vector<bool>(n_islands),
                    .span_warnings =
                        chart_->allowloops ? std::vector<bool>(links_.size()) : spans_on_loops()};
    if (std::ranges::any_of(verdict.span_warnings, std::identity()))
        return verdict;

    Dsf groups = map_group();
    std::vector<bool> finished(n_islands, true);
    // One island off its number, above or below, leaves its whole group unfinished.
    for (int island = 0; island < n_islands; ++island)
        if (missing(island) != 0)
            finished[dsf_canonify(groups, island)] = false;

    if (dsf_size(groups, 0) == n_islands) {
        verdict.complete = finished[dsf_canonify(groups, 0)];
        return verdict;
    }
    for (int island = 0; island < n_islands; ++island)
        verdict.island_warnings[island] = finished[dsf_canonify(groups, island)];
    // Both ends of a built span are in the same group, so looking at the first is enough.
    for (int span = 0; span < isize(links_); ++span)
        verdict.span_warnings[span] =
            bridges_on(span) > 0 && verdict.island_warnings[chart_->spans[span].first];
    return verdict;
}

}  // namespace corvinta
