// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answer entry, checking, streaks and feedback of the exercise board.

#include "app/TrainerApp.h"
#include "platform/DC.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"
#include "platform/system/Clock.h"
#include "platform/system/Text.h"
#include "res/Catalogue.h"
#include "ui/BoardDlg.h"
#include "ui/FeedbackDlg.h"

namespace {

constexpr int SlotPitch = 31;
constexpr int SlotClearWidth = 29;
constexpr int SlotClearHeight = 42;
constexpr int StreakToRaise = 8;
constexpr int StreakToTell = -3;
constexpr int TopLevel = 5;
constexpr CPoint FacePosition = {190, 60};
constexpr uint32_t FacePauseMs = 500;

int PowerOfTen(int exponent)
{
    int value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

bool BackwardEntry() { return TrainerApp()->settings.backward != 0; }

}  // namespace

void CBoardDlg::EnterDigit(int digit)
{
    if (IsCountPractice() || !HasLaidOutProblem())
        return;
    const int n = problem.AnswerDigitCount();
    if (typedCount >= n) {
        MessageBox(this, "Look out!Your answer \nis out of range!", "Input Error", MessageBoxType::Ok);
        return;
    }
    typedDigits[typedCount] = digit;
    const int place = BackwardEntry() ? PowerOfTen(typedCount) : PowerOfTen(n - 1 - typedCount);
    typedValue += digit * place;
    const SlotPoint slot = problem.SlotPosition(typedCount);
    BlitPicture(AnswerDigitPictures[digit], slot.x, slot.y);
    ++typedCount;
}

void CBoardDlg::DeleteDigit()
{
    if (IsCountPractice() || typedCount <= 0)
        return;
    const int c = --typedCount;
    if (BackwardEntry())
        typedValue %= PowerOfTen(c);
    else
        typedValue -= typedDigits[c] * PowerOfTen(problem.AnswerDigitCount() - 1 - c);
    const SlotPoint slot = problem.SlotPosition(c);
    FillWhite(CRect::FromSize(slot.x, slot.y, SlotClearWidth, SlotClearHeight));
}

bool CBoardDlg::CountTap(int x, int y)
{
    if (!IsCountPractice())
        return false;
    if (CountKeypadRects[CountKeyDelete].Contains(x, y)) {
        if (typedCount > 0) {
            typedValue /= 10;
            --typedCount;
        }
    } else if (CountKeypadRects[CountKeyOk].Contains(x, y)) {
        TrainerApp()->RecordAnswer(problem, typedValue, typedValue == problem.answer);
        if (typedValue == problem.answer) {
            GiveFeedback(true);
            problem.needsNew = 1;
            InvalidateRect(ScreenRect(CountPictureArea), true);
        } else {
            GiveFeedback(false);
        }
        ClearTyped();
    } else if (typedCount >= problem.AnswerDigitCount()) {
        return true;  // the answer is as long as it can be: the tap is ignored
    } else {
        for (int digit = 0; digit < 10; ++digit) {
            if (!CountKeypadRects[digit].Contains(x, y))
                continue;
            // No leading zero: a 0 counts only after another digit.
            if (digit != 0 || typedCount > 0) {
                ++typedCount;
                typedValue = typedValue * 10 + digit;
            }
            break;
        }
    }
    RedrawCountAnswer();
    return true;
}

void CBoardDlg::RedrawCountAnswer()
{
    FillWhite(ScreenRect(CountAnswerBox));
    if (typedCount > 0)
        DrawTypedValue(FormatText("%d", typedValue));
}

void CBoardDlg::CheckAnswer()
{
    if (TrainerApp()->settings.quizActive != 0)
        CheckQuizAnswer();
    else
        CheckPracticeAnswer();
}

void CBoardDlg::CheckPracticeAnswer()
{
    if (IsCountPractice() || !HasLaidOutProblem())
        return;
    const int n = problem.AnswerDigitCount();
    const bool right = typedValue == problem.answer && typedCount == n;
    TrainerApp()->RecordAnswer(problem, typedValue, right);
    if (right) {
        GiveFeedback(true);
        problem.needsNew = 1;
        Invalidate(true);
    } else {
        GiveFeedback(false);
        // One white band over the whole answer row, whichever way it was typed.
        const SlotPoint first = problem.SlotPosition(0);
        const int left = BackwardEntry() ? first.x - (n - 1) * SlotPitch : first.x;
        FillWhite(CRect::FromSize(left, first.y, n * SlotPitch, SlotClearHeight));
    }
    ClearTyped();
}

void CBoardDlg::GiveFeedback(bool right)
{
    int32_t sound;
    int32_t picture;
    int32_t popupPicture;
    if (right) {
        if (streak < 0)
            streak = 0;
        ++streak;
        if (streak == StreakToRaise) {
            streak = 0;
            RaiseLevel();
            sound = Sound::LevelRaised;
        } else {
            sound = Sound::Right;
        }
        picture = Picture::SmilingFace;
        popupPicture = Picture::CheckMark;
    } else {
        if (streak > 0)
            streak = 0;
        --streak;
        if (streak == StreakToTell) {
            streak = 0;
            MessageBox(this, FormatText("Wrong three times!\nThe answer is %d", problem.answer), "Answer Info",
                       MessageBoxType::Ok);
            return;
        }
        sound = Sound::Wrong;
        picture = Picture::FrowningFace;
        popupPicture = Picture::Cross;
    }

    const AppSettings settings = TrainerApp()->settings;
    // A sound that cannot be heard (no sound device) would leave the answer
    // without any feedback: then the pictures of practice without sound
    // stand in for it.
    if (settings.soundOn == 1 && PlaySoundResource(sound))
        return;
    if (settings.mode != ModeCount) {
        // The face stays until the board is next painted.
        BlitPicture(picture, FacePosition.x, FacePosition.y);
        Sleep(FacePauseMs);
    } else {
        CFeedbackDlg popup;
        popup.feedbackPicture = popupPicture;
        popup.DoModal();
    }
}

void CBoardDlg::RaiseLevel()
{
    AppSettings settings = TrainerApp()->settings;
    int32_t& level = settings.mode == ModeCount ? settings.countLevel : settings.level;
    if (level < TopLevel) {
        ++level;
        TrainerApp()->RecordLevelRaise(settings.mode, level - 1, level);
    }
    TrainerApp()->StoreSettings(settings);
}
