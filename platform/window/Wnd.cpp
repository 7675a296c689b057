// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Wnd.h"

#include <algorithm>
#include <cstdio>

#include "platform/backend/Backend.h"
#include "platform/gfx/Screen.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/WindowDC.h"
#include "platform/window/WindowManager.h"

namespace {
// Implements the window object: its life cycle, place in the tree, geometry, visibility,
// invalidation and message dispatch. State that spans windows (stacking, focus, posted messages,
// timers and the map of which window shows where) sits in the one WindowManager reached through
// this helper. Changes to geometry, visibility or sibling order only mark that map stale and grow
// a window's invalid rectangle; the drawing comes later, when a Paint message is delivered.
// Messages pass from SendMessage through WindowProc to the On... handlers, and are dropped unless
// the window is created. Create must therefore succeed before a window can receive, post, time or
// paint anything.
WindowManager& Manager() { return WindowManager::Instance(); }

// Windows now handling a command; a child passes an unhandled command on to
// its parent only when the parent is not the one that offered it.
std::vector<const CWnd*> commandChain;
}  // namespace

CWnd::CWnd() { Manager().Register(this); }

// By now any derived part is gone, so the Destroy message sent from here reaches CWnd's own
// handlers and not a derived override. A class that needs its OnDestroy to run must be destroyed
// before its destructor starts.
CWnd::~CWnd()
{
    if (created)
        CWnd::DestroyWindow();
    // Comes last because it also clears `owner` in live windows that still name this one;
    // DestroyWindow leaves a destroyed window's `owner` set.
    Manager().Unregister(this);
}

bool CWnd::Create(const std::string& className, const std::string& windowText, uint32_t windowStyle,
                  const CRect& windowRect, CWnd* parentWindow, int controlId, uint32_t windowExStyle)
{
    if (created)
        return false;
    params = CreateParams{};
    params.style = windowStyle;
    params.exStyle = windowExStyle;
    params.className = className;
    // May change the style, so whether the window is a child is decided only afterwards, from
    // `params` and not from the argument.
    PreCreateWindow(params);
    const bool child = (params.style & Style::Child) != 0;
    if (child && !parentWindow)
        return false;
    style = params.style;
    exStyle = params.exStyle;
    text = windowText;
    id = controlId;
    rect = windowRect;
    invalidRect = {};
    eraseNeeded = false;
    // Set before the Create message, since SendMessage and Invalidate do nothing for a window that
    // is not created.
    created = true;
    if (child) {
        parent = parentWindow;
        // Child lists run bottom to top, so a new child starts above its siblings.
        parent->children.push_back(this);
    } else {
        parent = nullptr;
        // A top-level window is owned by the outermost window around the one given: a popup made
        // from a button belongs to the dialog holding the button, and goes when that dialog is
        // destroyed.
        if (parentWindow)
            owner = parentWindow->GetTopLevel();
        Manager().InsertTopLevel(this);
    }
    Manager().LayoutChanged();
    if (IsWindowVisible())
        Invalidate(true);
    // A result of -1 refuses creation and takes the full destroy path, PostNcDestroy included. The
    // handler may also destroy the window itself, which is why `created` is tested again below and
    // returned.
    if (SendMessage(Msg::Create) == -1) {
        DestroyWindow();
        return false;
    }
    if (!child && created)
        Manager().NotifyTopLevelChanged();
    return created;
}

