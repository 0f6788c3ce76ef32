// Walls, stops and mines are dealt at random. Gems go where the ball can pass and still return to the start,
// so that no order of collecting them is forced.
#include "games/inertia/inertia.h"

#include "games/common/frame.h"

#include <algorithm>
#include <bit>

namespace corvinta {
namespace {

using Board = Inertia::Board;
using Square = Inertia::Square;

/// Walls, stops, mines and gems each take one square in so many.
constexpr int SQUARES_PER_ITEM = 5;

/// No square should be further than this from where a gem may lie. The limit is relaxed by one after every
/// so many boards that only fail for it.
constexpr int FIRST_SPREAD_LIMIT = 2;
constexpr int REJECTIONS_PER_LIMIT = 50;

/// Long narrow boards are nearly always cut in two. Small boards are cheaper and get more attempts.
constexpr int attempts_for(Size size) {
    constexpr int MIN_ATTEMPTS = 1000;
    constexpr int SQUARES_TO_DEAL = 1 << 25;
    return MIN_ATTEMPTS + SQUARES_TO_DEAL / size.area();
}

/// A set of directions, one bit each.
using Headings = unsigned;
constexpr Headings ALL_HEADINGS = (1U << Inertia::DIRECTIONS) - 1;

/// What a sliding ball meets on each square of a framed board, the border being wall.
class Track {
public:
    explicit Track(const Board& grid)
        : frame_(grid.extent(), 1), squares_(frame_.size(), Square::wall), rests_(frame_.size(), 0) {
        for (int y = 0; y < grid.h(); ++y)
            std::ranges::copy(grid.row(y), squares_.begin() + frame_.index({0, y}));
        // Every square from the board's first to its last has its neighbours within the frame. The border
        // squares among them are never entered, so what they get here is never asked for.
        const int first = frame_.index({0, 0}), last = frame_.index({grid.w() - 1, grid.h() - 1});
        for (int square = first; square <= last; ++square)
            if (squares_[square] == Square::stop || squares_[square] == Square::start)
                rests_[square] = ALL_HEADINGS;
        for (int direction = 0; direction < Inertia::DIRECTIONS; ++direction) {
            const int step = frame_.step(Inertia::STEPS[direction]);
            for (int square = first; square <= last; ++square)
                rests_[square] |= Headings{squares_[square + step] == Square::wall} << direction;
        }
    }

    [[nodiscard]] const Frame& frame() const { return frame_; }

    /// Neither a wall, a mine nor the border.
    [[nodiscard]] bool can_enter(int square) const {
        return squares_[square] != Square::wall && squares_[square] != Square::mine;
    }

    /// The directions in which a ball heading that way comes to rest here, free to leave again in any.
    [[nodiscard]] Headings rests(int square) const { return rests_[square]; }

private:
    Frame frame_;
    std::vector<Square> squares_;
    std::vector<Headings> rests_;
};

enum class Time { forwards, backwards };

/// The ball on a square of the track, heading one way.
struct Motion {
    int square, direction;
};

/// The motions that the start leads to, or those that lead to the start.
template <Time time>
class Reach {
public:
    Reach(const Track& track, Point start) : track_(track), headings_(track.frame().size(), 0) {
        for (int direction = 0; direction < Inertia::DIRECTIONS; ++direction)
            steps_[direction] =
                track.frame().step(Inertia::STEPS[direction]) * (time == Time::forwards ? 1 : -1);
        join(track.frame().index(start), ALL_HEADINGS);
        while (!pending_.empty()) {
            const Arrival arrival = pending_.back();
            pending_.pop_back();
            for (Headings slides = arrival.headings; slides != 0; slides &= slides - 1)
                follow({arrival.square, std::countr_zero(slides)});
        }
    }

    [[nodiscard]] Headings headings(Point at) const { return headings_[track_.frame().index(at)]; }

private:
    /// Motions newly reached on one square, whose slides are still to be followed.
    struct Arrival {
        int square;
        Headings headings;
    };

    /// Along the slide, forwards or backwards in time, until it leaves the track or meets a motion already
    /// reached, whose own slide carries on from there.
    void follow(Motion motion) {
        const Headings heading = 1U << motion.direction;
        const int step = steps_[motion.direction];
        for (int square = motion.square;; square += step) {
            if (const Headings fresh = joining(square, heading) & ~headings_[square]; fresh != 0)
                join(square, fresh);
            if (!track_.can_enter(square + step) || (headings_[square + step] & heading) != 0)
                return;
            headings_[square + step] |= heading;
        }
    }

