// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardDlg.h"

#include "engine/PracticeModes.h"
#include "platform/gfx/Font.h"
#include "platform/shell/MenuBar.h"
#include "platform/system/Text.h"
#include "platform/window/WindowDC.h"
#include "res/Catalogue.h"
#include "ui/DcPictureSurface.h"
#include "ui/TrainerServices.h"

namespace {

constexpr int KeyDigitFirst = Control::FirstDigitKey;
constexpr int KeyDelete = Control::DeleteKey;
constexpr int KeyDone = Control::Done;
constexpr int KeyView = Control::ViewKey;

constexpr int KeyWidth = 47;
constexpr int KeyHeight = 29;
constexpr int KeyColumns[5] = {0, 48, 96, 144, 192};
constexpr int TopKeyRowY = 235;
constexpr int BottomKeyRowY = 265;
constexpr CPoint DoneKeyAt = {192, 165};
constexpr CPoint DeleteKeyAt = {192, 200};
constexpr CPoint ViewKeyAt = {192, 30};

constexpr int DigitKeyFontHeight = 24;
constexpr int WordKeyFontHeight = 16;

constexpr Color TypedValueColor = Rgb(0, 0, 255);
constexpr int TypedValueFontHeight = 32;

}  // namespace

CBoardDlg::CBoardDlg(TrainerServices& trainer, CWnd* parent)
    : CDialog(TemplateId, parent), problem(trainer.Settings(), trainer.QuizChoice()), trainer(trainer)
{
}

CBoardDlg::~CBoardDlg() = default;

void CBoardDlg::DoDataExchange(CDataExchange* exchange) { (void)exchange; }

bool CBoardDlg::OnInitDialog() { return InitBoard(); }

bool CBoardDlg::InitBoard()
{
    CDialog::OnInitDialog();
    UseLargeKeyCaptions();
    trainer.ProblemShown();
    if (trainer.Settings().quizActive != 0)
        StartQuizClock();
    menuBar = ShowMenuBar(ShowCommand::Show);
    return true;
}

void CBoardDlg::UseLargeKeyCaptions()
{
    digitKeyFont.CreateFont(DigitKeyFontHeight, 0, 0, 0, FontWeight::Bold, false, false, false, 0, 0, 0, 0,
                            PitchFamilySwiss, "Arial");
    wordKeyFont.CreateFont(WordKeyFontHeight, 0, 0, 0, FontWeight::Bold, false, false, false, 0, 0, 0, 0,
                           PitchFamilySwiss, "Arial");
    for (int digit = 0; digit <= 9; ++digit) {
        if (CWnd* key = GetDlgItem(KeyDigitFirst + digit))
            key->SetFont(&digitKeyFont, false);
    }
    for (int id : {KeyDelete, KeyDone, KeyView}) {
        if (CWnd* key = GetDlgItem(id))
            key->SetFont(&wordKeyFont, false);
    }
}

void CBoardDlg::OnPaint() { PaintBoard(); }

void CBoardDlg::PaintBoard()
{
    CPaintDC dc(this);
    PlaceKeys();
    CDcPictureSurface surface(dc);
    problem.Draw(surface);

    const AppSettings settings = trainer.Settings();
    if (IsCountPractice()) {
        dc.FillSolidRect(ScreenRect(CountAnswerBox), White);
        if (typedCount > 0)
            DrawTypedValue(FormatText("%d", typedValue));
    } else {
        for (int i = typedCount - 1; i >= 0; --i) {
            const SlotPoint slot = problem.SlotPosition(i);
            BlitPicture(Picture::AnswerDigits[typedDigits[i]], slot.x, slot.y);
        }
    }
    // The menu bar is looked up afresh, so a bar the frame has re-created is
    // the one shown or hidden.
    menuBar = ShowMenuBar(settings.quizActive == 0 ? ShowCommand::Show : ShowCommand::Hide);
}

void CBoardDlg::PlaceKeys()
{
    MoveWindow(0, 0, 240, 320, true);
    GetDlgItem(KeyView)->ShowWindow(ShowCommand::Hide);

    if (IsCountPractice()) {
        for (int id = KeyDigitFirst; id <= KeyDone; ++id)
            GetDlgItem(id)->ShowWindow(ShowCommand::Hide);
        return;
    }
    for (int digit = 0; digit < 10; ++digit) {
        const int y = digit < 5 ? TopKeyRowY : BottomKeyRowY;
        GetDlgItem(KeyDigitFirst + digit)->MoveWindow(KeyColumns[digit % 5], y, KeyWidth, KeyHeight, true);
    }
    GetDlgItem(KeyDone)->MoveWindow(DoneKeyAt.x, DoneKeyAt.y, KeyWidth, KeyHeight, true);
    GetDlgItem(KeyDelete)->MoveWindow(DeleteKeyAt.x, DeleteKeyAt.y, KeyWidth, KeyHeight, true);

    if (trainer.Settings().quizActive != 0) {
        CWnd* view = GetDlgItem(KeyView);
        view->ShowWindow(ShowCommand::Show);
        view->MoveWindow(ViewKeyAt.x, ViewKeyAt.y, KeyWidth, KeyHeight, true);
    }
}