bool CWnd::DestroyWindow()
{
    // `destroying` stops re-entry: a Destroy handler that calls DestroyWindow again gets false.
    if (!created || destroying)
        return false;
    destroying = true;
    WindowManager& manager = Manager();
    // Works on a copy, since each destroyed window leaves the manager's list. Exists is asked
    // first because destroying one window may delete others in the copy.
    const auto topLevel = manager.TopLevel();
    for (CWnd* other : topLevel) {
        if (other != this && manager.Exists(other) && other->owner == this && other->created)
            other->DestroyWindow();
    }
    // Sent while the parent and children are still attached, so the handler can read them; owned
    // windows have already gone.
    SendMessage(Msg::Destroy);
    const auto ownChildren = children;
    for (CWnd* child : ownChildren) {
        if (manager.Exists(child) && child->created && child->parent == this)
            child->DestroyWindow();
    }
    // Noted now because `parent` is cleared before the listeners are told.
    const bool wasTopLevel = parent == nullptr;
    if (parent)
        parent->children.erase(std::remove(parent->children.begin(), parent->children.end(), this),
                               parent->children.end());
    else
        manager.RemoveTopLevel(this);
    // Follows the Destroy message, so anything the handler posted or timed is dropped too. Focus
    // held here is cleared without a KillFocus message.
    manager.ForgetWindow(this);
    created = false;
    destroying = false;
    parent = nullptr;
    children.clear();
    invalidRect = {};
    eraseNeeded = false;
    CMessageLoop::OnWindowDestroyed(*this);
    if (wasTopLevel)
        manager.NotifyTopLevelChanged();
    // No member is touched after this call, so the object may be deleted within it.
    PostNcDestroy();
    return true;
}

// Takes over a created window in place: `source` ends up not created, and neither object gets a
// Create or Destroy message. This object must not be created yet.
bool CWnd::AdoptWindow(CWnd& source)
{
    if (created || !source.created || &source == this)
        return false;
    text = source.text;
    style = source.style;
    exStyle = source.exStyle;
    id = source.id;
    parent = source.parent;
    owner = source.owner;
    children = std::move(source.children);
    rect = source.rect;
    invalidRect = source.invalidRect;
    eraseNeeded = source.eraseNeeded;
    params = source.params;
    font = source.font;
    band = source.band;
    created = true;
    for (CWnd* child : children)
        child->parent = this;
    // Replaced at the same position, so the stacking among siblings is kept.
    if (parent)
        std::replace(parent->children.begin(), parent->children.end(), &source, this);
    Manager().MoveReferences(&source, this);
    source.created = false;
    source.parent = nullptr;
    source.owner = nullptr;
    source.children.clear();
    source.invalidRect = {};
    source.eraseNeeded = false;
    // At this point `source` has lost its parent, owner and children, and this object holds them.
    AdoptState(source);
    Invalidate(true);
    return true;
}

// Follows parents, never owners: an owned popup is its own top level.
CWnd* CWnd::GetTopLevel()
{
    CWnd* window = this;
    while (window->IsChildWindow() && window->parent)
        window = window->parent;
    return window;
}

// Searches direct children only; when ids repeat, the lowest in the stacking wins.
CWnd* CWnd::GetDlgItem(int controlId) const
{
    for (CWnd* child : children) {
        if (child->id == controlId)
            return child;
    }
    return nullptr;
}

CWnd* CWnd::GetPrevSibling() const
{
    const std::vector<CWnd*>& siblings = parent ? parent->children : Manager().TopLevel();
    auto at = std::find(siblings.begin(), siblings.end(), this);
    if (at == siblings.end() || at + 1 == siblings.end())
        return nullptr;
    // The previous sibling is the one above, which is the next entry in a bottom-to-top list: in
    // {A, B, C}, B gives C and C gives null.
    return *(at + 1);
}

void CWnd::PlaceBehind(CWnd* sibling)
{
    if (!created || sibling == this)
        return;
    if (parent) {
        auto& list = parent->children;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        auto at = std::find(list.begin(), list.end(), sibling);
        // A null or unknown sibling sends the window to the bottom. Placing C behind B in {A, B,
        // C} first leaves {A, B}, then gives {A, C, B}.
        list.insert(at == list.end() ? list.begin() : at, this);
        Manager().LayoutChanged();
        return;
    }
    Manager().PlaceTopLevelBehind(this, sibling);
    Manager().NotifyTopLevelChanged();
}

void CWnd::BringToTop()
{
    if (!created)
        return;
    if (parent) {
        auto& list = parent->children;
        if (list.back() == this)
            return;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        list.push_back(this);
        Manager().LayoutChanged();
        return;
    }
    // Reinsertion puts the window on top of its own band, still below higher bands.
    Manager().RemoveTopLevel(this);
    Manager().InsertTopLevel(this);
    Manager().NotifyTopLevelChanged();
}

