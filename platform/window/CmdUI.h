// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An update request for one command of a menu or a bar: handlers set the
// check mark and the enabled state before the menu opens.
class CCmdUI {
public:
    explicit CCmdUI(int id) : id(id) {}
    int Id() const { return id; }
    void SetCheck(int check) { checked = check != 0; }
    void Enable(bool enable) { enabled = enable; }
    bool IsChecked() const { return checked; }
    bool IsEnabled() const { return enabled; }

private:
    int id;
    bool checked = false;
    bool enabled = true;
};
