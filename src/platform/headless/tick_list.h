// A list of ticks as the headless driver's --capture takes it: numbers and
// ranges parted by commas, e.g. "0,10,20-25".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolp {

class TickList {
public:
    // Ticks from..to, both included.
    struct Range {
        std::uint64_t from = 0, to = 0;
        bool operator==(const Range&) const = default;
    };

    TickList() = default;

    // Nothing when `text` is not such a list: an empty item (but for a
    // comma at the very end), a word that is not a decimal number, a range
    // whose end lies before its start. An empty text is the empty list.
    static std::optional<TickList> parse(std::string_view text);

    bool contains(std::uint64_t tick) const;
    bool empty() const { return ranges_.empty(); }
    // In increasing order, none touching the next; however the list was
    // written.
    const std::vector<Range>& ranges() const { return ranges_; }
    // The list written the shortest way, which parse() reads back as it is.
    std::string text() const;

private:
    std::vector<Range> ranges_;
};

// One item of a list, "N" or "FROM-TO" with FROM no later than TO; nothing
// for anything else.
std::optional<TickList::Range> parse_tick_range(std::string_view text);

}  // namespace zolp
