// Writes the two configuration files, Media/Zolp-dat1.txt (settings, keys,
// texts, map set, sounds) and Media/Zolp-dat2.txt (sheets, sprites, pieces).
//
//   make_config <media folder>
//
// Entries have fixed columns: "=" at 0, the command at 1-5, tipo at 7-10,
// tipo2 at 12-13 and info from 15 to the end of the line. Lines end in CR LF.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "map_set.h"
#include "sheet_layout.h"
#include "sound_table.h"

namespace {

using zolp::tools::CutEntry;

// Resizes to exactly n characters: shorter strings get trailing spaces and longer ones are cut, so
// a field never pushes the next column along. For example, pad("", 4) gives four spaces.
std::string pad(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

// Drops trailing spaces only, so entries with an empty tipo2 or info, and comment(""), end without
// blanks.
std::string rstrip(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Joins "=", the command padded to 5, a space, tipo padded to 4, a space, tipo2 padded to 2, a
// space and the info. For example, entry("SETTA", "LFPS", "30", "frames per second of play") gives
// "=SETTA LFPS 30 frames per second of play".
std::string entry(const std::string& command, const std::string& tipo, const std::string& tipo2,
                  const std::string& info = "") {
    return rstrip("=" + pad(command, 5) + " " + pad(tipo, 4) + " " + pad(tipo2, 2) + " " + info);
}

// Right-aligns n in width characters, e.g. right(30, 4) is "  30". A number wider than width gets
// no padding.
std::string right(int n, std::size_t width) {
    std::string s = std::to_string(n);
    return std::string(width > s.size() ? width - s.size() : 0, ' ') + s;
}

// Adds a leading zero below 10, e.g. 7 becomes "07", so map, slot and count numbers fill tipo2.
std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The line starts with "; " rather than "=", so it is not read as an entry. An empty text gives
// ";".
std::string comment(const std::string& text) { return rstrip("; " + text); }

// number is written as tipo2 through two_digits. For messages it also picks the kTextRoles line
// printed above the entry.
struct Text {
    int number;
    const char* italian;
    const char* english;
};

// The menu entries; 7 to 10 get " " and the off or on word appended. The
// selected entry is spread over 154 pixels at full size: ten letters, the
// on/off word included, end well before the divider at 160, eleven come
// within 5 pixels of it. Entry 3 names
// the language shown, in that language; B switches to the other.
constexpr Text kMenu[] = {
    {0, "Gioca", "Play"},
    {1, "Record", "Records"},
    {2, "Rivedi", "Replay"},
    {3, "Italiano", "English"},
    {4, "Demo", "Demo"},
    {5, "Leggimi", "Read me"},
    {6, "Rinomina", "Rename"},
    {7, "Suoni", "Sounds"},
    {8, "Muri", "Walls"},
    {9, "Vetri", "Glass"},
    {10, "Turbo", "Turbo"},
    {11, "Esci", "Quit"},
};

// Numbers run 0 to 14 in order, one for each kTextRoles entry, since first_file indexes kTextRoles
// by number.
constexpr Text kMessages[] = {
    {0, "Uova", "Eggs"},
    {1, "Mappa", "Map"},
    {2, "Tempo", "Time"},
    {3, "Punti", "Score"},
    {4, "Passi", "Steps"},
    {5, "Nome", "Name"},
    {6, "Ce l'hai fatta", "You made it"},
    {7, "Arrivederci", "Goodbye"},
    {8, "Benvenuti a bordo", "Welcome aboard"},
    {9, "Editor attivo", "Editor on"},
    {10, "Tempo finito", "Time is up!"},
    {11, "Pochi punti!", "Low score!"},
    {12, "Troppi passi", "Out of steps"},
    {13, "no", "off"},
    {14, "si", "on"},
};

// Indexed by message number; its 15 entries must stay in step with kMessages.
const char* const kTextRoles[] = {
    "label of the eggs and chicks left",
    "label of the map number",
    "label of the time",
    "label of the points",
    "label of the steps",
    "label of the player name in the menu",
    "finale, most scenes (between ... and !!!)",
    "finale, last scenes (between ... and !!!)",
    "finale, the saucer's message",
    "menu note while the editor is on",
    "failure: time limit passed",
    "failure: points below the limit",
    "failure: step limit passed",
    "option off",
    "option on",
};

// Each button gives one line in the TASGP set and one in the TASCE set.
struct Button {
    const char* name;  // the button's name in the entries
    int code;          // PC set-1 scan code of the key
    // The description written as the entry's info.
    const char* key;
};

// The same keys on both builds: the handheld's controller reports its
// buttons with these codes. The player's L key goes to the entry named RR
// and R to LL: RR raises the flag that turns the board anticlockwise.
constexpr Button kButtons[] = {
    {"AA", 30, "A"},
    {"BB", 48, "B"},
    {"XX", 45, "X"},
    {"YY", 21, "Y"},
    {"RR", 38, "L: turns the board anticlockwise; with B, a half turn"},
    {"LL", 19, "R: turns the board clockwise; with B, the picture only"},
    {"SL", 18, "Select: restart, or back to the menu"},
    {"ST", 31, "Start: fixed view on or off"},
};

// Lines in file order, each a comment, a blank or an entry. write_lines refuses the file if it
// grows past 256 lines.
std::vector<std::string> first_file() {
    std::vector<std::string> l;
    l.push_back("Zolp configuration, file 1 of 2: settings, keys, texts, map set, sounds");
    l.push_back(comment("Only lines that begin with \"=\" are read. Columns: command 1-5,"));
    l.push_back(comment("tipo 7-10, tipo2 12-13, info from 15 to the end of the line."));
    l.push_back("");
    l.push_back(comment("Settings."));
    l.push_back(entry("SETTA", "LFPS", "30", "frames per second of play"));
    l.push_back(entry("SETTA", "SFON", "00", "016 016 048"));
    l.push_back(comment("background colour above: red, green, blue at columns 15, 19, 23"));
    l.push_back(entry("SETTA", "ESCE", "01", "Escape ends the program"));
    l.push_back(entry("SETTA", "SCRN", "00", "in a window (01: full screen)"));
    l.push_back(entry("SETTA", "STER", "01", "sounds placed by the figure's position"));
    l.push_back(entry("SETTA", "TRAS", "30", "booth glass opacity in percent"));
    l.push_back(entry("SETTA", "SCIV", "00", "slides opaque"));
    l.push_back(entry("SETTA", "TVTV", "00", "no scan lines"));
    l.push_back(entry("SETTA", "SMTH", "00", "no sprite smoothing"));
    l.push_back(entry("SETTA", "VIDE", "00", "picture not turned"));
    l.push_back(entry("SETTA", "V069", "00", "no extra height for enlarged walls"));
    l.push_back(comment("Test mode and editor are on when their value equals NULL's."));
    // NULL's value 00 is the reference. TEST and EDIT are given 01, which differs from it, so both
    // stay off.
    l.push_back(entry("SETTA", "NULL", "00"));
    l.push_back(entry("SETTA", "TEST", "01", "test mode off"));
    l.push_back(entry("SETTA", "EDIT", "01", "editor off at start"));
    l.push_back("");
    l.push_back(comment("Keys. Direction keys up, right, down, left: a character stands for"));
    l.push_back(comment("the key code (character + 152) mod 256, so 0583 are the arrows"));
    l.push_back(comment("200, 205, 208 and 203."));
    l.push_back(entry("TASTI", "0583", ""));
    l.push_back(comment("Buttons: key code in tipo, button name in tipo2. The button named LL"));
    l.push_back(comment("raises the flag that turns the board clockwise and RR the one that"));
    l.push_back(comment("turns it anticlockwise (and with B half a turn), so the L key is"));
    l.push_back(comment("given as RR and the R key as LL."));
    l.push_back(comment("First set: the handheld's buttons, reported with the keyboard's codes."));
    // Both sets take the same codes from kButtons, right-aligned in tipo, e.g. "  30" for AA.
    for (const Button& b : kButtons) l.push_back(entry("TASGP", right(b.code, 4), b.name, b.key));
    l.push_back(comment("Second set: the keyboard, A B X Y L R E S."));
    for (const Button& b : kButtons) l.push_back(entry("TASCE", right(b.code, 4), b.name, b.key));
    l.push_back("");
    l.push_back(comment("Menu entries (0 Italian, 1 English); the last one quits."));
    // tipo2 11 is the number of the last menu entry, the Quit entry in kMenu.
    l.push_back(entry("MENUT", "", "11"));
    // Each menu entry gives two lines, Italian then English, under the same two-digit number.
    for (const Text& t : kMenu) {
        l.push_back(entry("MENU0", "", two_digits(t.number), t.italian));
        l.push_back(entry("MENU1", "", two_digits(t.number), t.english));
    }
    l.push_back("");
    l.push_back(comment("Messages (0 Italian, 1 English)."));
    for (const Text& t : kMessages) {
        l.push_back(comment(kTextRoles[t.number]));
        l.push_back(entry("INFO0", "", two_digits(t.number), t.italian));
        l.push_back(entry("INFO1", "", two_digits(t.number), t.english));
    }
    l.push_back("");
    l.push_back(comment("Map set: maps, records, replays and pages are Zolp-sch1-*.txt;"));
    l.push_back(comment("tipo2 is the number of the last map."));
    // kMapSetName goes in tipo and kLastMap, as two digits, in tipo2.
    l.push_back(entry("MAPPE", zolp::tools::kMapSetName, two_digits(zolp::tools::kLastMap)));
    l.push_back(comment("The demonstration: the moves played on map 0 (0 up, 1 right, 2 down,"));
    l.push_back(comment("3 left), and letters that open the information pages A, B, ..."));
    // The demonstration string goes whole into info; info has no width limit.
    l.push_back(entry("SETTA", "DEMO", "00", zolp::tools::kDemonstration));
    l.push_back("");
    l.push_back(comment("Sounds: Zolp-<name>.wav into the slot in tipo2."));
    // One line per sound: its name in tipo, its slot as two digits in tipo2, and its when text as
    // info.
    for (const auto& s : zolp::tools::kSounds) l.push_back(entry("SUONO", s.name, two_digits(s.slot), s.when));
    return l;
}

// Writes the resolved layout rather than cut_table() itself. Any std::exception thrown while
// resolving it reaches main's catch.
std::vector<std::string> second_file() {
    std::vector<std::string> l;
    l.push_back("Zolp configuration, file 2 of 2: sprite sheets and pieces");
    const zolp::tools::Layout layout = zolp::tools::resolve_layout(zolp::tools::cut_table());
    for (const CutEntry& e : layout.entries) {
        switch (e.kind) {
            case CutEntry::Kind::Note:
                l.push_back(e.text.empty() ? "" : comment(e.text));
                break;
            case CutEntry::Kind::Sheet:
                // Every sheet is written with "BM" in tipo2.
                l.push_back(entry("GFXLD", e.tipo, "BM", e.text));
                break;
            case CutEntry::Kind::Cells:
                l.push_back(entry("ALTEZ", "", e.tipo2, e.text));
                break;
            case CutEntry::Kind::Piece:
                // Entries made by helper() come out as PEZNO, the rest as PEZZO.
                l.push_back(entry(e.on_maps ? "PEZZO" : "PEZNO", e.tipo, e.tipo2, e.text));
                break;
            case CutEntry::Kind::Run:
                // A run of 95 glyphs gives "95", a run of 7 gives "07".
                l.push_back(entry("PEZZI", "", two_digits(e.count), e.text));
                break;
            case CutEntry::Kind::Role:
                l.push_back(entry("SPRIT", e.tipo, ""));
                break;
            case CutEntry::Kind::Frames:
                l.push_back(entry("ANISC", e.tipo, "", e.text));
                break;
        }
    }
    return l;
}

// The line count is checked before the file is opened, so a file over 256 lines leaves any
// existing file untouched. Binary mode keeps each "\r\n" as written. The result is the stream's
// state after the last write.
bool write_lines(const std::string& path, const std::vector<std::string>& lines) {
    if (lines.size() > 256) {
        std::cerr << path << ": " << lines.size() << " lines, only lines 0..255 are read\n";
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
    return static_cast<bool>(out);
}

}  // namespace

// Exit status is 2 for wrong usage, 1 when a file cannot be written or building it throws, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_config <media folder>\n";
        return 2;
    }
    const std::string dir = argv[1];
    try {
        // The second file is built and written only if the first was written, since || stops at
        // the first failure.
        if (!write_lines(dir + "/Zolp-dat1.txt", first_file()) || !write_lines(dir + "/Zolp-dat2.txt", second_file()))
            return 1;
    } catch (const std::exception& e) {
        std::cerr << "make_config: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
