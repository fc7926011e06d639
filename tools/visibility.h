// How much of a map the walls leave in sight: each map of a game folder's map
// set drawn as its play begins (the fixed view at the start rotation, the
// figure at rest facing down) through the headless renderer, and measured for
// every cell that matters and for the figure on every cell it can stand on.
// check_visibility runs it on the shipped data; the head of
// check_visibility.cpp describes the method.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/map_file.h"
#include "board/map_lookup.h"
#include "draw/board_drawing.h"
#include "draw/board_frame.h"
#include "draw/board_sprite.h"
#include "flow/play_start.h"
#include "platform/render/image.h"
#include "solver_run.h"

namespace zolp::tools::visibility {

using render::Image;
using render::Renderer;

inline constexpr int kNoFigure = -1;
// Every cell that matters, and the figure, keeps at least this share in sight.
inline constexpr double kLeastShare = 0.5;
inline constexpr std::uint32_t kSeed = 1;
inline constexpr Number kFacingDown = 2;
inline constexpr Number kPlayZoom = 2;
inline constexpr Number kRight = 1;
inline constexpr int kPieces = 128;
// An animation count that neither blinks the figure nor shows a slide or a
// sinking floor in any frame but its first.
inline constexpr Number kStillFrame = 1;

// A rectangle of the screen.
struct Window {
    int x = 0, y = 0, w = 0, h = 0;
};
inline constexpr Window kWholeScreen{0, 0, Renderer::kWidth, Renderer::kHeight};
// The board's grid, and how far above and below its grid point a cell's
// drawing can reach: the tallest sprite (a block) starts 20 px above it, a
// floor tile ends 16 px below; a few pixels more for margin.
inline constexpr int kCellWidth = 20, kRowHeight = 12, kReachAbove = 24, kReachBelow = 20;

inline Image crop(const Image& from, const Window& w) {
    Image out(w.w, w.h);
    for (int y = 0; y < w.h; ++y) {
        const auto row = from.px.begin() + static_cast<std::ptrdiff_t>(w.y + y) * from.w + w.x;
        std::copy_n(row, w.w, out.px.begin() + static_cast<std::ptrdiff_t>(y) * w.w);
    }
    return out;
}

// The letters of piece `piece`'s descriptor: class and parameter.
struct PieceLetters {
    char kind = ' ', parameter = ' ';
};

inline PieceLetters letters_of(const State& s, int piece) {
    const std::string& descriptor = s.pezzi_Str(piece);
    PieceLetters l;
    if (descriptor.size() > 8) l.kind = descriptor[7], l.parameter = descriptor[8];
    return l;
}

// The forms each piece can take as switches are thrown, the piece itself
// first, indexed by piece number: found by the game's own rules, stepping
// onto each switch of the piece set on a board that holds every piece.
inline std::vector<std::string> switch_forms(HeadlessGame& game) {
    State& s = game.g.s;
    const auto piece_char = [&](int piece) { return static_cast<char>(piece + to_int(s.chrdiff)); };
    std::vector<std::string> changes(kPieces);
    MapRun run(game.g);
    run.start(0);
    for (int lever = 0; lever < kPieces; ++lever) {
        if (letters_of(s, lever).kind != 'I') continue;
        RunPoint at = run.here();
        at.map.assign(kBoardCells, piece_char(to_int(s.chsotto)));
        at.map[1] = piece_char(lever);
        for (int piece = 0; piece < kPieces; ++piece) at.map[2 + piece] = piece_char(piece);
        at.x = at.y = 0;
        run.go_to(at);
        if (run.move(kRight) != MapRun::Outcome::Moved) continue;
        for (int cell = 1; cell < kBoardCells; ++cell) {
            const char before = at.map[cell], after = s.mappa_Str[cell];
            std::string& known = changes[static_cast<unsigned char>(before) - to_int(s.chrdiff)];
            if (before != after && known.find(after) == std::string::npos) known += after;
        }
    }
    std::vector<std::string> forms(kPieces);
    for (int piece = 0; piece < kPieces; ++piece) {
        std::string& f = forms[piece];
        f = piece_char(piece);
        for (std::size_t i = 0; i < f.size(); ++i)
            for (const char next : changes[static_cast<unsigned char>(f[i]) - to_int(s.chrdiff)])
                if (f.find(next) == std::string::npos) f += next;
    }
    return forms;
}

// One map as its play begins, drawn in variations: cells changed or made
// void, the figure on another cell, the walls on or off.
class MapPictures {
public:
    MapPictures(HeadlessGame& game, int map) : game_(game) {
        State& s = game.g.s;
        s.map = map;
        s.editor = 0;
        s.rivede = 0;
        MappaCARICA(game.g);
        start_ = s;
        start_.sceltamenu = -1;
        start_.mappafissa = 1;
        start_.rotazione = 0;
        start_.zoom = kPlayZoom;
        start_.video = 0;
        start_.giocdir = kFacingDown;
        start_.animazione = kStillFrame;
        start_.finelivello = 0;
        start_.exam = 0;
        start_.passi = start_.punti = start_.tempo = 0;
        put_figure_at_rest(start_);
        start_figure_ = to_int(s.giocy) * kBoardSide + to_int(s.giocx);
        for (int piece = 0; piece < kPieces; ++piece) {
            letters_[piece] = letters_of(start_, piece);
            if (letters_[piece].kind == 'N' && letters_[piece].parameter == 'P')
                start_.pezzi_Str(piece)[7] = 'F';  // a hen, drawn still
        }
        Game g(game.rt);
        g.s = start_;
        Margini(g);
        grid_x_ = to_int(g.s.bordox);
        grid_y_ = to_int(g.s.bordoy);
        flickers_ = std::any_of(start_.mappa_Str.begin(), start_.mappa_Str.end(), [&](char c) {
            const PieceLetters l = letters_[piece_of(c)];
            return l.kind == 'M' && (l.parameter == 'X' || l.parameter == 'Y');
        });
    }

