// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/NavigationBar.h"

#include "platform/backend/Backend.h"
#include "platform/controls/ControlTheme.h"
#include "platform/controls/ToolTip.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Screen.h"
#include "platform/shell/Dialog.h"
#include "platform/system/Translation.h"
#include "platform/window/FrameWnd.h"
#include "platform/window/PopupWnd.h"
#include "platform/window/WinApp.h"
#include "platform/window/WindowDC.h"
#include "platform/window/WindowManager.h"

namespace {

CNavigationBar* instance = nullptr;
constexpr int OkHitWidth = 52;  // the whole right end of the bar takes the tap
constexpr Color OkPressedFace = Rgb(255, 255, 255);

bool HasCaptionStyle(const CWnd& window) { return (window.GetStyle() & Style::Caption) == Style::Caption; }

// The top-most window that a tap could reach below the navigation bar:
// pop-up menus, lists and tooltips aside, which only come and go.
CWnd* TopWindow()
{
    const std::vector<CWnd*>& windows = CWnd::TopLevelWindows();
    for (auto at = windows.rbegin(); at != windows.rend(); ++at) {
        CWnd* window = *at;
        if ((window->Band() == WindowBand::Normal || window->Band() == WindowBand::Modal) &&
            window->IsWindowVisible() && !dynamic_cast<CPopupWnd*>(window) && !dynamic_cast<CToolTip*>(window))
            return window;
    }
    return nullptr;
}

// The dialog, if any, that "ok" would accept now: the top-most window, when
// it is a dialog (a message box above a dialog hides the "ok").
CDialog* OkTarget() { return dynamic_cast<CDialog*>(TopWindow()); }

}  // namespace

CNavigationBar::~CNavigationBar()
{
    if (instance == this)
        instance = nullptr;
}

CNavigationBar& CNavigationBar::Ensure()
{
    static CNavigationBar bar;
    static bool listening = false;
    if (!bar.HasWindow()) {
        bar.SetBand(WindowBand::Navigation);
        bar.Create("NAVBAR", "", Style::Popup | Style::Visible, {0, 0, Screen::Width, Screen::NavigationBarHeight},
                   nullptr, 0);
        instance = &bar;
        if (!listening) {
            WindowManager::Instance().AddTopLevelListener([] { CNavigationBar::Refresh(); });
            listening = true;
        }
        bar.Update();
    }
    return bar;
}

CNavigationBar* CNavigationBar::Instance() { return instance && instance->HasWindow() ? instance : nullptr; }

void CNavigationBar::Refresh()
{
    if (instance && instance->HasWindow())
        instance->Update();
}

CWnd* CNavigationBar::ActiveWindow()
{
    const std::vector<CWnd*>& windows = TopLevelWindows();
    for (auto at = windows.rbegin(); at != windows.rend(); ++at) {
        CWnd* window = *at;
        if (window->Band() != WindowBand::Normal && window->Band() != WindowBand::Modal)
            continue;
        if (!window->IsWindowVisible())
            continue;
        if (dynamic_cast<CDialog*>(window) || dynamic_cast<CFrameWnd*>(window))
            return window;
    }
    return nullptr;
}

void CNavigationBar::Update()
{
    const CWnd* active = ActiveWindow();
    std::string newTitle = CWinApp::Current() ? CWinApp::Current()->Title() : std::string();
    const auto* dialog = dynamic_cast<const CDialog*>(active);
    if (active && (dialog ? dialog->HasCaption() : HasCaptionStyle(*active)) && !active->GetWindowText().empty())
        newTitle = active->GetWindowText();
    const bool newOk = OkTarget() != nullptr;
    if (newTitle == title && newOk == showOk)
        return;
    title = newTitle;
    showOk = newOk;
    okPressed = okPressed && showOk;
    Invalidate(true);
}

void CNavigationBar::PreCreateWindow(CreateParams& params)
{
    params.className = "NAVBAR";
    params.background = Theme::NavigationFace;
}

CRect CNavigationBar::OkButtonRect() const
{
    return {Screen::Width - 42, 4, Screen::Width - 6, Screen::NavigationBarHeight - 4};
}

void CNavigationBar::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, Theme::NavigationFace);
    dc.FillSolidRect({client.left, client.bottom - 1, client.right, client.bottom}, Rgb(0, 16, 48));
    CFont* oldFont = dc.SelectObject(&Theme::ShellBoldFont());
    dc.SetTextColor(Theme::NavigationText);
    const int titleRight = showOk ? client.right - OkHitWidth : client.right - 6;
    dc.DrawText(title, {client.left + 8, client.top, titleRight, client.bottom - 1},
                TextFormat::Left | TextFormat::VCenter | TextFormat::SingleLine);
    if (showOk) {
        const CRect ok = OkButtonRect();
        dc.FillEllipse(ok, Theme::NavigationText);
        dc.FillEllipse(ok.Inflate(-2, -2), okPressed ? OkPressedFace : Theme::NavigationFace);
        dc.SetTextColor(okPressed ? Theme::NavigationFace : Theme::NavigationText);
        dc.DrawText(Tr("ok"), ok.Offset(0, -1), TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
    }
    dc.SelectObject(oldFont);
}

void CNavigationBar::OnLButtonDown(CPoint point)
{
    CPopupWnd::CloseAll();
    Update();
    if (showOk && point.x >= Screen::Width - OkHitWidth) {
        okPressed = true;
        Invalidate(false);
    }
}

void CNavigationBar::OnLButtonUp(CPoint point)
{
    if (!okPressed)
        return;
    okPressed = false;
    Invalidate(false);
    if (point.x < Screen::Width - OkHitWidth || !GetClientRect().Contains(point))
        return;
    if (CDialog* dialog = OkTarget())
        dialog->SendMessage(Msg::Command, CommandId::Ok);
}

std::string CNavigationBar::AutomationDescription() const
{
    return std::string(KindName()) + " " + TranscriptQuote(title) + (showOk ? " ok" : "");
}

void CNavigationBar::CollectAutomationItems(std::vector<AutomationItem>& out) const
{
    if (!IsWindowVisible() || !showOk)
        return;
    const CRect ok = OkButtonRect();
    out.push_back({Tr("ok"), ok, ok.Center(), true});
}
