// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/DataExchange.h"

// Records which control object stands for which id. Binding an id again replaces its control in
// place, so an id occurs only once, and an unknown id looks up as null. Controls are held by
// pointer and not owned.
void CDataExchange::Bind(int id, CWnd& control)
{
    for (Binding& binding : bindings) {
        if (binding.id == id) {
            binding.control = &control;
            return;
        }
    }
    bindings.push_back({id, &control});
}

CWnd* CDataExchange::BoundControl(int id) const
{
    for (const Binding& binding : bindings) {
        if (binding.id == id)
            return binding.control;
    }
    return nullptr;
}

void DDX_Control(CDataExchange& dx, int id, CWnd& control) { dx.Bind(id, control); }

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (dx)
        dx->Bind(id, control);
}