void CWnd::SetBand(WindowBand newBand)
{
    // Stored first, because reinsertion sorts by it; before creation it just waits for Create.
    band = newBand;
    if (created && !parent)
        BringToTop();
}

const std::vector<CWnd*>& CWnd::TopLevelWindows() { return Manager().TopLevel(); }

void CWnd::ModifyStyle(uint32_t remove, uint32_t add)
{
    const uint32_t old = style;
    // Removal comes first, so a bit in both masks ends up set: 0x6 with remove 0x2 and add 0x3
    // gives 0x7, and only 0x1 counts as changed.
    style = (style & ~remove) | add;
    const uint32_t changed = old ^ style;
    if (!created || !changed)
        return;
    // Unlike ShowWindow, this calls neither OnShowChanged nor the top-level listeners.
    if (changed & Style::Visible) {
        Manager().LayoutChanged();
        if (IsWindowVisible())
            InvalidateTree();
    }
    if ((changed & Style::Disabled) && IsChildWindow())
        Invalidate(true);
}

void CWnd::SetWindowText(const std::string& newText)
{
    if (newText == text)
        return;
    text = newText;
    if (IsChildWindow())
        Invalidate(true);
    else if (created)
        Manager().NotifyTopLevelChanged();
}

void CWnd::SetFont(CFont* newFont, bool redraw)
{
    font = newFont;
    if (redraw)
        Invalidate(true);
}

CRect CWnd::GetWindowRect() const
{
    if (IsChildWindow() && parent) {
        // A child's `rect` is relative to its parent's client area. With a bordered top-level
        // parent at (10, 20), a child at (5, 5) lies at (16, 26) on screen.
        const CPoint origin = parent->ClientRectOnScreen().TopLeft();
        return rect.Offset(origin.x, origin.y);
    }
    return rect;
}

CRect CWnd::GetClientRect() const
{
    // The border takes one pixel on each side, so a bordered width of 50 leaves 48; tiny windows
    // stop at 0.
    const int frame = (style & Style::Border) ? 2 : 0;
    return {0, 0, std::max(0, rect.Width() - frame), std::max(0, rect.Height() - frame)};
}

CRect CWnd::ClientRectOnScreen() const
{
    const CRect outer = GetWindowRect();
    const int frame = (style & Style::Border) ? 1 : 0;
    const CRect client = GetClientRect();
    return CRect::FromSize(outer.left + frame, outer.top + frame, client.Width(), client.Height());
}

CPoint CWnd::ClientToScreen(CPoint p) const
{
    const CPoint origin = ClientRectOnScreen().TopLeft();
    return {p.x + origin.x, p.y + origin.y};
}

CPoint CWnd::ScreenToClient(CPoint p) const
{
    const CPoint origin = ClientRectOnScreen().TopLeft();
    return {p.x - origin.x, p.y - origin.y};
}

CRect CWnd::ScreenToClient(const CRect& r) const
{
    const CPoint origin = ClientRectOnScreen().TopLeft();
    return r.Offset(-origin.x, -origin.y);
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    MoveWindow(CRect::FromSize(x, y, width, height), repaint);
}

void CWnd::MoveWindow(const CRect& newRect, bool repaint)
{
    if (newRect == rect)
        return;
    rect = newRect;
    if (!created)
        return;
    Manager().LayoutChanged();
    if (repaint && IsWindowVisible())
        InvalidateTree();
}

void CWnd::CenterWindow()
{
    CRect area{0, Screen::NavigationBarHeight, Screen::Width, Screen::Height};
    CRect reference = area;
    if (IsChildWindow() && parent) {
        // A child is centred in its parent's client coordinates, the ones its `rect` uses.
        area = parent->GetClientRect();
        reference = area;
    } else if (owner && owner->created) {
        reference = owner->GetWindowRect();
    }
    const int width = rect.Width();
    const int height = rect.Height();
    int x = reference.left + (reference.Width() - width) / 2;
    int y = reference.top + (reference.Height() - height) / 2;
    // The lower bound is applied last, so an oversized window keeps its left edge in view: 300
    // wide in an area from 0 to 240 gives -30, then -60, then 0. The same holds for the top.
    x = std::max(area.left, std::min(x, area.right - width));
    y = std::max(area.top, std::min(y, area.bottom - height));
    MoveWindow(x, y, width, height);
}

