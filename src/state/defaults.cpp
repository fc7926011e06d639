/*
 * Gives the global state its start-up values in a fixed order. Limits, options and file names come
 * first, then the player's name read from the player file, then the table sizes, the remaining
 * defaults and the cleared button flags.
 */
#include "state/defaults.h"

#include "state/key_flags.h"
#include "state/media_path.h"
#include "state/player_data.h"

namespace zolp {

namespace {

// Limits, options and file names: everything the name reading needs.
void set_first_defaults(State& s) {
    s.fix069 = 0;
    s.troppipassi = 1280;
    s.pochipunti = -999;
    s.troppotempo = 899;
    s.tasvol2 = 0;
    s.lettera = 0;
    s.lingua = 1;
    s.estdoc_Str = "txt";
    s.estgfx_Str = "bmp";
    s.estsfx_Str = "wav";
    // Must be set before read_player_name, which reads from this path ("Media/Zolp-gioc.txt").
    s.filegioc_Str = media_path("gioc", s.estdoc_Str);
    s.map3 = -1;
    s.suoni = 1;
    s.vetri = 1;
    s.mostramuri = 1;
    s.turbo = 0;
}

void dimension_tables(State& s) {
    // The configuration entries index these tables: 128 pieces, 16 key slots in two sets of eight,
    // and 16 rows of two columns for menus and texts.
    s.pezzi_Str.dim(128);
    s.pressioni.dim(16);
    s.menu_Str.dim(16, 2);
    s.testi_Str.dim(16, 2);
}

void set_second_defaults(State& s) {
    s.fattorex = 2.5;
    s.fattorey = 1.5;
    s.null_Str = "Vimo_Software";
    s.esce = 0;
    s.smoo = 0;
    s.stereo = 1;
    s.vecchiatv = 0;
    s.coloresfondo = 0;
    s.ttmenu = -1;
    s.sceltamenu = -1;
    s.testoreplay = 0;
    s.trasparenza = static_cast<Number>(-0.25);
    s.ogni = 4;
    s.demo_Str = "";
    s.xss = 0;
    s.yss = 0;
    s.zoom = 1;
    s.scelta = 0;
    // This value is subtracted from the first character code of a configuration entry's type to
    // give tipochr.
    s.chrdiff = 35;
    s.bordoy = 0;
    s.bordox = 0;
    s.zydiff = 0;
    s.rotazione = 0;
    s.rotaz_Str = "";
    s.animazione = 0;
    s.mappa_Str = "";
    s.riga_Str = "";
    s.movimento = -1;
    s.movx = 0;
    s.movy = 0;
    s.giocdir = 2;
    s.animaffonda = 0;
    s.scivolo = -1;
    s.finelivello = 0;
    s.mapset_Str = "sch1";
    s.mapmax = 99;
    s.traspscivolo = 0;
}


}  // namespace

void defaults_step(Game& g) {
    State& s = g.s;
    set_first_defaults(s);
    read_player_name(g);
    s.noname_Str = "GOR TUX SEX ANO GAY ASS DIO XXX ";
    dimension_tables(s);
    set_second_defaults(s);
    clear_button_flags(s);
    // clear_button_flags leaves tasdir alone, so it is set here.
    s.tasdir = -1;
}

}  // namespace zolp
