// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DcPictureSurface.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DC.h"

// DrawPicture hands the surface it holds to the static CopyPicture, which loads the bitmap afresh
// on each call and releases it after the copy; a picture that fails to load draws nothing.
void CDcPictureSurface::DrawPicture(int32_t id, int32_t x, int32_t y)
{
    CopyPicture(target, id, x, y);
}

void CDcPictureSurface::CopyPicture(CDC& target, int32_t id, int32_t x, int32_t y)
{
    CBitmap picture;
    if (!picture.LoadBitmap(id))
        return;
    CDC memory;
    memory.CreateCompatibleDC(&target);
    CBitmap* previous = memory.SelectObject(&picture);
    target.BitBlt(x, y, picture.Width(), picture.Height(), &memory, 0, 0, SrcCopy);
    // The picture must leave the memory surface before either is deleted.
    memory.SelectObject(previous);
    memory.DeleteDC();
    picture.DeleteObject();
}
