// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/window/Messages.h"

class CDC;
class CFont;

// What a window asks for before it is created; a class may change it in
// PreCreateWindow (style bits, background).
struct CreateParams {
    uint32_t style = 0;
    uint32_t exStyle = 0;
    std::string className;
    uint32_t classStyle = 0;
    bool eraseBackground = true;   // false: no background brush, erase does nothing
    Color background = White;
};

// Stacking bands of top-level windows, bottom to top. Within a band the most
// recently raised window is on top.
enum class WindowBand {
    Normal,      // frame, board, modeless windows
    ShellBar,    // the menu bar at the bottom of the screen
    Modal,       // dialogs and message boxes while they run modally, pop-up menus
    Navigation,  // the navigation bar at the top of the screen
};

// One clickable thing for the automation interface: a control, a bar button or
// a menu item, with its text and where it is on the screen.
struct AutomationItem {
    std::string text;
    CRect screenRect;
    CPoint tapPoint;  // screen point a `click` taps
    bool enabled = true;
};

// A window of the platform: a node of the window tree that receives messages.
// Top-level windows are positioned in screen coordinates, child windows in
// their parent's client coordinates. A window with the Border style has a
// one-pixel frame outside its client area.
class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Creation and destruction. `parent` is the parent of a child window, or
    // the owner of a top-level one. Creation sends Create (OnCreate); a result
    // of -1 there destroys the window again and Create returns false.
    bool Create(const std::string& className, const std::string& text, uint32_t style, const CRect& rect,
                CWnd* parent, int id, uint32_t exStyle = 0);
    virtual bool DestroyWindow();
    bool HasWindow() const { return created; }
    // Moves the window of `source` (its place in the tree and the Z-order, its
    // geometry, style, text, font, focus and timers) to this object, which
    // must have none; `source` is left without a window. Classes with state of
    // their own carry it over in AdoptState.
    bool AdoptWindow(CWnd& source);

    // Tree.
    CWnd* GetParent() const { return parent; }
    CWnd* GetOwner() const { return owner; }
    void SetOwner(CWnd* newOwner) { owner = newOwner; }
    bool IsChildWindow() const { return (style & Style::Child) != 0; }
    CWnd* GetTopLevel();
    const std::vector<CWnd*>& Children() const { return children; }  // bottom to top
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return id; }
    void SetDlgCtrlID(int newId) { id = newId; }
    CWnd* GetPrevSibling() const;  // the sibling directly above this one in the Z-order, or null
    // Puts this window directly below `sibling` in the Z-order, or at the
    // bottom when `sibling` is null, without moving or resizing it.
    void PlaceBehind(CWnd* sibling);
    void BringToTop();
    WindowBand Band() const { return band; }
    void SetBand(WindowBand newBand);
    static const std::vector<CWnd*>& TopLevelWindows();  // bottom to top, across bands

    // Style and text.
    uint32_t GetStyle() const { return style; }
    uint32_t GetExStyle() const { return exStyle; }
    void ModifyStyle(uint32_t remove, uint32_t add);
    const std::string& GetWindowText() const { return text; }
    virtual void SetWindowText(const std::string& newText);
    CFont* GetFont() const { return font; }
    void SetFont(CFont* newFont, bool redraw = true);

    // Geometry.
    CRect GetWindowRect() const;  // screen coordinates, frame included
    CRect GetClientRect() const;  // client coordinates: (0, 0, width, height)
    CRect ClientRectOnScreen() const;
    CPoint ClientToScreen(CPoint p) const;
    CPoint ScreenToClient(CPoint p) const;
    CRect ScreenToClient(const CRect& r) const;
    // Child: parent client coordinates; top-level: screen coordinates. A move
    // that changes nothing invalidates nothing.
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const CRect& rect, bool repaint = true);
    // Centres a top-level window over its owner (or the screen's work area),
    // kept inside the screen below the navigation bar.
    void CenterWindow();

    // Visibility, input state, painting.
    bool ShowWindow(int showCommand);  // returns whether it was visible before
    bool IsWindowVisible() const;      // this window and every ancestor visible
    bool IsShown() const { return (style & Style::Visible) != 0; }
    void EnableWindow(bool enable);
    bool IsWindowEnabled() const { return (style & Style::Disabled) == 0; }
    void Invalidate(bool erase = true);
    void InvalidateRect(const CRect& clientRect, bool erase = true);
    void UpdateWindow();  // paints now if part of the window is invalid
    bool NeedsPaint() const { return !invalidRect.IsEmpty(); }
    CWnd* SetFocus();
    static CWnd* GetFocus();
    virtual bool WantsFocus() const { return false; }

    // Messages and timers.
    intptr_t SendMessage(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0);
    void PostMessage(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0);
    // Repeating timer by id; setting an existing id restarts it. At most one
    // tick per timer is pending; killing a timer drops its pending tick.
    bool SetTimer(int timerId, unsigned periodMs);
    bool KillTimer(int timerId);
    // Turns a key into a command through the window's accelerator table; the
    // message loop asks the main window first. Plain windows have no table.
    virtual bool TranslateAccelerator(int key, KeyModifiers modifiers)
    {
        (void)key;
        (void)modifiers;
        return false;
    }

    // Automation: the clickable items of this window and its children, and a
    // one-line description for the `tree` listing (empty: not listed).
    virtual void CollectAutomationItems(std::vector<AutomationItem>& out) const;
    virtual std::string AutomationDescription() const;
    virtual const char* KindName() const { return "window"; }

    // Message dispatch: turns a message into one of the hooks below.
    virtual intptr_t WindowProc(unsigned message, uintptr_t wParam, intptr_t lParam);

protected:
    virtual void PreCreateWindow(CreateParams& params);
    virtual int OnCreate() { return 0; }
    virtual void OnDestroy() {}
    virtual void OnPaint();  // default: begin and end painting, drawing nothing
    virtual void OnEraseBackground(CDC& dc);
    virtual void OnTimer(int timerId);
    // A command from a menu, a bar, an accelerator or a child control. Returns
    // whether it was handled; unhandled commands of a child go to its parent.
    virtual bool OnCommand(int id, int code, CWnd* sender);
    virtual void OnLButtonDown(CPoint point) { (void)point; }
    virtual void OnLButtonUp(CPoint point) { (void)point; }
    virtual void OnMouseMove(CPoint point) { (void)point; }
    // Returns whether the key was used; unused keys go to the parent.
    virtual bool OnKeyDown(int key, KeyModifiers modifiers);
    virtual void OnChar(char32_t ch) { (void)ch; }
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    virtual void OnClose();  // default: DestroyWindow
    virtual void OnShowChanged(bool shown) { (void)shown; }
    virtual void PostNcDestroy() {}
    virtual void AdoptState(CWnd& source) { (void)source; }

private:
    friend class CPaintDC;
    friend class CClientDC;
    friend class WindowManager;

    void InvalidateTree();
    bool ForwardCommandToParent(uintptr_t wParam, intptr_t lParam);

    bool created = false;
    bool destroying = false;
    bool paintBegun = false;
    std::string text;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    int id = 0;
    CWnd* parent = nullptr;
    CWnd* owner = nullptr;
    std::vector<CWnd*> children;
    CRect rect;  // parent client or screen coordinates, frame included
    CRect invalidRect;  // client coordinates
    bool eraseNeeded = false;
    CreateParams params;
    CFont* font = nullptr;
    WindowBand band = WindowBand::Normal;
};
