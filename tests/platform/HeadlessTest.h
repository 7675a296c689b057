// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/WindowDC.h"
#include "platform/window/Wnd.h"

// Runs each test on a fresh headless backend.
class HeadlessTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture object for each test, so the backend member starts out fresh
    // every time. SetBackend gets a pointer to that member, so a derived fixture that overrides
    // SetUp has to call this one before it creates windows.
    void SetUp() override { SetBackend(&backend); }
    // Clears the global pointer while the member it points at still exists; the fixture is
    // destroyed right after.
    void TearDown() override { SetBackend(nullptr); }

    CHeadlessBackend backend;
};

// A window that writes down what reaches it.
class CProbeWnd : public CWnd {
public:
    // Probes given the same list write into it in turn, so a test can compare the order of events
    // across windows.
    explicit CProbeWnd(std::vector<std::string>* sharedLog = nullptr) : log(sharedLog ? sharedLog : &ownLog) {}

    bool CreateTopLevel(const CRect& rect, CWnd* owner = nullptr, uint32_t extraStyle = Style::Visible)
    {
        // A caller's extraStyle replaces the default, so it has to include Style::Visible itself
        // if the window is to be visible.
        return Create("PROBE", "", Style::Popup | extraStyle, rect, owner, 0);
    }
    bool CreateChild(CWnd* parent, const CRect& rect, int id, const std::string& text = "",
                     uint32_t extraStyle = Style::Visible)
    {
        return Create("PROBE", text, Style::Child | extraStyle, rect, parent, id);
    }

    std::vector<std::string>* log;
    std::vector<std::string> ownLog;
    std::vector<CRect> paintClips;
    std::vector<CPoint> downs;
    std::vector<CPoint> ups;
    std::vector<int> keys;
    std::vector<char32_t> chars;
    bool handlesKeys = true;
    std::function<void(int)> onTimer;
    std::function<void()> onDestroy;
    std::string name = "probe";

    void Write(const std::string& line) { log->push_back(name + " " + line); }

protected:
    intptr_t WindowProc(unsigned message, uintptr_t wParam, intptr_t lParam) override
    {
        // Logs the offset, so Msg::User + 2 reads "posted 2", and keeps the message from the base
        // class.
        if (message >= Msg::User) {
            Write("posted " + std::to_string(message - Msg::User));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void OnPaint() override
    {
        CPaintDC dc(this);
        paintClips.push_back(dc.ClipBox());
        Write("paint");
    }
    void OnTimer(int id) override
    {
        Write("timer " + std::to_string(id));
        // The line is written before the callback runs, so whatever the callback logs comes after
        // it. Calling an empty std::function would throw, hence the test.
        if (onTimer)
            onTimer(id);
    }
    void OnLButtonDown(CPoint point) override
    {
        downs.push_back(point);
        Write("down");
    }
    void OnLButtonUp(CPoint point) override
    {
        ups.push_back(point);
        Write("up");
    }
    bool OnKeyDown(int key, KeyModifiers modifiers) override
    {
        (void)modifiers;
        keys.push_back(key);
        Write("key " + std::to_string(key));
        // With false the key counts as unhandled and is offered to the parent window next.
        return handlesKeys;
    }
    // Characters go into their own list and leave no line in the log.
    void OnChar(char32_t ch) override { chars.push_back(ch); }
    void OnDestroy() override
    {
        Write("destroy");
        if (onDestroy)
            onDestroy();
    }
    void PostNcDestroy() override { Write("ncdestroy"); }
};