    const std::string& cells() const { return start_.mappa_Str; }
    int start_figure() const { return start_figure_; }
    char void_piece() const { return piece_char(to_int(start_.chvuoto)); }
    int piece_of(char c) const {
        return (static_cast<unsigned char>(c) - to_int(start_.chrdiff)) & (kPieces - 1);
    }

    bool is_wall(char c) const {
        const PieceLetters l = letters_[piece_of(c)];
        return l.parameter == '.' && l.kind != 'V';
    }
    // Anything but the floor, the void and the walls; of the standing pieces
    // (trees, crates, raised gates) only those a switch changes.
    bool matters(char c, bool changes) const {
        const int piece = piece_of(c);
        const char kind = letters_[piece].kind;
        return piece != to_int(start_.chsotto) && piece != to_int(start_.chvuoto) && !is_wall(c) &&
               (changes || (kind != 'M' && kind != 'B'));
    }
    bool can_stand_on(char c) const {
        const char kind = letters_[piece_of(c)].kind;
        return kind != 'M' && kind != 'B' && kind != 'U' && kind != 'N';
    }

    // Window `w` of the play frame (board and panel) of map string `map`
    // with the walls on and the figure on cell `figure` (kNoFigure: nowhere).
    Image frame(const std::string& map, int figure, const Window& w = kWholeScreen) const {
        return draw(map, figure, true, true, w);
    }
    // Window `w` of the board alone on the background colour, walls off.
    Image board(const std::string& map, int figure, const Window& w) const {
        return draw(map, figure, false, false, w);
    }

    // The pixels that anything drawn for `cell` can cover: its column, from
    // the highest sprite's top (a block, 20 px above the grid point) to the
    // bottom of a floor tile (16 px below), with a margin.
    Window window_of(int cell) const {
        const int x = kCellWidth * (cell % kBoardSide) + grid_x_, y = kRowHeight * (cell / kBoardSide) + grid_y_;
        const int top = std::max(0, y - kReachAbove), bottom = std::min(Renderer::kHeight, y + kReachBelow);
        return {x, top, kCellWidth, bottom - top};
    }

    // True when the void piece draws nothing: the checker makes cells void
    // to take them off the board.
    bool void_is_blank() const {
        Game g(game_.rt);
        g.s = start_;
        const Image* sprite = game_.rt.renderer().sprite(to_int(PezzoSPRITE(g, start_.chvuoto)));
        return !sprite || std::all_of(sprite->px.begin(), sprite->px.end(), [](auto p) { return (p >> 24) == 0; });
    }

private:
    char piece_char(int piece) const { return static_cast<char>(piece + to_int(start_.chrdiff)); }

    // A fire bowl or a crystal flickers at random; on a map that holds one,
    // every picture is drawn by a fresh runtime with the game's sprites and
    // the same seed, so that it flickers alike in all of them.
    Image draw(const std::string& map, int figure, bool walls, bool panel, const Window& w) const {
        if (!flickers_) return draw_with(game_.rt, map, figure, walls, panel, w);
        Runtime fresh(game_.backend, kSeed);
        fresh.renderer() = game_.rt.renderer();
        return draw_with(fresh, map, figure, walls, panel, w);
    }

