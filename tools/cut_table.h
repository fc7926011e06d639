// The sprite sheets, how they are cut, and the pieces: the ordered entries of
// the second configuration file. make_config writes them out as entries,
// make_sheets paints every cell they cut, so both always agree.
#pragma once

#include <string>
#include <vector>

namespace zolp::tools {

// Each cut helper fills this struct with a brace list in declaration order: kind, tipo, tipo2,
// count, art, frame, on_maps, text. Adding or moving a field means changing every helper. Which
// fields matter depends on kind, and second_file in make_config writes each entry as one line.
struct CutEntry {
    // second_file writes Note as a comment or blank line, Sheet as GFXLD, Cells as ALTEZ, Piece as
    // PEZZO or PEZNO, Run as PEZZI, Role as SPRIT and Frames as ANISC.
    enum class Kind { Note, Sheet, Cells, Piece, Run, Role, Frames };
    Kind kind = Kind::Note;
    // Written into columns 7-10, so it is padded or cut to four characters. A piece's four
    // characters are the pieces shown under view rotations 0 to 3.
    std::string tipo;     // Sheet: name; Piece: rotation characters; Role: class name; Frames: piece + 3 frames
    // Written into columns 12-13, so it is cut to two characters, e.g. "C7" for a booth or "24"
    // for a cell height.
    std::string tipo2;    // Cells: height or cell code; Piece: class and parameter letters
    // A Run's count goes out as two digits in tipo2, e.g. 7 as "07". piece() sets 1, since each
    // piece cuts one sprite; the other helpers set 0.
    int count = 1;        // Run: number of sprites
    std::string art;      // Piece, Run: the painter of the sprites ("" = blank)
    // Within one painter the runs follow on from each other: the four ray runs of four start at
    // frames 0, 4, 8 and 12.
    int frame = 0;        // Piece, Run: the painter's frame number of the (first) sprite
    // Read only for Piece entries; helper() clears it.
    bool on_maps = true;  // Piece: PEZZO, or PEZNO for pieces that never go on maps
    // Goes out as the info field from column 15. An empty Note text becomes a blank line rather
    // than a comment.
    std::string text;     // Note: the comment line; otherwise a note in the unused info field
};

namespace cut {

// Only kind and text matter; note("") gives the blank lines between sheets.
inline CutEntry note(std::string text) { return {CutEntry::Kind::Note, "", "", 0, "", 0, true, std::move(text)}; }
// The table opens each sheet's group of entries with one of these, its name going in tipo, e.g.
// "pez1" or "font".
inline CutEntry sheet(std::string name, std::string text) {
    return {CutEntry::Kind::Sheet, std::move(name), "BM", 0, "", 0, true, std::move(text)};
}
// The code goes to tipo2. For the piece sheets it is a height in pixels such as "16" or "32",
// matching the sizes in the notes (20x16, 20x32). For the title sheet it is a two-letter code such
// as "TT" or "R1".
inline CutEntry cells(std::string code, std::string text) {
    return {CutEntry::Kind::Cells, "", std::move(code), 0, "", 0, true, std::move(text)};
}
// rot holds four pieces, one per view rotation, and its first is the piece itself. cls is the
// class letter then the parameter letter, e.g. "C7". count is 1 because a piece cuts one sprite,
// and on_maps stays true.
inline CutEntry piece(std::string rot, std::string cls, std::string art, int frame, std::string text) {
    return {CutEntry::Kind::Piece, std::move(rot), std::move(cls), 1, std::move(art), frame, true, std::move(text)};
}
// A piece written as PEZNO. The slide frames 2 to 4 and the booth glass use it: the drawing
// reaches them, but they never go on maps.
inline CutEntry helper(std::string rot, std::string cls, std::string art, int frame, std::string text) {
    CutEntry e = piece(std::move(rot), std::move(cls), std::move(art), frame, std::move(text));
    e.on_maps = false;
    return e;
}
// count sprites painted by art from frame onward. tipo and tipo2 stay empty, so second_file writes
// only the count and the text.
inline CutEntry run(int count, std::string art, int frame, std::string text) {
    return {CutEntry::Kind::Run, "", "", count, std::move(art), frame, true, std::move(text)};
}
// Only the name matters. In the table each role comes right after the entry it goes with, e.g.
// VUOT after the void piece and GIOC after the start.
inline CutEntry role(std::string name) { return {CutEntry::Kind::Role, std::move(name), "", 0, "", 0, true, ""}; }
// chars is a slide piece followed by its three helper frames, e.g. "0PQR"; the info text is fixed.
inline CutEntry frames(std::string chars) {
    return {CutEntry::Kind::Frames, std::move(chars), "", 0, "", 0, true, "slide frames, each for 2 counts"};
}

}  // namespace cut

// Builds a fresh vector on each call. Order matters: entries are written in this order, and the
// Cells entry ahead of a group gives the cell size of the pieces after it.
inline std::vector<CutEntry> cut_table() {
    using namespace cut;
    // Each single-sided booth's row is the row before it shifted by one place (";<=>", "<=>;",
    // "=>;<", ">;<="), so under a view rotation each such booth shows as the next one. The corner
    // booths WX{} cycle the same way and ?@ alternate. Each slide piece is followed by its three
    // helpers and a frames() entry naming all four. A switch's two looks share one class, e.g. I1
    // for C and c.
    std::vector<CutEntry> t = {
        note("Sprite sheets and pieces."),
        note("A piece entry: tipo = the pieces shown under view rotations 0..3 (the first"),
        note("is the piece itself), tipo2 = class letter and parameter letter. Each piece"),
        note("cuts one sprite; PEZZI cuts more sprites that the drawing reaches by offset."),
        note(""),
        sheet("pez1", "floor-level pieces, standing pieces and the figure"),
        note("Floor-level pieces, 20x16: top face 12 px, front face 4 px."),
        cells("16", "flat tiles"),
        piece("####", "N-", "void", 0, "void: nothing there, blocking"),
        role("VUOT"),
        piece("....", "F-", "floor", 0, "floor"),
        role("SOTT"),
        piece("____", "U-", "hole", 0, "hole, what a sinking floor leaves"),
        role("GHIA"),
        piece("~~~~", "FA", "sink", 0, "sinking floor: sinks when left"),
        run(7, "sink", 1, "sinking floor, sinking"),
        piece("wwww", "N-", "water", 0, "water"),
        piece("8888", "F-", "nest", 0, "empty nest, left by a chick"),
        piece("^^^^", "F-", "socket", 0, "empty socket, left by a gem"),
        piece("oooo", "O-", "egg", 0, "egg"),
        role("UOVO"),
        note("The exit: while open, each of the two shows the other as its second frame."),
        piece("xxxx", "X1", "exit", 0, "exit"),
        piece("yyyy", "X2", "exit", 1, "exit"),
        note("Booths, closed on the sides their digit names; leaving one turns it a"),
        note("quarter clockwise: ; < = > and W X { } are turning families, ? @ a pair."),
        piece(";<=>", "C7", "booth", 7, "booth, closed at the top"),
        piece("<=>;", "C8", "booth", 8, "booth, closed at the right"),
        piece("=>;<", "C9", "booth", 9, "booth, closed at the bottom"),
        piece(">;<=", "C6", "booth", 6, "booth, closed at the left"),
        piece("?@?@", "C4", "booth", 4, "booth, closed at the top and bottom"),
        piece("@?@?", "C5", "booth", 5, "booth, closed at the left and right"),
        piece("WX{}", "C0", "booth", 0, "booth, closed at the top and left"),
        piece("X{}W", "C1", "booth", 1, "booth, closed at the top and right"),
        piece("{}WX", "C2", "booth", 2, "booth, closed at the right and bottom"),
        piece("}WX{", "C3", "booth", 3, "booth, closed at the bottom and left"),
        note("Slides, carrying the figure up, right, down and left on screen, each"),
        note("followed by the three pieces that hold its other animation frames."),
        piece("0123", "G0", "slide", 0, "slide up"),
        helper("PPPP", "F-", "slide", 1, "slide up, frame 2"),
        helper("QQQQ", "F-", "slide", 2, "slide up, frame 3"),
        helper("RRRR", "F-", "slide", 3, "slide up, frame 4"),
        frames("0PQR"),
        piece("1230", "G1", "slide", 4, "slide right"),
        helper("SSSS", "F-", "slide", 5, "slide right, frame 2"),
        helper("TTTT", "F-", "slide", 6, "slide right, frame 3"),
        helper("UUUU", "F-", "slide", 7, "slide right, frame 4"),
        frames("1STU"),
        piece("2301", "G2", "slide", 8, "slide down"),
        helper("VVVV", "F-", "slide", 9, "slide down, frame 2"),
        helper("YYYY", "F-", "slide", 10, "slide down, frame 3"),
        helper("ZZZZ", "F-", "slide", 11, "slide down, frame 4"),
        frames("2VYZ"),
        piece("3012", "G3", "slide", 12, "slide left"),
        helper("AAAA", "F-", "slide", 13, "slide left, frame 2"),
        helper("BBBB", "F-", "slide", 14, "slide left, frame 3"),
        helper("OOOO", "F-", "slide", 15, "slide left, frame 4"),
        frames("3ABO"),
        note("Switches. Stepping on one exchanges, all over the map, the pairs of its"),
        note("table: 0 flips the levers 9 and : and turns every booth; 1 exchanges C c"),
        note("and D d; 2 E e and F f; 3 G g and H h; 4 I J, K L and M N. A switch's own"),
        note("two looks are a pair of its table, so it shows which way it was thrown."),
        piece("9999", "I0", "switch", 0, "lever, thrown left (turns booths)"),
        piece("::::", "I0", "switch", 1, "lever, thrown right (turns booths)"),
        piece("CCCC", "I1", "switch", 2, "red switch, up"),
        piece("cccc", "I1", "switch", 3, "red switch, down"),
        piece("EEEE", "I2", "switch", 4, "green switch, up"),
        piece("eeee", "I2", "switch", 5, "green switch, down"),
        piece("GGGG", "I3", "switch", 6, "blue switch, up"),
        piece("gggg", "I3", "switch", 7, "blue switch, down"),
        piece("IIII", "I4", "switch", 8, "gold switch, up"),
        piece("JJJJ", "I4", "switch", 9, "gold switch, down"),
        piece("dddd", "F-", "gate_down", 0, "red gate, lowered"),
        piece("ffff", "F-", "gate_down", 1, "green gate, lowered"),
        piece("hhhh", "F-", "gate_down", 2, "blue gate, lowered"),
        piece("LLLL", "F-", "gate_down", 3, "gold gate, lowered"),
        piece("MMMM", "F-", "bridge", 0, "bridge over water (gold switches)"),
        piece("NNNN", "N-", "bridge", 1, "water where a bridge goes (gold switches)"),
        note("Standing pieces half a tile high, 20x24, over a floor; then the figure."),
        cells("24", "standing pieces and the figure"),
        piece("pppp", "PP", "chick", 0, "chick: taken when the figure leaves it"),
        role("PULC"),
        piece("qqqq", "NP", "hen", 0, "hen, clucking more as her chicks are taken"),
        run(2, "hen", 1, "hen, clucking"),
        run(4, "chick", 4, "chicks on the move, for the finale"),
        piece("ssss", "F!", "figure", 0, "start: the figure stands here"),
        role("GIOC"),
        run(42, "figure", 1, "figure: 8 frames facing up, right, down, left; slide, exit, blink"),
        note("Booth glass and the low pieces that flicker, 20x26."),
        cells("26", "glass and flickering pieces"),
        helper("||||", "N-", "glass", 0, "booth glass: far side"),
        role("CABI"),
        run(5, "glass", 1, "booth glass: right rear, right front, near, left front, left rear"),
        note("Flickering: each shows, now and then, the sprite two places away."),
        piece("((((", "MX", "fire", 0, "fire bowl"),
        piece("[[[[", "MX", "crystal", 0, "glowing crystal"),
        piece("))))", "MY", "fire", 1, "fire bowl"),
        piece("]]]]", "MY", "crystal", 1, "glowing crystal"),
        note("Raised pieces that change when entered, 20x28, over a floor."),
        cells("28", "raised pieces"),
        piece("****", "FU", "gem", 0, "gem on a socket: taken when entered"),
        piece("bbbb", "VU", "bell", 0, "bell: rings when entered"),
        note(""),
        sheet("pez2", "walls, blocks and panel signs"),
        note("Walls, 20x32: the top face stands 16 px above the floor."),
        cells("32", "walls"),
        piece("%%%%", "M.", "wall", 0, "stone wall (hidden when the walls are off)"),
        piece("&&&&", "M-", "tree", 0, "tree"),
        piece("DDDD", "M-", "gate_up", 0, "red gate, raised"),
        piece("FFFF", "M-", "gate_up", 1, "green gate, raised"),
        piece("HHHH", "M-", "gate_up", 2, "blue gate, raised"),
        piece("KKKK", "M-", "gate_up", 3, "gold gate, raised"),
        note("Blocks, 20x36, drawn slightly see-through over a floor."),
        cells("36", "blocks"),
        piece("$$$$", "B.", "ice", 0, "ice block (hidden when the walls are off)"),
        piece("''''", "B-", "crate", 0, "crate"),
        note("Panel signs, 40x28."),
        cells("99", "compass base, compass glass, arrows up, right, down, left"),
        run(6, "varie", 0, "panel signs"),
        note(""),
        sheet("font", "the letters, from code 32 to 126"),
        cells("88", "letters, 20x32"),
        run(95, "glyph", 0, "codes 32..126"),
        note(""),
        sheet("titl", "title and finale"),
        cells("TT", "title, first letter"),
        run(1, "title", 0, "Z"),
        cells("UU", "title, second letter"),
        run(1, "title", 1, "O"),
        cells("cc", "title, third letter"),
        run(1, "title", 2, "L"),
        cells("SS", "title, fourth letter"),
        run(1, "title", 3, "P"),
        cells("UF", "flying saucer"),
        run(4, "ufo", 0, "saucer, lights turning"),
        cells("U2", "saucer dome"),
        run(2, "ufo_top", 0, "dome, the pilot waving"),
        cells("WW", "wife and dog"),
        run(8, "walker", 0, "wife walking right, dog walking left"),
        cells("R1", "ray, top segment"),
        run(4, "ray", 0, "behind and in front, two shimmers"),
        cells("R2", "ray, second segment"),
        run(4, "ray", 4, ""),
        cells("R3", "ray, third segment"),
        run(4, "ray", 8, ""),
        cells("R4", "ray, bottom segment"),
        run(4, "ray", 12, ""),
    };
    // Returned by value; second_file passes it straight to resolve_layout.
    return t;
}

}  // namespace zolp::tools
