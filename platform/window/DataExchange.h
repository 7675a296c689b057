// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class CWnd;

// One data-exchange pass of a dialog: the dialog's DoDataExchange names, by
// id, the member objects that stand for its template's controls. Our windows
// are C++ objects, so binding means that the member object itself becomes the
// control: the dialog creates the control's window on it (or moves an already
// created window over to it).
class CDataExchange {
public:
    struct Binding {
        int id;
        CWnd* control;
    };

    void Bind(int id, CWnd& control);
    CWnd* BoundControl(int id) const;
    const std::vector<Binding>& Bindings() const { return bindings; }

private:
    std::vector<Binding> bindings;
};

// Binds `control` to the template control with this id.
void DDX_Control(CDataExchange& dx, int id, CWnd& control);
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
