// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/automation/ScriptInterpreter.h"
#include "platform/shell/MessageBox.h"
#include "platform/window/Sound.h"
#include "platform/window/WinApp.h"
#include "tests/platform/HeadlessTest.h"

namespace {
// The two sounds show in a transcript which path ran: 157 follows a Yes to the question, 156 the
// Done key.
constexpr int doneId = 1011;
constexpr int rightSound = 157;
constexpr int wrongSound = 156;

// A key that tells its parent when it is tapped.
class CTinyKey : public CWnd {
protected:
    // Acts on the release of the button, not the press. The message is sent, not posted, so the
    // parent has handled the command before this returns; the id and the sender travel as its two
    // arguments.
    void OnLButtonUp(CPoint point) override
    {
        (void)point;
        GetParent()->SendMessage(Msg::Command, static_cast<uintptr_t>(GetDlgCtrlID()), reinterpret_cast<intptr_t>(this));
    }
};

// A screen that asks a question on the M key and plays a sound for the answer
// Yes and another for its Done key.
class CTinyScreen : public CWnd {
protected:
    int OnCreate() override
    {
        done.Create("BUTTON", "Done", Style::Child | Style::Visible, {192, 165, 239, 194}, this, doneId);
        return 0;
    }
    bool TranslateAccelerator(int key, KeyModifiers modifiers) override
    {
        // Ctrl+Q: Exit, as a frame's accelerator table gives it.
        if (key != 'Q' || !modifiers.ctrl || modifiers.shift)
            return false;
        SendMessage(Msg::Close);
        return true;
    }
    bool OnKeyDown(int key, KeyModifiers modifiers) override
    {
        (void)modifiers;
        if (key != 'M')
            return false;
        if (MessageBox(this, "Exit quiz now?", "Sumbee", MessageBoxType::YesNo | MessageBoxType::IconQuestion) ==
            DialogResult::Yes)
            PlaySoundResource(rightSound);
        return true;
    }
    bool OnCommand(int id, int code, CWnd* sender) override
    {
        (void)code;
        (void)sender;
        typedAtDone = typed.size();
        return id == doneId && PlaySoundResource(wrongSound);
    }
    void OnChar(char32_t ch) override { typed += ch; }

public:
    std::u32string typed;  // every character typed, in order
    size_t typedAtDone = 0;

private:
    CTinyKey done;
};

class CTinyApp : public CWinApp {
public:
    bool StartUp() override
    {
        screen.Create("SCREEN", "Tiny", Style::Popup | Style::Visible, {0, 0, 240, 320}, nullptr, 0);
        SetMainWindow(&screen);
        return true;
    }
    int ShutDown() override
    {
        // The flag lets a test see that the run got as far as shutting down; the base class still
        // does the work and supplies the result.
        shutDown = true;
        return CWinApp::ShutDown();
    }
    CTinyScreen screen;
    bool shutDown = false;
};

struct ScriptRun {
    int code;
    std::string out;
    std::string err;
};

// Needs a live application object: a test creates its CTinyApp first, and RunHeadless finds it
// without being handed it. Capturing starts before the run so that the whole transcript is caught.
// The name "script" comes back as the prefix of error messages, and shots are written to the
// temporary folder.
ScriptRun RunScript(const std::string& script)
{
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = RunHeadless(script, "script", ::testing::TempDir());
    return {code, ::testing::internal::GetCapturedStdout(), ::testing::internal::GetCapturedStderr()};
}
}  // namespace

TEST(ScriptInterpreterTest, AnswersAMessageBoxAndPrintsTheTranscript)
{
    CTinyApp app;
    // The lower-case m reaches OnKeyDown as 'M', and the text after # is ignored. In the tree the
    // child is indented below its parent.
    const ScriptRun run = RunScript("# opens the question\n"
                              "key m\n"
                              "click \"Yes\"   # answers it\n"
                              "click \"Done\"\n"
                              "tree\n");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "messagebox \"Sumbee\" \"Exit quiz now?\" YESNO QUESTION\n"
                       "sound 157\n"
                       "sound 156\n"
                       "window \"Tiny\" [0,0,240,320]\n"
                       "  window 1011 \"Done\" [192,165,239,194]\n"
                       "exit 0\n");
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(app.shutDown);
}

TEST(ScriptInterpreterTest, TheScriptGoesOnInsideTheMessageBoxUntilItIsAnswered)
{
    CTinyApp app;
    // The first box is still open during the wait, and Escape ends it without a sound. Enter
    // answers the second with Yes, which gives sound 157. Ctrl+Q then closes the screen, so the
    // last m opens no third box.
    const ScriptRun run = RunScript("key m\nwait 500\nkey Escape\nkey M\nkey Enter\nkey Ctrl+Q\nkey m\n");
    EXPECT_EQ(run.out, "messagebox \"Sumbee\" \"Exit quiz now?\" YESNO QUESTION\n"
                       "messagebox \"Sumbee\" \"Exit quiz now?\" YESNO QUESTION\n"
                       "sound 157\n"
                       "exit 0\n");
    EXPECT_FALSE(app.screen.HasWindow());
}