bool CWnd::ShowWindow(int showCommand)
{
    // Looks at this window's own flag only; a window shown under a hidden parent counts as shown
    // here but not in IsWindowVisible.
    const bool wasShown = IsShown();
    const bool show = showCommand != ShowCommand::Hide;
    if (show == wasShown)
        return wasShown;
    style = show ? (style | Style::Visible) : (style & ~Style::Visible);
    if (!created)
        return wasShown;
    Manager().LayoutChanged();
    if (show && IsWindowVisible())
        InvalidateTree();
    OnShowChanged(show);
    if (!IsChildWindow())
        Manager().NotifyTopLevelChanged();
    return wasShown;
}

bool CWnd::IsWindowVisible() const
{
    for (const CWnd* window = this; window; window = window->IsChildWindow() ? window->parent : nullptr) {
        if (!window->created || !window->IsShown())
            return false;
    }
    return true;
}

void CWnd::EnableWindow(bool enable)
{
    if (enable == IsWindowEnabled())
        return;
    style = enable ? (style & ~Style::Disabled) : (style | Style::Disabled);
    if (created && IsChildWindow())
        Invalidate(true);
}

void CWnd::Invalidate(bool erase) { InvalidateRect(GetClientRect(), erase); }

void CWnd::InvalidateRect(const CRect& clientRect, bool erase)
{
    if (!created)
        return;
    const CRect area = clientRect.Intersect(GetClientRect());
    if (area.IsEmpty())
        return;
    // One bounding rectangle is kept, so two distant corners also invalidate what lies between
    // them, and a single request to erase applies to the whole of it.
    invalidRect = invalidRect.Union(area);
    eraseNeeded = eraseNeeded || erase;
}

void CWnd::InvalidateTree()
{
    Invalidate(true);
    for (CWnd* child : children) {
        if (child->IsShown())
            child->InvalidateTree();
    }
}

void CWnd::UpdateWindow()
{
    if (!created)
        return;
    // Sync can invalidate pixels this window has just gained, so it must run before NeedsPaint is
    // asked.
    Manager().Sync();
    if (NeedsPaint() && IsWindowVisible())
        Manager().PaintWindow(this);
}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = Manager().Focus();
    if (created)
        Manager().SetFocusWindow(this);
    return previous;
}

CWnd* CWnd::GetFocus() { return WindowManager::Instance().Focus(); }

intptr_t CWnd::SendMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (!created)
        return 0;
    return WindowProc(message, wParam, lParam);
}

void CWnd::PostMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (created)
        Manager().Posted().push_back({this, message, wParam, lParam});
}

bool CWnd::SetTimer(int timerId, unsigned periodMs)
{
    if (!created)
        return false;
    const unsigned period = std::max(1u, periodMs);
    const uint32_t due = GetTickCount() + period;
    auto& timers = Manager().Timers();
    // Setting an existing id restarts that timer and cancels its waiting tick instead of adding a
    // second one.
    for (WindowTimer& timer : timers) {
        if (timer.window == this && timer.id == timerId) {
            timer.period = period;
            timer.due = due;
            timer.pending = false;
            return true;
        }
    }
    timers.push_back({this, timerId, period, due});
    return true;
}

bool CWnd::KillTimer(int timerId)
{
    auto& timers = Manager().Timers();
    auto at = std::find_if(timers.begin(), timers.end(),
                           [this, timerId](const WindowTimer& t) { return t.window == this && t.id == timerId; });
    if (at == timers.end())
        return false;
    timers.erase(at);
    return true;
}

void CWnd::CollectAutomationItems(std::vector<AutomationItem>& out) const
{
    if (!IsWindowVisible())
        return;
    if (IsChildWindow() && !text.empty()) {
        bool enabled = true;
        // A control counts as enabled only if its whole parent chain is.
        for (const CWnd* window = this; window; window = window->IsChildWindow() ? window->parent : nullptr)
            enabled = enabled && window->IsWindowEnabled();
        const CRect onScreen = GetWindowRect();
        const CRect shown = onScreen.Intersect({0, 0, Screen::Width, Screen::Height});
        // Gives the centre of the part on screen: on a 240-pixel-wide screen, a control from 200
        // to 280 yields x 220, not the unreachable 240. A control wholly off screen yields its
        // plain centre.
        out.push_back({text, onScreen, shown.IsEmpty() ? onScreen.Center() : shown.Center(), enabled});
    }
    for (const CWnd* child : children)
        child->CollectAutomationItems(out);
}

