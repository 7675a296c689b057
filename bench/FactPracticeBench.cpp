// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the next practice problem by the child's record: the state is
// built from ANSWERS answers (the history's load), then PROBLEMS problems are
// chosen and answered, each choice timed; prints the median, p99 and
// maximum.
//
//   bench_fact_practice [ANSWERS [PROBLEMS]]   (1000000, 20000)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/FactPractice.h"
#include "engine/PracticeModes.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv)
{
    const long answers = argc > 1 ? std::atol(argv[1]) : 1000000;
    const long problems = argc > 2 ? std::atol(argv[2]) : 20000;
    const ArithmeticLevel range = ArithmeticLevelOf(ModeMix, 0);
    const std::vector<PracticeFact> facts =
        SingleDigitFacts(range.span, range.base, range.operands, FindPracticeMode(ModeMix)->operations);
    std::mt19937 engine{1};
    const PracticeRandom random = [&engine](uint32_t bound) {
        return std::uniform_int_distribution<uint32_t>(0, bound - 1)(engine);
    };

    FactPractice practice;
    const auto loadStart = Clock::now();
    for (long i = 0; i < answers; ++i) {
        const PracticeFact& fact = facts[engine() % facts.size()];
        practice.AddToSums(fact, engine() % 5 != 0, 800 + engine() % 3000, 2000);
    }
    const double loadMs = std::chrono::duration<double, std::milli>(Clock::now() - loadStart).count();

    std::vector<double> times;
    times.reserve(size_t(problems));
    int32_t lastTotal = 0;
    for (long n = 0; n < problems; ++n) {
        const int32_t day = int32_t(n / 300);
        const auto start = Clock::now();
        const PracticeFact fact = practice.Choose(facts, lastTotal, day, random);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        lastTotal = FactTotal(fact);
        const bool wrong = engine() % 6 == 0;
        const long ms = 800 + long(engine() % 3000);
        practice.AddToSums(fact, !wrong, ms, 2000);
        practice.Finished(fact, !wrong, ms <= 2000, wrong, day);
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) { return times[std::min(times.size() - 1, size_t(q * double(times.size())))]; };
    std::printf("answers %ld, load %.1f ms; choose over %ld problems: median %.1f us, p99 %.1f us, max %.1f us\n",
                answers, loadMs, problems, at(0.5), at(0.99), times.back());
    return at(0.99) < 1000.0 ? 0 : 1;
}