// A long text is typed a slice at a time: every character arrives once, in
// order (two-byte characters on the slices' borders included), and all of
// them before the next command.
TEST(ScriptInterpreterTest, ALongTextArrivesWholeBeforeTheNextCommand)
{
    CTinyApp app;
    std::string text;
    std::u32string expected;
    for (int i = 0; i < 700; ++i) {
        if (i % 3 == 0) {
            text += "\xC3\xA9";  // U+00E9
            expected += U'\u00E9';
        } else {
            // Letters before M, which the screen takes as a key of its own.
            text += char('a' + i % 12);
            expected += char32_t('a' + i % 12);
        }
    }
    const ScriptRun run = RunScript("type \"" + text + "\"\nclick \"Done\"\n");
    EXPECT_EQ(run.out, "sound 156\nexit 0\n");
    EXPECT_EQ(app.screen.typed, expected);
    EXPECT_EQ(app.screen.typedAtDone, expected.size());
}

TEST(ScriptInterpreterTest, QuitClosesTheMainWindowAsExitDoes)
{
    CTinyApp app;
    // The key after quit must have no effect: a message box line would otherwise stand before the
    // exit line.
    const ScriptRun run = RunScript("quit\nkey m\n");
    EXPECT_EQ(run.out, "exit 0\n");
    EXPECT_FALSE(app.screen.HasWindow());
    EXPECT_TRUE(app.shutDown);
}

TEST(ScriptInterpreterTest, StopsAtALineItCannotCarryOut)
{
    struct Case {
        const char* script;
        const char* message;
    };
    // In the first case the fault comes while the message box is open. Were the script to go on,
    // Enter would answer Yes and play a sound, so the check for no "sound" in the output shows
    // that it stopped there. The reported number is that of the faulty line, counted from 1.
    const Case cases[] = {
        {"key m\nclick \"Maybe\"\nkey Enter\n", "script:2: click \"Maybe\": no control \"Maybe\" to click\n"},
        {"tap 10 10\njump 3\n", "script:2: jump 3: unknown command\n"},
        {"tap 10 400\n", "script:1: tap 10 400: bad number: the point must lie on the 240 x 320 screen\n"},
        {"wait soon\n", "script:1: wait soon: bad number \"soon\"\n"},
        {"key Hyper\n", "script:1: key Hyper: unknown key \"Hyper\"\n"},
        {"type \"open\n", "script:1: type \"open: unterminated text\n"},
    };
    for (const Case& c : cases) {
        // A fresh application for every case, since a run ends by shutting its application down.
        CTinyApp app;
        const ScriptRun run = RunScript(c.script);
        EXPECT_EQ(run.code, 2) << c.script;
        EXPECT_EQ(run.err, c.message);
        // Takes the output from its last "exit" on, because the first case has already printed a
        // message box line.
        EXPECT_EQ(run.out.substr(run.out.rfind("exit")), "exit 2\n");
        EXPECT_EQ(run.out.find("sound"), std::string::npos);
    }
}

// A faulty line is quoted up to its 80th character only.
TEST(ScriptInterpreterTest, AnErrorQuotesTheStartOfALongLine)
{
    CTinyApp app;
    const std::string line = "jump " + std::string(100000, 'x');
    const ScriptRun run = RunScript("tap 10 10\n" + line + "\n");
    EXPECT_EQ(run.code, 2);
    // The 80 characters quoted are "jump " and 75 of the x's; the dots mark the cut.
    EXPECT_EQ(run.err, "script:2: " + line.substr(0, 80) + "...: unknown command\n");
}

TEST(ScriptInterpreterTest, ShotWritesTheScreenAsPng)
{
    CTinyApp app;
    const std::string path = ::testing::TempDir() + "/first.png";
    // A picture left by an earlier run would let the test pass without a shot, so it is removed
    // first. The script gives the bare name; the folder and the .png ending are added by the run.
    std::remove(path.c_str());
    const ScriptRun run = RunScript("shot first\n");
    EXPECT_EQ(run.code, 0);
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    std::remove(path.c_str());
}

namespace {
// A screen with two keys that show the same digit, as a level radio and an
// open list's item may; each key plays a sound of its own.
class CTwinKeysScreen : public CWnd {
public:
    CTinyKey left;
    CTinyKey right;

protected:
    int OnCreate() override
    {
        left.Create("BUTTON", "2", Style::Child | Style::Visible, {0, 0, 48, 30}, this, rightSound);
        right.Create("BUTTON", "2", Style::Child | Style::Visible, {48, 0, 96, 30}, this, wrongSound);
        return 0;
    }
    bool OnCommand(int id, int code, CWnd* sender) override
    {
        (void)code;
        (void)sender;
        return PlaySoundResource(id);
    }
};

class CTwinKeysApp : public CWinApp {
public:
    bool StartUp() override
    {
        screen.Create("SCREEN", "Twins", Style::Popup | Style::Visible, {0, 0, 240, 320}, nullptr, 0);
        SetMainWindow(&screen);
        if (hideRight)
            screen.right.ShowWindow(ShowCommand::Hide);
        return true;
    }
    CTwinKeysScreen screen;
    bool hideRight = false;
};
}  // namespace

// A click names exactly one control: a text two keys show stops the run and
// taps neither; with one of them hidden the other is clicked.
TEST(ScriptInterpreterTest, AClickThatNamesTwoControlsIsAnError)
{
    {
        CTwinKeysApp app;
        const ScriptRun run = RunScript("click \"2\"\n");
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err, "script:1: click \"2\": \"2\" names 2 controls, at 24 15 and 72 15\n");
        EXPECT_EQ(run.out, "exit 2\n");
    }
    {
        CTwinKeysApp app;
        app.hideRight = true;
        const ScriptRun run = RunScript("click \"2\"\n");
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.out, "sound 157\nexit 0\n");
    }
}
