// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class CWnd;

// The order of a parent's controls: template order, which is the Z-order from
// the top down, and which is also the tab order.
std::vector<CWnd*> ControlsInOrder(const CWnd& parent);

// The controls of `control`'s group, in order: a group runs from a control
// with the Group style (or the first control) up to the next one with it.
std::vector<CWnd*> ControlGroup(const CWnd& control);

// The next (or previous) visible, enabled control with the tab-stop style
// after `from` (null: from the start), wrapping round; null when there is none.
CWnd* NextTabStop(const CWnd& parent, const CWnd* from, bool backward);

// The next (or previous) visible, enabled focusable control of `from`'s group,
// wrapping round within the group; null when there is none.
CWnd* NextInGroup(const CWnd& from, bool backward);