    /// The other motions on the square that are reached with the one passing it with this heading.
    [[nodiscard]] Headings joining(int square, Headings heading) const {
        if constexpr (time == Time::backwards)
            return track_.rests(square);  // the ball may have come to rest here heading any of these ways
        else
            return (track_.rests(square) & heading) != 0 ? ALL_HEADINGS
                                                         : 0;  // it rests, and may leave any way
    }

    /// Reaches these motions on the square, none of them reached before.
    void join(int square, Headings fresh) {
        headings_[square] |= fresh;
        pending_.push_back({square, fresh});
    }

    const Track& track_;
    std::array<int, Inertia::DIRECTIONS> steps_{};  ///< Taken backwards when going back in time.
    std::vector<Headings> headings_;
    std::vector<Arrival> pending_;
};

/// A board without its gems, and the squares that could hold one, row by row.
struct Deal {
    Board grid;
    std::vector<Point> candidates;
};

Deal deal_board(Size size, RandomState& rs) {
    Board grid(size, Square::blank);
    Square* next = grid.begin();
    for (const Square square : {Square::wall, Square::stop, Square::mine})
        next = std::fill_n(next, size.area() / SQUARES_PER_ITEM, square);
    *next = Square::start;
    shuffle(grid, rs);

    const Point start = grid.point(isize(std::span(grid.begin(), std::ranges::find(grid, Square::start))));
    const Track track(grid);
    const Reach<Time::forwards> outward(track, start);
    const Reach<Time::backwards> homeward(track, start);
    std::vector<Point> candidates;
    for (const Point p : grid.points())
        if (grid[p] == Square::blank && (outward.headings(p) & homeward.headings(p)) != 0)
            candidates.push_back(p);
    return {std::move(grid), std::move(candidates)};
}

/// The most king's moves from any square to the nearest candidate.
int spread(const Deal& deal) {
    constexpr int UNREACHED = -1;
    const Frame frame(deal.grid.extent(), 1);
    const auto steps = frame.steps(Inertia::STEPS);
    // The border counts as reached, so the search never steps onto it.
    std::vector<int> distance(frame.size(), 0);
    for (const Point p : deal.grid.points())
        distance[frame.index(p)] = UNREACHED;
    std::vector<int> queue;
    for (const Point p : deal.candidates) {
        distance[frame.index(p)] = 0;
        queue.push_back(frame.index(p));
    }
    for (int head = 0; head < isize(queue); ++head) {
        const int square = queue[head];
        for (int direction = 0; direction < Inertia::DIRECTIONS; ++direction) {
            const int next = square + steps[direction];
            if (distance[next] == UNREACHED) {
                distance[next] = distance[square] + 1;
                queue.push_back(next);
            }
        }
    }
    return distance[queue.back()];
}

/// A deal with well spread room for all the gems or, when the attempts run out, the roomiest that came up.
Deal choose_deal(Size size, int gems, RandomState& rs) {
    Deal roomiest;
    int rejections = 0;
    for (int attempt = 0; attempt < attempts_for(size) || roomiest.candidates.empty(); ++attempt) {
        Deal deal = deal_board(size, rs);
        if (isize(deal.candidates) >= gems) {
            if (spread(deal) <= FIRST_SPREAD_LIMIT + rejections / REJECTIONS_PER_LIMIT)
                return deal;
            ++rejections;
        }
        if (deal.candidates.size() > roomiest.candidates.size())
            roomiest = std::move(deal);
    }
    return roomiest;
}

}  // namespace

Generated Inertia::new_game_desc(const Params& params, RandomState& rs) {
    const Size size{params.w, params.h};
    const int gems = size.area() / SQUARES_PER_ITEM;
    auto [grid, candidates] = choose_deal(size, gems, rs);

    shuffle(candidates, rs);
    for (int i = 0; i < std::min(gems, isize(candidates)); ++i)
        grid[candidates[i]] = Square::gem;

    std::string desc;
    for (const Square square : grid)
        desc += SQUARE_LETTERS[to_index(square)];
    return {desc};
}

}  // namespace corvinta
