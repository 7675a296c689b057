// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FeedbackDlg.h"

#include "platform/gfx/Bitmap.h"
#include "platform/window/DataExchange.h"

namespace {

// Shows one picture in a strip across the screen and closes without any input. OnInitDialog places
// the window, loads the picture named by feedbackPicture, centres it and starts the timer; OnTimer
// then counts ticks in tickCount and ends the dialog.
constexpr CRect PopupRect = {1, 164, 239, 214};
constexpr unsigned TickMs = 200;
constexpr int TicksShown = 2;

}  // namespace

CFeedbackDlg::CFeedbackDlg(CWnd* parent) : CDialog(TemplateId, parent) {}

CFeedbackDlg::~CFeedbackDlg() = default;

void CFeedbackDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, PictureId, m_picture);
}

bool CFeedbackDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Kept hidden until it has its picture and its final place, so it is not seen jumping there.
    m_picture.ShowWindow(ShowCommand::Hide);
    MoveWindow(PopupRect, false);

    // The control takes the size of its picture, so it is centred once the
    // picture is in.
    CBitmap image;
    image.LoadBitmap(feedbackPicture);
    m_picture.SetBitmap(&image);
    const CRect client = GetClientRect();
    const CRect picture = m_picture.GetWindowRect();
    m_picture.MoveWindow((client.Width() - picture.Width()) / 2, (client.Height() - picture.Height()) / 2,
                         picture.Width(), picture.Height(), true);
    m_picture.ShowWindow(ShowCommand::Show);
    SetTimer(CloseTimerId, TickMs);
    return true;
}

void CFeedbackDlg::OnTimer(int timerId)
{
    if (timerId != CloseTimerId) {
        CDialog::OnTimer(timerId);
        return;
    }
    // The first tick makes the count 1 and the second makes it 2, which closes the pop-up after 2
    // x 200 ms.
    if (++tickCount >= TicksShown) {
        KillTimer(CloseTimerId);
        EndDialog(DialogResult::Cancel);
    }
}
