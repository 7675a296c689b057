// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ControlOrder.h"

#include <algorithm>

#include "platform/window/Wnd.h"

namespace {

// Works out tab order and groups afresh from the parent's child list at each call. ControlsInOrder
// reverses that list, ControlGroup cuts out the run around one control, and NextTabStop and
// NextInGroup pass the result to Cycle, which returns the first entry that can take the focus. The
// starting control is tried last, so a lone eligible control gets itself back.
bool CanFocus(const CWnd* control)
{
    return control->IsShown() && control->IsWindowEnabled() && control->WantsFocus();
}

// Searches `order` from the entry after `start` (wrapping round, `start`
// itself last) for one that `accept` takes.
template <typename Accept>
CWnd* Cycle(const std::vector<CWnd*>& order, int start, bool backward, Accept accept)
{
    const int count = static_cast<int>(order.size());
    for (int step = 1; step <= count; ++step) {
        // % keeps the sign in C++, so count is added before the second one: backward from 0 among
        // 4, (-1 % 4 + 4) % 4 = 3.
        const int index = ((start + (backward ? -step : step)) % count + count) % count;
        if (accept(order[index]))
            return order[index];
    }
    return nullptr;
}

}  // namespace

std::vector<CWnd*> ControlsInOrder(const CWnd& parent)
{
    const std::vector<CWnd*>& children = parent.Children();
    return {children.rbegin(), children.rend()};
}

std::vector<CWnd*> ControlGroup(const CWnd& control)
{
    if (!control.GetParent())
        return {const_cast<CWnd*>(&control)};
    const std::vector<CWnd*> order = ControlsInOrder(*control.GetParent());
    const auto at = std::find(order.begin(), order.end(), &control);
    if (at == order.end())
        return {const_cast<CWnd*>(&control)};
    // The search back tests the control itself first, so one with the Group style starts its own
    // group. The search forward begins one later, or that same style would end the group at once.
    auto first = at;
    while (first != order.begin() && !((*first)->GetStyle() & Style::Group))
        --first;
    auto last = at + 1;
    while (last != order.end() && !((*last)->GetStyle() & Style::Group))
        ++last;
    return {first, last};
}

CWnd* NextTabStop(const CWnd& parent, const CWnd* from, bool backward)
{
    const std::vector<CWnd*> order = ControlsInOrder(parent);
    if (order.empty())
        return nullptr;
    const auto at = std::find(order.begin(), order.end(), from);
    int start = static_cast<int>(at - order.begin());
    // Chosen so that Cycle's first step lands on the first entry going forward, or on the last
    // going backward.
    if (at == order.end())
        start = backward ? 0 : static_cast<int>(order.size()) - 1;
    return Cycle(order, start, backward,
                 [](const CWnd* c) { return (c->GetStyle() & Style::TabStop) && CanFocus(c); });
}

CWnd* NextInGroup(const CWnd& from, bool backward)
{
    const std::vector<CWnd*> group = ControlGroup(from);
    const auto at = std::find(group.begin(), group.end(), &from);
    return Cycle(group, static_cast<int>(at - group.begin()), backward, CanFocus);
}
