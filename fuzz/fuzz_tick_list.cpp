// The input as the headless driver's --capture list ("0,10,20-25"). What
// the parser gives must be the ranges in increasing order, none touching the
// next, whose text reads back as the same list; and, where every number is
// small enough to count the ticks one by one, the list must hold exactly the
// ticks of the input's items, and refuse the input exactly when one of its
// items is not a number or a range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include <string>
#include <string_view>

#include "platform/headless/decimal.h"
#include "platform/headless/tick_list.h"

using namespace zolp;

namespace {

// Lists whose numbers all stay below this are also checked tick by tick.
constexpr std::uint64_t kCountedTicks = 4096;

void check(bool holds) {
    if (!holds) std::abort();
}

// The list read tick by tick: items parted by commas, a comma at the end
// closing the last one. False for a list the parser must refuse; `small`
// turns false when a number is too large to count.
bool ticks_of(std::string_view text, std::vector<bool>& ticks, bool& small) {
    small = true;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view item = text.substr(start, comma - start);
        const std::size_t dash = item.find('-');
        std::uint64_t from = 0, to = 0;
        if (!parse_decimal(item.substr(0, dash), from)) return false;
        to = from;
        if (dash != std::string_view::npos && !parse_decimal(item.substr(dash + 1), to)) return false;
        if (to < from) return false;
        if (to >= kCountedTicks) small = false;
        for (std::uint64_t t = from; small && t <= to; ++t) ticks[t] = true;
        start = comma + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = TickList::parse(text);
    std::vector<bool> ticks(kCountedTicks + 1, false);
    bool small = true;
    const bool valid = ticks_of(text, ticks, small);
    check(list.has_value() == valid);
    if (!list) return 0;

    const auto& ranges = list->ranges();
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        check(ranges[i].from <= ranges[i].to);
        if (i > 0) check(ranges[i - 1].to < ranges[i].from && ranges[i].from - ranges[i - 1].to > 1);
        check(list->contains(ranges[i].from) && list->contains(ranges[i].to));
        if (ranges[i].from > 0) check(!list->contains(ranges[i].from - 1));
        if (ranges[i].to < UINT64_MAX) check(!list->contains(ranges[i].to + 1));
    }
    const auto again = TickList::parse(list->text());
    check(again && again->ranges() == ranges && again->text() == list->text());

    if (small) {
        for (std::uint64_t t = 0; t <= kCountedTicks; ++t) check(list->contains(t) == ticks[t]);
    }
    return 0;
}