    Image draw_with(Runtime& rt, const std::string& map, int figure, bool walls, bool panel,
                    const Window& w) const {
        Game g(rt);
        State& s = g.s;
        s = start_;
        s.mappa_Str = map;
        s.giocx = figure == kNoFigure ? -1 : figure % kBoardSide;
        s.giocy = figure == kNoFigure ? -1 : figure / kBoardSide;
        s.mostramuri = walls ? 1 : 0;
        rt.set_blend_mode(0);
        if (panel) {
            MappaRENDER(g);
        } else {
            Margini(g);
            rt.draw_rect(0, 0, Renderer::kWidth, Renderer::kHeight, s.coloresfondo);
            DisegnaSCHEMA(g);
        }
        return crop(rt.renderer().screen(), w);
    }

    HeadlessGame& game_;
    State start_;
    PieceLetters letters_[kPieces];
    int start_figure_ = kNoFigure;
    bool flickers_ = false;
    int grid_x_ = 0, grid_y_ = 0;  // the screen position of cell (0, 0)
};

struct Share {
    int drawn = 0, visible = 0;
    double value() const { return drawn == 0 ? 1.0 : static_cast<double>(visible) / drawn; }
};

// The share of the drawn pixels (where `alone` differs from `empty`) that
// `shown` keeps: it differs from `without` there (the cell shows) and equals
// `walls_before` (no later wall covers it).
inline Share share_of(const Image& alone, const Image& empty, const Image& shown, const Image& without,
               const Image& walls_before) {
    Share s;
    for (std::size_t i = 0; i < alone.px.size(); ++i) {
        if (alone.px[i] == empty.px[i]) continue;
        ++s.drawn;
        if (shown.px[i] != without.px[i] && shown.px[i] == walls_before.px[i]) ++s.visible;
    }
    return s;
}

struct Finding {
    int cell = 0;
    bool figure = false;
    char piece = ' ';
    Share share;
};

struct MapReport {
    std::vector<Finding> cells, figure;
};

inline MapReport measure(const MapPictures& pictures, const std::vector<std::string>& forms) {
    const std::string& cells = pictures.cells();
    const std::string empty_map(cells.size(), pictures.void_piece());
    const Image empty = pictures.board(empty_map, kNoFigure, kWholeScreen);
    const Image walls_on = pictures.frame(cells, kNoFigure);
    // `map` with the walls of every cell drawn after `cell` made void: in the
    // fixed view at the start rotation the board is drawn row by row, each
    // row left to right, so those are the cells further on in the map.
    const auto walls_up_to = [&](std::string map, int cell) {
        for (int later = cell + 1; later < kBoardCells; ++later)
            if (pictures.is_wall(map[later])) map[later] = pictures.void_piece();
        return map;
    };
    MapReport report;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const Window w = pictures.window_of(cell);
        const std::string& its_forms = forms[pictures.piece_of(cells[cell])];
        std::string without = cells;
        without[cell] = pictures.void_piece();
        std::optional<Image> without_cell;
        std::optional<Finding> worst;
        for (const char form : its_forms) {
            if (!pictures.matters(form, its_forms.size() > 1)) continue;
            std::string map = cells, alone = empty_map;
            map[cell] = alone[cell] = form;
            if (!without_cell) without_cell = pictures.frame(without, kNoFigure, w);
            const Share s = share_of(pictures.board(alone, kNoFigure, w), crop(empty, w),
                                     form == cells[cell] ? crop(walls_on, w) : pictures.frame(map, kNoFigure, w),
                                     *without_cell, pictures.frame(walls_up_to(map, cell), kNoFigure, w));
            if (!worst || s.value() < worst->share.value()) worst = Finding{cell, false, form, s};
        }
        if (worst) report.cells.push_back(*worst);
        const auto stand = std::find_if(its_forms.begin(), its_forms.end(),
                                        [&](char form) { return pictures.can_stand_on(form); });
        if (stand != its_forms.end()) {
            std::string map = cells, under = empty_map;
            map[cell] = under[cell] = *stand;
            // The figure alone against its cell alone: only its own pixels differ.
            const Share s = share_of(pictures.board(under, cell, w), pictures.board(under, kNoFigure, w),
                                     pictures.frame(map, cell, w),
                                     *stand == cells[cell] ? crop(walls_on, w) : pictures.frame(map, kNoFigure, w),
                                     pictures.frame(walls_up_to(map, cell), cell, w));
            report.figure.push_back({cell, true, *stand, s});
        }
    }
    return report;
}

}  // namespace zolp::tools::visibility