std::string CWnd::AutomationDescription() const
{
    const CRect r = GetWindowRect();
    char place[64];
    std::snprintf(place, sizeof place, " [%d,%d,%d,%d]", r.left, r.top, r.right, r.bottom);
    std::string line = KindName();
    if (IsChildWindow())
        line.append(" ").append(std::to_string(id));
    line.append(" ").append(TranscriptQuote(text)).append(place);
    if (!IsWindowEnabled())
        line += " disabled";
    return line;
}

bool CWnd::ForwardCommandToParent(uintptr_t wParam, intptr_t lParam)
{
    if (!IsChildWindow() || !parent)
        return false;
    // Without this test, a parent that hands a command down to a child would get it straight back
    // and recurse without end.
    if (std::find(commandChain.begin(), commandChain.end(), parent) != commandChain.end())
        return false;
    return parent->SendMessage(Msg::Command, wParam, lParam) != 0;
}

intptr_t CWnd::WindowProc(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    switch (message) {
    case Msg::Create:
        return OnCreate();
    case Msg::Destroy:
        OnDestroy();
        return 0;
    case Msg::Paint:
        OnPaint();
        return 0;
    case Msg::EraseBackground:
        if (wParam)
            OnEraseBackground(*reinterpret_cast<CDC*>(wParam));
        return 1;
    case Msg::Close:
        OnClose();
        return 0;
    case Msg::Timer:
        OnTimer(static_cast<int>(wParam));
        return 0;
    case Msg::Command: {
        commandChain.push_back(this);
        // The id is in the low 16 bits and the code in the next 16: 0x00020065 is id 101, code 2.
        const bool handled = OnCommand(static_cast<int>(wParam & 0xFFFF), static_cast<int>((wParam >> 16) & 0xFFFF),
                                       reinterpret_cast<CWnd*>(lParam));
        // This window leaves the chain before forwarding, while an ancestor still handling the
        // command stays in it and is not asked again.
        commandChain.pop_back();
        return handled || ForwardCommandToParent(wParam, lParam) ? 1 : 0;
    }
    case Msg::LButtonDown:
        OnLButtonDown(UnpackPoint(lParam));
        return 0;
    case Msg::LButtonUp:
        OnLButtonUp(UnpackPoint(lParam));
        return 0;
    case Msg::MouseMove:
        OnMouseMove(UnpackPoint(lParam));
        return 0;
    case Msg::KeyDown:
        return OnKeyDown(static_cast<int>(wParam), UnpackModifiers(lParam)) ? 1 : 0;
    case Msg::Char:
        OnChar(static_cast<char32_t>(wParam));
        return 0;
    case Msg::SetFocus:
        OnSetFocus();
        return 0;
    case Msg::KillFocus:
        OnKillFocus();
        return 0;
    default:
        return 0;
    }
}

void CWnd::PreCreateWindow(CreateParams& createParams) { (void)createParams; }

void CWnd::OnPaint() { CPaintDC dc(this); }

void CWnd::OnEraseBackground(CDC& dc)
{
    // Uses the settings PreCreateWindow left in `params`, which AdoptWindow also copies.
    if (params.eraseBackground)
        dc.FillSolidRect(dc.ClipBox(), params.background);
}

void CWnd::OnTimer(int timerId) { (void)timerId; }

bool CWnd::OnCommand(int commandId, int code, CWnd* sender)
{
    (void)commandId;
    (void)code;
    (void)sender;
    // False means unhandled, which lets WindowProc offer the command to the parent.
    return false;
}

bool CWnd::OnKeyDown(int key, KeyModifiers modifiers)
{
    (void)key;
    (void)modifiers;
    return false;
}

// Closing destroys the window by default, so the object may be gone when this returns.
void CWnd::OnClose() { DestroyWindow(); }
