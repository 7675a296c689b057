// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QuizResultDlg.h"

#include "engine/PracticeModes.h"
#include "platform/system/Text.h"
#include "platform/system/Translation.h"
#include "platform/window/DataExchange.h"

namespace {

constexpr int ItemListId = Control::ResultItemList;
constexpr int ModeTextId = Control::ResultMode;
constexpr int RightTextId = Control::ResultRight;
constexpr int LevelTextId = Control::ResultLevel;
constexpr int ErrorTextId = Control::ResultError;
constexpr int TimeTextId = Control::ResultTime;
constexpr int ActualTextId = Control::ResultActual;
constexpr int ItemsTextId = Control::ResultItems;
constexpr int ScoreTextId = Control::ResultScore;

constexpr const char* LevelTexts[] = {N_("Level : 1"), N_("Level : 2"), N_("Level : 3"),
                                      N_("Level : 4"), N_("Level : 5"), N_("Level : 6")};

}  // namespace

CQuizResultDlg::CQuizResultDlg(CWnd* parent) : CDialog(TemplateId, parent) {}

CQuizResultDlg::~CQuizResultDlg() = default;

void CQuizResultDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, ItemListId, m_itemList);
}

bool CQuizResultDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    const PracticeMode* mode = FindPracticeMode(m_record.quizMode);
    if (mode != nullptr && mode->quizResultText != nullptr)
        SetItemText(ModeTextId, Tr(mode->quizResultText));
    if (m_record.quizLevel >= 0 && m_record.quizLevel <= 5)
        SetItemText(LevelTextId, Tr(LevelTexts[m_record.quizLevel]));
    // The counts of minutes and seconds take the plural form their language
    // gives the number; English has one text for all.
    SetItemText(TimeTextId, FormatText(TrPlural("Time : %d (M)", "Time : %d (M)", m_record.quizMinutes),
                                       m_record.quizMinutes));
    SetItemText(ItemsTextId, FormatText(Tr("Items: %d"), m_record.quizItems));
    SetItemText(RightTextId, FormatText(Tr("Right  : %d"), m_record.rightCount));
    SetItemText(ErrorTextId, FormatText(Tr("Error  : %d"), m_record.errorCount));
    SetItemText(ActualTextId, FormatText(TrPlural("Actual: %d(s)", "Actual: %d(s)", m_record.elapsedSeconds),
                                         m_record.elapsedSeconds));
    SetItemText(ScoreTextId, FormatText(Tr("Score : %d"), Score(m_record)));

    // Lines go in at explicit positions, which keeps answering order in a
    // list box that would otherwise sort them.
    int position = 0;
    for (const QuizItem& item : m_record.items)
        m_itemList.InsertString(position++, FormatItemLine(item));
    return true;
}

void CQuizResultDlg::SetItemText(int id, const std::string& text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

int32_t CQuizResultDlg::Score(const QuizRecord& record)
{
    if (record.quizItems <= 0)
        return 0;
    return static_cast<int32_t>(static_cast<int64_t>(record.rightCount) * 100 / record.quizItems);
}

std::string CQuizResultDlg::FormatItemLine(const QuizItem& item) const
{
    // TRANSLATORS: one letter before the child's answer in the quiz result's
    // list: Y for a right answer, N for a wrong one.
    const char* verdict = item.entered == item.answer ? Tr("Y") : Tr("N");
    const char sign = item.isAdd != 0 ? '+' : '-';
    if (HasThreeOperands(m_record.quizMode, m_record.quizLevel))
        return FormatText("%d %c %d %c %d = %d %s%d", item.op1, sign, item.op2, sign, item.op3, item.answer,
                          verdict, item.entered);
    return FormatText("%d %c %d = %d %s%d", item.op1, sign, item.op2, item.answer, verdict, item.entered);
}
