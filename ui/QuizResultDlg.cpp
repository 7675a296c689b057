// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QuizResultDlg.h"

#include "platform/system/Text.h"
#include "platform/window/DataExchange.h"

namespace {

constexpr int ItemListId = 1208;
constexpr int ModeTextId = 1200;
constexpr int RightTextId = 1201;
constexpr int LevelTextId = 1202;
constexpr int ErrorTextId = 1203;
constexpr int TimeTextId = 1204;
constexpr int ActualTextId = 1205;
constexpr int ItemsTextId = 1206;
constexpr int ScoreTextId = 1207;

constexpr const char* ModeTexts[] = {"Mode : Add", "Mode : Sub", "Mode : Mix"};
constexpr const char* LevelTexts[] = {"Level : 1", "Level : 2", "Level : 3",
                                      "Level : 4", "Level : 5", "Level : 6"};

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
    if (m_record.quizMode >= 1 && m_record.quizMode <= 3)
        SetItemText(ModeTextId, ModeTexts[m_record.quizMode - 1]);
    if (m_record.quizLevel >= 0 && m_record.quizLevel <= 5)
        SetItemText(LevelTextId, LevelTexts[m_record.quizLevel]);
    SetItemText(TimeTextId, FormatText("Time : %d (M)", m_record.quizMinutes));
    SetItemText(ItemsTextId, FormatText("Items: %d", m_record.quizItems));
    SetItemText(RightTextId, FormatText("Right  : %d", m_record.rightCount));
    SetItemText(ErrorTextId, FormatText("Error  : %d", m_record.errorCount));
    SetItemText(ActualTextId, FormatText("Actual: %d(s)", m_record.elapsedSeconds));
    SetItemText(ScoreTextId, FormatText("Score : %d", Score(m_record)));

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
    const char verdict = item.entered == item.answer ? 'Y' : 'N';
    const char sign = item.isAdd != 0 ? '+' : '-';
    if (m_record.quizLevel >= ThreeOperandLevel)
        return FormatText("%d %c %d %c %d = %d %c%d", item.op1, sign, item.op2, sign, item.op3, item.answer,
                          verdict, item.entered);
    return FormatText("%d %c %d = %d %c%d", item.op1, sign, item.op2, item.answer, verdict, item.entered);
}
