// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tick counter decides what the first board shows: Mix takes its
// operation from the counter's lowest bit, Count Level1 its picture from the
// lowest two. Starting the headless clock at chosen values reaches each.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "app/TrainerApp.h"
#include "res/Catalogue.h"
#include "tests/support/AppSession.h"
#include "ui/BoardDlg.h"

namespace {

// What the first board of a run shows, with the clock started at `start`.
struct FirstBoard {
    int32_t operation;
    int32_t picture;
};

FirstBoard FirstBoardAt(const std::string& settingsHex, uint32_t start)
{
    AppSession session;
    session.WriteSettingsFile(HexBytes(settingsHex));
    session.Backend().SetNow(start);
    FirstBoard shown{-1, -1};
    session.Then([&] {
        const CProblem& problem = AppSession::Board()->problem;
        shown = {problem.operation, problem.countPicture};
    });
    session.Run();
    return shown;
}

struct StartCase {
    const char* name;
    uint32_t start;  // the first of four consecutive clock starts
};

class ClockStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(ClockStartTest, ReachesBothOperationsOfMix)
{
    std::set<int32_t> operations;
    for (uint32_t i = 0; i < 2; ++i)
        operations.insert(FirstBoardAt("00 34 31 31 31 31 00 00", GetParam().start + i).operation);
    EXPECT_EQ(operations, (std::set<int32_t>{OpAdd, OpSub}));
}

TEST_P(ClockStartTest, ReachesEveryLevel1CountPicture)
{
    std::set<int32_t> pictures;
    for (uint32_t i = 0; i < 4; ++i)
        pictures.insert(FirstBoardAt("00 31 31 31 31 31 00 00", GetParam().start + i).picture);
    EXPECT_EQ(pictures, (std::set<int32_t>{Picture::CountObjects[0], Picture::CountObjects[1], Picture::CountObjects[2],
                                           Picture::CountObjects[3]}));
}

INSTANTIATE_TEST_SUITE_P(Starts, ClockStartTest,
                         ::testing::Values(StartCase{"FromZero", 0}, StartCase{"AfterADay", 86400000u},
                                           StartCase{"JustBeforeTheWrap", 4294967000u}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
