// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Static.h"

#include "platform/controls/ControlTheme.h"
#include "platform/gfx/Font.h"
#include "platform/window/WindowDC.h"

void CStatic::PreCreateWindow(CreateParams& params)
{
    params.className = "STATIC";
    params.background = Theme::Window;
}

void CStatic::AdoptState(CWnd& source)
{
    if (auto* other = dynamic_cast<CStatic*>(&source)) {
        picture = other->picture;
        pictureId = other->pictureId;
    }
}

bool CStatic::IsPicture() const { return (GetStyle() & StaticStyle::TypeMask) == StaticStyle::Bitmap; }

const char* CStatic::KindName() const { return IsPicture() ? "picture" : "static"; }

void CStatic::SetBitmap(const CBitmap* bitmap)
{
    if (bitmap && bitmap->IsLoaded())
        picture = *bitmap;
    else
        picture = CBitmap{};
    pictureId = 0;
    if (HasWindow() && picture.IsLoaded() && !(GetStyle() & StaticStyle::CenterImage) && GetParent()) {
        const CRect place = GetParent()->ScreenToClient(GetWindowRect());
        MoveWindow(place.left, place.top, picture.Width(), picture.Height());
    }
    Invalidate(true);
}

bool CStatic::SetBitmapResource(int bitmapId)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId))
        return false;
    SetBitmap(&bitmap);
    pictureId = bitmapId;
    return true;
}

void CStatic::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    if (IsPicture()) {
        if (!picture.IsLoaded())
            return;
        CPoint at;
        if (GetStyle() & StaticStyle::CenterImage)
            at = {(client.Width() - picture.Width()) / 2, (client.Height() - picture.Height()) / 2};
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* old = memory.SelectObject(&picture);
        dc.BitBlt(at.x, at.y, picture.Width(), picture.Height(), &memory, 0, 0);
        memory.SelectObject(old);
        return;
    }
    CFont* oldFont = dc.SelectObject(&Theme::ControlFont(*this));
    dc.SetTextColor(IsWindowEnabled() ? Theme::Text : Theme::DisabledText);
    dc.DrawText(GetWindowText(), client, TextFormat::Left | TextFormat::WordBreak);
    dc.SelectObject(oldFont);
}

std::string CStatic::AutomationDescription() const
{
    std::string line = CWnd::AutomationDescription();
    if (IsPicture())
        line += pictureId ? " bitmap " + std::to_string(pictureId) : (picture.IsLoaded() ? " bitmap" : " empty");
    return line;
}