void CBoardDlg::BlitPicture(int32_t id, int32_t x, int32_t y)
{
    CClientDC dc(this);
    CDcPictureSurface::CopyPicture(dc, id, x, y);
}

void CBoardDlg::DrawTypedValue(const std::string& text)
{
    CClientDC dc(this);
    CFont font;
    font.CreateFont(TypedValueFontHeight, 0, 0, 0, FontWeight::Bold, false, false, false, 0, 0, 0, 0,
                    PitchFamilySwiss, "Arial");
    CFont* previousFont = dc.SelectObject(&font);
    const Color previousColor = dc.SetTextColor(TypedValueColor);
    dc.DrawText(text, ScreenRect(CountAnswerBox), TextFormat::Right | TextFormat::VCenter);
    dc.SetTextColor(previousColor);
    dc.SelectObject(previousFont);
    font.DeleteObject();
}

CWnd* CBoardDlg::ShowMenuBar(int showCommand)
{
    CWnd* bar = FindMenuBar(trainer.MainWindow());
    if (bar != nullptr)
        bar->ShowWindow(showCommand);
    return bar;
}

bool CBoardDlg::OnCommand(int id, int code, CWnd* sender)
{
    if (id >= KeyDigitFirst && id < KeyDigitFirst + 10) {
        EnterDigit(id - KeyDigitFirst);
        return true;
    }
    switch (id) {
    case KeyDelete:
        DeleteDigit();
        return true;
    case KeyDone:
        CheckAnswer();
        return true;
    case KeyView:
        ShowQuizView();
        return true;
    default:
        return CDialog::OnCommand(id, code, sender);
    }
}

void CBoardDlg::OnOK() { HandleOk(); }

// The board is the program's screen: Escape and any other cancel must never
// close or hide it.
void CBoardDlg::OnCancel() {}

void CBoardDlg::OnLButtonDown(CPoint point)
{
    if (!CountTap(point.x, point.y))
        CDialog::OnLButtonDown(point);
}

void CBoardDlg::OnTimer(int timerId)
{
    if (timerId == QuizTimerId)
        OnQuizTick();
    else
        CDialog::OnTimer(timerId);
}

// A physical keyboard works like the keys on the screen: digits, Backspace
// for Delete and Enter for Done; in Count practice they press the keypad
// picture's keys instead.
bool CBoardDlg::OnKeyDown(int key, KeyModifiers modifiers)
{
    if (modifiers.ctrl)
        return CDialog::OnKeyDown(key, modifiers);
    int countKey = -1;
    int command = 0;
    if (key >= '0' && key <= '9') {
        countKey = key - '0';
        command = KeyDigitFirst + countKey;
    } else if (key == Key::Backspace) {
        countKey = CountKeyDelete;
        command = KeyDelete;
    } else if (key == Key::Enter) {
        countKey = CountKeyOk;
        command = KeyDone;
    } else if (key == Key::Escape) {
        return true;
    } else {
        return CDialog::OnKeyDown(key, modifiers);
    }
    if (IsCountPractice())
        TapCountKey(countKey);
    else
        OnCommand(command, Notify::Clicked, nullptr);
    return true;
}

void CBoardDlg::TapCountKey(int keyIndex)
{
    const CRect key = ScreenRect(CountKeypadRects[keyIndex]);
    CountTap(key.Center().x, key.Center().y);
}

bool CBoardDlg::IsCountPractice() const
{
    const AppSettings settings = trainer.Settings();
    return IsCountMode(settings.mode) && settings.quizActive == 0;
}

CRect CBoardDlg::ScreenRect(const CatalogueRect& r) { return {r.left, r.top, r.right, r.bottom}; }

bool CBoardDlg::HasLaidOutProblem() const { return !problem.slots.empty(); }

void CBoardDlg::ClearTyped()
{
    typedValue = 0;
    typedCount = 0;
}

void CBoardDlg::FillWhite(const CRect& rect)
{
    CClientDC dc(this);
    dc.FillSolidRect(rect, White);
}
