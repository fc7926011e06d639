// Reading a run's drawing log back in tests: the sounds played and the texts
// drawn with the font.
#pragma once

#include <string>
#include <vector>

#include "platform/draw_log.h"

namespace zolp::test {

// The sound slots played, in order; the log is emptied.
inline std::vector<int> take_sounds(std::vector<DrawCall>& calls) {
    std::vector<int> slots;
    for (const DrawCall& c : calls)
        if (c.kind == DrawCall::Kind::Sound) slots.push_back(c.sprite);
    calls.clear();
    return slots;
}

// A text drawn with the bitmap font: glyph calls in a row on one line.
struct DrawnText {
    std::string text;
    int x = 0, y = 0;
    double zoom = 1;
};

// A glyph of the font whose first glyph (code 32) is sprite `font`.
inline bool is_glyph(const DrawCall& c, int font) {
    return c.kind == DrawCall::Kind::Scaled && c.sprite >= font && c.sprite < font + 224;
}

// The texts in `calls`: a glyph starts a new text unless it follows a glyph
// of the same line and zoom.
inline std::vector<DrawnText> drawn_texts(const std::vector<DrawCall>& calls, int font) {
    std::vector<DrawnText> texts;
    bool in_text = false;
    for (const DrawCall& c : calls) {
        if (!is_glyph(c, font)) {
            in_text = false;
            continue;
        }
        if (!in_text || texts.back().y != c.y || texts.back().zoom != c.sx)
            texts.push_back({"", c.x, c.y, c.sx});
        texts.back().text += static_cast<char>(c.sprite - font + 32);
        in_text = true;
    }
    return texts;
}

// Whether `calls` draw `text` with the font whose first glyph is `font`.
inline bool has_text(const std::vector<DrawCall>& calls, int font, const std::string& text) {
    for (const DrawnText& t : drawn_texts(calls, font))
        if (t.text == text) return true;
    return false;
}

}  // namespace zolp::test
