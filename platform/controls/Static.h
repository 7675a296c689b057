// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/window/Wnd.h"

// Static text (left aligned, breaking at "\n" and between words) or, with the
// Bitmap style, a picture shown at its own size.
class CStatic : public CWnd {
public:
    // Shows a copy of the picture; the control takes the picture's size and
    // keeps its top-left corner. Null removes the picture.
    void SetBitmap(const CBitmap* bitmap);
    bool SetBitmapResource(int bitmapId);
    const CBitmap* GetBitmap() const { return picture.IsLoaded() ? &picture : nullptr; }
    bool IsPicture() const;

    const char* KindName() const override;
    std::string AutomationDescription() const override;
    // Static controls take no taps: they add no automation items.
    void CollectAutomationItems(std::vector<AutomationItem>& out) const override { (void)out; }

protected:
    void PreCreateWindow(CreateParams& params) override;
    void AdoptState(CWnd& source) override;
    void OnPaint() override;

private:
    CBitmap picture;
    int pictureId = 0;
};
