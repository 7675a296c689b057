// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QuizSettingDlg.h"

#include "app/TrainerApp.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/system/Text.h"
#include "platform/system/Translation.h"

namespace {

constexpr int TimeComboId = 1110;
constexpr int ItemsComboId = 1111;
constexpr int DoneId = 1011;
constexpr int FirstModeId = 1012;
constexpr int FirstLevelId = 1015;

constexpr const char* MinuteTexts[] = {"1", "2", "3", "5", "10", "20"};
constexpr const char* QuestionTexts[] = {"5", "10", "15", "20", "25", "30"};

constexpr int32_t MinMinutes = 1;
constexpr int32_t MaxMinutes = 20;
constexpr int32_t MinQuestions = 5;
constexpr int32_t MaxQuestions = 100;

// Where the last character of UTF-8 text starts, and what it is.
size_t LastCharacterStart(const std::string& text)
{
    size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

char32_t DecodeAt(const std::string& text, size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return lead;
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t value = lead & (0x3F >> (length - 1));
    for (int i = 1; i < length && at + i < text.size(); ++i)
        value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return value;
}

}  // namespace

CQuizSettingDlg::CQuizSettingDlg(CWnd* parent) : CDialog(TemplateId, parent) {}

CQuizSettingDlg::~CQuizSettingDlg() = default;

void CQuizSettingDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, TimeComboId, m_timeCombo);
    DDX_Control(exchange, ItemsComboId, m_itemsCombo);
}

// Every opening starts from Add, Level1, 1 minute and 5 questions, whatever
// the last quiz was.
bool CQuizSettingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    CheckDlgButton(FirstModeId, 1);
    CheckDlgButton(FirstLevelId, 1);
    FillCombo(m_timeCombo, MinuteTexts, std::size(MinuteTexts));
    FillCombo(m_itemsCombo, QuestionTexts, std::size(QuestionTexts));
    return false;
}

void CQuizSettingDlg::FillCombo(CComboBox& combo, const char* const* texts, int count)
{
    combo.ModifyStyle(ComboStyle::Sort, 0);
    RebuildComboUnsorted(combo);
    for (int i = 0; i < count; ++i)
        combo.AddString(texts[i]);
    combo.SetCurSel(0);
}

bool CQuizSettingDlg::RebuildComboUnsorted(CComboBox& combo)
{
    CWnd* parent = combo.HasWindow() ? combo.GetParent() : nullptr;
    if (parent == nullptr)
        return false;

    const uint32_t style = combo.GetStyle();
    const uint32_t exStyle = combo.GetExStyle();
    const CRect rect = parent->ScreenToClient(combo.GetDroppedControlRect());
    const int id = combo.GetDlgCtrlID();
    CFont* font = combo.GetFont();
    CWnd* previous = combo.GetPrevSibling();
    const int selected = combo.GetCurSel();
    const bool hasSelection = selected >= 0;
    const std::string text = hasSelection ? combo.GetLBText(selected) : combo.GetWindowText();

    CComboBox fresh;
    if (!fresh.Create("COMBOBOX", "", style, rect, parent, id, exStyle))
        return false;
    fresh.SetFont(font, true);
    for (int i = 0; i < combo.GetCount(); ++i) {
        const int at = fresh.AddString(combo.GetLBText(i));
        fresh.SetItemData(at, combo.GetItemData(i));
    }
    if (hasSelection)
        fresh.SetCurSel(fresh.FindStringExact(-1, text));
    else
        fresh.SetWindowText(text);

    combo.DestroyWindow();
    combo.AdoptWindow(fresh);
    combo.PlaceBehind(previous);
    return true;
}

bool CQuizSettingDlg::OnCommand(int id, int code, CWnd* sender)
{
    if (id == DoneId && code == Notify::Clicked) {
        OnDone();
        return true;
    }
    if (code == Notify::ComboEditChange && id == TimeComboId) {
        OnTimeEditChange();
        return true;
    }
    if (code == Notify::ComboEditChange && id == ItemsComboId) {
        OnItemsEditChange();
        return true;
    }
    return CDialog::OnCommand(id, code, sender);
}

void CQuizSettingDlg::OnTimeEditChange() { FilterDigits(m_timeCombo); }

void CQuizSettingDlg::OnItemsEditChange() { FilterDigits(m_itemsCombo); }

// Only the last character is tested: it is where typing normally happens. An
// emptied field passes; Done rejects it as 0.
void CQuizSettingDlg::FilterDigits(CComboBox& combo)
{
    const std::string text = combo.GetWindowText();
    if (text.empty())
        return;
    const size_t last = LastCharacterStart(text);
    if (IsDecimalDigit(DecodeAt(text, last)))
        return;
    combo.SetWindowText(text.substr(0, last));
    MessageBox(this, Tr("Your must input digits!"), Tr("warning"), MessageBoxType::Ok);
}

int32_t CQuizSettingDlg::FirstCheckedIndex(int firstId, int count) const
{
    for (int i = 0; i < count - 1; ++i) {
        if (IsDlgButtonChecked(firstId + i) == 1)
            return i;
    }
    return count - 1;
}

void CQuizSettingDlg::OnDone()
{
    m_quiz.quizMode = FirstCheckedIndex(FirstModeId, 3) + 1;
    m_quiz.quizLevel = FirstCheckedIndex(FirstLevelId, 6);
    const int32_t minutes = WideToLong(m_timeCombo.GetWindowText());
    const int32_t questions = WideToLong(m_itemsCombo.GetWindowText());

    if (minutes > MaxMinutes || minutes < MinMinutes) {
        MessageBox(this, Tr("The quiz time must be\nbetween 1 and 20 minutes."), Tr("Minutes Error"),
                   MessageBoxType::Ok | MessageBoxType::IconStop);
        return;
    }
    if (questions > MaxQuestions || questions < MinQuestions) {
        MessageBox(this, Tr("The number of quiz\nitems must be between \n5 and 100."), Tr("Minutes Error"),
                   MessageBoxType::Ok | MessageBoxType::IconStop);
        return;
    }
    m_quiz.quizMinutes = minutes;
    m_quiz.quizItems = questions;
    CTrainerApp* app = TrainerApp();
    app->quizSettings = m_quiz;
    AppSettings settings = app->settings;
    settings.quizActive = 1;
    app->StoreSettings(settings);
    CDialog::OnOK();
}
