// The whole state of the game: every global variable, by name, in one record.
#pragma once

#include <string>

#include "platform/game_array.h"
#include "platform/number.h"

namespace zolp {

// The single list of the game's globals. Each entry names its kind through
// the macro it is passed to: NUMBER, STRING, INTEGER, NUMBER_ARRAY or
// STRING_ARRAY. The same list declares the members of State and drives
// for_each_global, so a global added here is also visited and dumped.
#define ZOLP_STATE_GLOBALS(NUMBER, STRING, INTEGER, NUMBER_ARRAY, STRING_ARRAY)              \
    /* Options and settings */                                                              \
    NUMBER(turbo) NUMBER(lfps) NUMBER(fullscrn) NUMBER(smoo) NUMBER(esce) NUMBER(zoom)     \
    NUMBER(mappafissa) NUMBER(editor) NUMBER(prova) NUMBER(rivede) NUMBER(suoni)           \
    NUMBER(mostramuri) NUMBER(vetri) NUMBER(trasparenza) NUMBER(traspscivolo)              \
    NUMBER(vecchiatv) NUMBER(video) NUMBER(coloresfondo) NUMBER(fix069) NUMBER(lingua)     \
    NUMBER(ogni) STRING(gorvo_Str) STRING(demo_Str)                                        \
    /* Sound and volume */                                                                  \
    NUMBER(stereo) NUMBER(volumemax) NUMBER(volumebase) NUMBER(distanza) NUMBER(tasvol)    \
    NUMBER(tasvol2) NUMBER(vovo) NUMBER(a)                                                 \
    /* Key flags and key map */                                                             \
    NUMBER(tasdir) NUMBER(tasa) NUMBER(tasb) NUMBER(tasx) NUMBER(tasy) NUMBER(tasl)        \
    NUMBER(tasr) NUMBER(tassel) NUMBER(tassta) NUMBER(tastlr) NUMBER_ARRAY(pressioni)      \
    STRING(rotaz_Str)                                                                      \
    /* Files and configuration reading */                                                   \
    STRING(estdoc_Str) STRING(estgfx_Str) STRING(estsfx_Str) STRING(filegioc_Str)          \
    STRING(mapset_Str) NUMBER(mapmax) STRING(riga_Str) STRING(comando_Str)                 \
    STRING(tipo_Str) STRING(tipo2_Str) STRING(info_Str) NUMBER(tipochr) NUMBER(s)          \
    NUMBER(t)                                                                              \
    /* Player and progress */                                                               \
    STRING(nome_Str) STRING(noname_Str) STRING(n_Str) NUMBER(map2) NUMBER(ma1)             \
    NUMBER(ma2) STRING(m_Str)                                                              \
    /* Records and replays */                                                               \
    STRING(rpassi_Str) STRING(rpunti_Str) STRING(rtempo_Str) STRING(rn1_Str)               \
    STRING(rn2_Str) STRING(rn3_Str) STRING(gpassi_Str) STRING(gpunti_Str)                  \
    STRING(gtempo_Str) NUMBER(t1) NUMBER(t2) NUMBER(scrive) STRING(replay_Str)             \
    STRING(mosse_Str) NUMBER(rep) NUMBER(testoreplay) NUMBER(ext) STRING(null_Str)         \
    NUMBER(map3)                                                                           \
    /* Menu, texts, name entry and readme */                                                \
    STRING_ARRAY(testi_Str) STRING_ARRAY(menu_Str) NUMBER(ttmenu) NUMBER(opz)              \
    NUMBER(opz1) NUMBER(opz069) STRING(tx_Str) NUMBER(sceltamenu) NUMBER(map5)             \
    NUMBER(lettera) NUMBER(tt) NUMBER(ch) NUMBER(mm) NUMBER(m) NUMBER(ff) NUMBER(r)        \
    NUMBER(z1) NUMBER(z2) NUMBER(z3) NUMBER(lt) NUMBER(z) NUMBER(st) NUMBER(v1)            \
    NUMBER(v2) NUMBER(v3) NUMBER(v4) NUMBER(a1) NUMBER(a2) STRING(a_Str) NUMBER(readme)    \
    NUMBER(readme1)                                                                        \
    /* Map and run */                                                                       \
    STRING(mappa_Str) NUMBER(map) STRING_ARRAY(pezzi_Str) NUMBER(chrdiff)                  \
    NUMBER(rotazione) NUMBER(animazione) NUMBER(giocx) NUMBER(giocy) NUMBER(giocdir)       \
    NUMBER(direzione) NUMBER(mx) NUMBER(my) NUMBER(movimento) NUMBER(movx) NUMBER(movy)    \
    NUMBER(fattorex) NUMBER(fattorey) NUMBER(scivolo) NUMBER(animaffonda) NUMBER(passi)    \
    NUMBER(punti) NUMBER(tempo) NUMBER(uova) NUMBER(uova2) NUMBER(finelivello)             \
    NUMBER(reinizia) NUMBER(troppotempo) NUMBER(pochipunti) NUMBER(troppipassi)            \
    NUMBER(suonofine) NUMBER(ok) NUMBER(pt) NUMBER(mapgioc)                                \
    /* Piece lookup and the rules of a move */                                              \
    NUMBER(xr) NUMBER(yr) NUMBER(pez) NUMBER(va) NUMBER(xrR) NUMBER(yrR) NUMBER(pezR)      \
    NUMBER(vaR) STRING(tipoR_Str) STRING(tipoR2_Str) NUMBER(numero) STRING(numero_Str)     \
    STRING(newtipo_Str) NUMBER(p) STRING(temp_Str) STRING(p_Str) STRING(seq_Str)           \
    STRING(extipo_Str) STRING(extipo2_Str) NUMBER(expez)                                   \
    /* Editor */                                                                            \
    NUMBER(scelta) NUMBER(sc1) NUMBER(sc1l) NUMBER(sc2) NUMBER(sc2l) STRING(m1_Str)        \
    STRING(m2_Str)                                                                         \
    /* Special pieces (piece numbers) */                                                    \
    NUMBER(chcabin) NUMBER(chgioca) NUMBER(chvuoto) NUMBER(chsotto) NUMBER(chghibuco)      \
    NUMBER(chuovo) NUMBER(chuovo2)                                                         \
    /* Sprite anchors (sprite numbers) */                                                   \
    NUMBER(chtitolo) NUMBER(chvarie) NUMBER(chchr) NUMBER(chufo) NUMBER(chwife)            \
    NUMBER(chraggio)                                                                       \
    /* Board drawing */                                                                     \
    NUMBER(bordox) NUMBER(bordoy) NUMBER(xym) NUMBER(xm1) NUMBER(xm2) NUMBER(xms)          \
    NUMBER(rx0) NUMBER(ry0) NUMBER(rx1) NUMBER(ry1) NUMBER(xg) NUMBER(yg) NUMBER(zx)       \
    NUMBER(zy) NUMBER(tile) NUMBER(diff) NUMBER(am) NUMBER(sotto) NUMBER(mostramuri2)      \
    NUMBER(ritraccia) NUMBER(ritraccia2) NUMBER(V006) NUMBER(tileR) NUMBER(diffR)          \
    NUMBER(amR) NUMBER(sottoR) NUMBER(spcabina) NUMBER(cabina) NUMBER(lc) NUMBER(xss)      \
    NUMBER(yss) NUMBER(zo) NUMBER(okdisegna) NUMBER(c) NUMBER(xs1) NUMBER(ys1)             \
    NUMBER(exam) NUMBER(zydiff2)                                                           \
    /* Figure, panel, text and information pages */                                        \
    NUMBER(zydiff) NUMBER(pers) NUMBER(ani) NUMBER(zxp) NUMBER(zyp) NUMBER(out)            \
    INTEGER(co) NUMBER(f) STRING(t1_Str) STRING(t2_Str) NUMBER(sp) NUMBER(y1)              \
    NUMBER(exmf) NUMBER(exzo) NUMBER(exro) NUMBER(exgd) NUMBER(b) NUMBER(xt) NUMBER(yt)    \
    STRING(tes_Str) NUMBER(tst) NUMBER(xmax) STRING(tt_Str) NUMBER(xxt)                    \
    /* Sprite cutting */                                                                    \
    NUMBER(sx) NUMBER(sy) NUMBER(xsp) NUMBER(ysp) NUMBER(spr) NUMBER(nspr) STRING(sp_Str)  \
    /* Finale */                                                                            \
    NUMBER_ARRAY(animfine) NUMBER(volte) NUMBER(vv) NUMBER(i) NUMBER(x) NUMBER(y)          \
    NUMBER(ss) NUMBER(s1) NUMBER(gg)

// Every global at its start value: numbers and the integer 0, strings empty,
// arrays without elements. The defaults come later, from defaults_step.
struct State {
#define ZOLP_DECLARE_NUMBER(name) Number name = 0;
#define ZOLP_DECLARE_STRING(name) std::string name;
#define ZOLP_DECLARE_INTEGER(name) int name = 0;
#define ZOLP_DECLARE_NUMBER_ARRAY(name) NumberArray name;
#define ZOLP_DECLARE_STRING_ARRAY(name) StringArray name;
    ZOLP_STATE_GLOBALS(ZOLP_DECLARE_NUMBER, ZOLP_DECLARE_STRING, ZOLP_DECLARE_INTEGER,
                       ZOLP_DECLARE_NUMBER_ARRAY, ZOLP_DECLARE_STRING_ARRAY)
#undef ZOLP_DECLARE_NUMBER
#undef ZOLP_DECLARE_STRING
#undef ZOLP_DECLARE_INTEGER
#undef ZOLP_DECLARE_NUMBER_ARRAY
#undef ZOLP_DECLARE_STRING_ARRAY
};

// Calls visit(name, member) for every global, in the order of the list above.
// The member is a Number, std::string, int, NumberArray or StringArray, so an
// overloaded visitor tells the kinds apart.
template <class StateRef, class Visitor>
void for_each_global(StateRef& state, Visitor&& visit) {
#define ZOLP_VISIT_GLOBAL(name) visit(#name, state.name);
    ZOLP_STATE_GLOBALS(ZOLP_VISIT_GLOBAL, ZOLP_VISIT_GLOBAL, ZOLP_VISIT_GLOBAL,
                       ZOLP_VISIT_GLOBAL, ZOLP_VISIT_GLOBAL)
#undef ZOLP_VISIT_GLOBAL
}

}  // namespace zolp
