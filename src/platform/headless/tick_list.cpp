#include "platform/headless/tick_list.h"

#include <algorithm>
#include <iterator>

#include "platform/headless/decimal.h"

namespace zolp {

std::optional<TickList::Range> parse_tick_range(std::string_view text) {
    const std::size_t dash = text.find('-');
    TickList::Range range;
    if (!parse_decimal(text.substr(0, dash), range.from)) return std::nullopt;
    range.to = range.from;
    if (dash != std::string_view::npos && !(parse_decimal(text.substr(dash + 1), range.to) && range.from <= range.to))
        return std::nullopt;
    return range;
}

std::optional<TickList> TickList::parse(std::string_view text) {
    // Items parted by commas; a comma at the very end closes the last item,
    // and an empty text is the empty list.
    std::vector<Range> items;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto range = parse_tick_range(text.substr(start, comma - start));
        if (!range) return std::nullopt;
        items.push_back(*range);
        start = comma + 1;
    }
    // Sorted by start, each range then joined to the one before when the
    // two overlap or touch.
    std::sort(items.begin(), items.end(), [](const Range& a, const Range& b) { return a.from < b.from; });
    TickList list;
    for (const Range& range : items) {
        Range* last = list.ranges_.empty() ? nullptr : &list.ranges_.back();
        if (last && (range.from <= last->to || range.from - 1 == last->to))
            last->to = std::max(last->to, range.to);
        else
            list.ranges_.push_back(range);
    }
    return list;
}

bool TickList::contains(std::uint64_t tick) const {
    const auto after = std::upper_bound(ranges_.begin(), ranges_.end(), tick,
                                        [](std::uint64_t t, const Range& r) { return t < r.from; });
    return after != ranges_.begin() && tick <= std::prev(after)->to;
}

std::string TickList::text() const {
    std::string text;
    for (const Range& range : ranges_) {
        if (!text.empty()) text += ',';
        text += std::to_string(range.from);
        if (range.to != range.from) text += '-' + std::to_string(range.to);
    }
    return text;
}

}  // namespace zolp
