// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "engine/QuizRecord.h"
#include "platform/controls/ListBox.h"
#include "platform/window/Dialog.h"
#include "res/ResourceIds.h"

// Shows how a quiz went: its settings, the tallies, the time used, a score
// and one line per answered question in answering order, from its own copy
// of the record and its log.
class CQuizResultDlg : public CDialog {
public:
    static constexpr int TemplateId = Dialog::QuizResult;

    explicit CQuizResultDlg(CWnd* parent = nullptr);
    ~CQuizResultDlg() override;

    // The share of the planned questions answered right, truncated; 0 for a
    // record that plans no questions.
    static int32_t Score(const QuizRecord& record);
    std::string FormatItemLine(const QuizItem& item) const;

    CListBox m_itemList;
    QuizRecord m_record{};

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    bool OnInitDialog() override;

private:
    void SetItemText(int id, const std::string& text);
};
