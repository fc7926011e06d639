// The map solver: the winning run of a map with the fewest steps, found by a
// cheapest-first search (guided by a lower bound on the steps still needed)
// over the runs' positions, each move played by the game's own rules (see
// solver_run.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "solver_run.h"

namespace zolp::tools {

struct Solution {
    bool won = false;
    // False when the search stopped at its cap on positions before it had
    // either won or tried every position that the limits leave.
    bool searched_all = false;
    // The digits of each whole move: the pressed direction, then the
    // direction of every forced slide move that followed it.
    std::vector<std::string> moves;
    Number steps = 0, points = 0, seconds = 0;
    std::size_t positions = 0;

    // The run's move string, which is also its replay.
    std::string move_string() const {
        std::string all;
        for (const std::string& m : moves) all += m;
        return all;
    }
};

namespace solver_detail {

// What makes two positions the same for the rest of the run: the map as it
// now stands (taken eggs and chicks, sunk floors, turned booths, thrown
// switches), the figure's cell and what the exit still waits for.
inline std::string position_key(const RunPoint& p) {
    std::string key = p.map;
    key += static_cast<char>(to_int(p.x));
    key += static_cast<char>(to_int(p.y));
    key += static_cast<char>(to_int(p.eggs));
    key += static_cast<char>(to_int(p.chicks));
    key += static_cast<char>(p.exit_count > 0 ? 1 : 0);
    return key;
}

// Fewest steps first; among as few steps the most points, then the least time.
using Cost = std::tuple<Number, Number, Number>;
inline Cost cost_of(const RunPoint& p) { return {p.steps, -p.points, p.time}; }

// A lower bound on the steps still needed to win, for maps without slides,
// where every move costs one step and goes one cell: the figure must still
// reach every egg and chick and, after the last one, an exit. (A slide
// carries the figure on for nothing, so with slides the bound is 0.)
class StepsStillNeeded {
public:
    StepsStillNeeded(const State& s, const std::string& map) {
        auto shown_class = [&](char c) { return s.pezzi_Str(static_cast<unsigned char>(c) - s.chrdiff).substr(7, 1); };
        egg_ = s.pezzi_Str(s.chuovo).substr(0, 1);
        chick_ = s.pezzi_Str(s.chuovo2).substr(0, 1);
        for (int cell = 0; cell < kBoardCells; ++cell) {
            const std::string kind = shown_class(map[static_cast<std::size_t>(cell)]);
            if (kind == "G") slides_ = true;
            if (kind == "X") exits_.push_back(cell);
        }
    }

    int operator()(const RunPoint& p) const {
        if (slides_ || exits_.empty()) return 0;
        const int figure = to_int(p.y) * kBoardSide + to_int(p.x);
        int bound = to_exit(figure);
        if (p.exit_count > 0) return bound;
        for (int cell = 0; cell < kBoardCells; ++cell) {
            const char c = p.map[static_cast<std::size_t>(cell)];
            if (egg_.find(c) == std::string::npos && chick_.find(c) == std::string::npos) continue;
            bound = std::max(bound, distance(figure, cell) + to_exit(cell));
        }
        return bound;
    }

private:
    static int distance(int a, int b) {
        return std::abs(a % kBoardSide - b % kBoardSide) + std::abs(a / kBoardSide - b / kBoardSide);
    }
    int to_exit(int cell) const {
        int nearest = 2 * kBoardSide;
        for (const int exit : exits_) nearest = std::min(nearest, distance(cell, exit));
        return nearest;
    }

    bool slides_ = false;
    std::vector<int> exits_;
    std::string egg_, chick_;
};

struct Node {
    RunPoint at;
    std::int64_t parent;
    std::string digits;
};

}  // namespace solver_detail

// Searches map `map` of the game's map set for the winning run with the fewest
// steps within the limits of the play loop (among runs of as few steps it
// prefers more points, then less time), trying at most `max_positions`
// distinct positions.
inline Solution solve(Game& g, Number map, std::size_t max_positions = 1'000'000) {
    using namespace solver_detail;
    MapRun run(g);
    std::vector<Node> nodes;
    nodes.push_back({run.start(map), -1, ""});

    const StepsStillNeeded still_needed(g.s, nodes[0].at.map);
    // Taken in order of the steps so far plus the steps still needed.
    auto priority = [&](const RunPoint& p) {
        const auto [steps, minus_points, time] = cost_of(p);
        return Cost{steps + still_needed(p), minus_points, time};
    };
    using Entry = std::pair<Cost, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::unordered_map<std::string, std::size_t> best;
    best.emplace(position_key(nodes[0].at), 0);
    open.push({priority(nodes[0].at), 0});

    Solution out;
    while (!open.empty()) {
        const std::size_t n = open.top().second;
        open.pop();
        const std::string key = position_key(nodes[n].at);
        if (best.at(key) != n) continue;  // a cheaper way here was found meanwhile
        if (++out.positions > max_positions) return out;

        run.go_to(nodes[n].at);
        if (run.won()) {
            out.won = out.searched_all = true;
            out.steps = nodes[n].at.steps;
            out.points = nodes[n].at.points;
            out.seconds = nodes[n].at.time;
            for (const Node* at = &nodes[n]; at->parent >= 0; at = &nodes[static_cast<std::size_t>(at->parent)])
                out.moves.insert(out.moves.begin(), at->digits);
            return out;
        }
        for (Number direction = 0; direction < 4; ++direction) {
            run.go_to(nodes[n].at);
            if (run.move(direction) != MapRun::Outcome::Moved) continue;
            RunPoint next = run.here();
            std::string next_key = position_key(next);
            const auto found = best.find(next_key);
            if (found != best.end() && !(cost_of(next) < cost_of(nodes[found->second].at))) continue;
            nodes.push_back({std::move(next), static_cast<std::int64_t>(n), run.digits()});
            best[std::move(next_key)] = nodes.size() - 1;
            open.push({priority(nodes.back().at), nodes.size() - 1});
        }
    }
    out.searched_all = true;
    return out;
}

}  // namespace zolp::tools
